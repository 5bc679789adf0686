/*
 * Turns the texts of the panel's boxes into labelled lines of Korean text and appends them to one
 * log file; other menu entries empty that file or show it in the viewer. The brief entry writes
 * resultBlock() alone, the detailed one puts parameterSection() before it. Every write goes
 * through changeFile(), which settles the viewer's unsaved edits first and brings its text up to
 * date afterwards.
 */
#include "app/window/ResultLog.h"

#include <utility>

#include "geodesy/genSub/Numbers.h"
#include "platform/desktop/Dialogs.h"
#include "platform/files/TextFile.h"

namespace pelmik {
namespace {

std::string number(const QLineEdit* box, int intDigits, int decDigits) {
    return FmtNum(textOf(box), intDigits, decDigits);
}

// A text that cannot be read as a number counts as 0, so an empty or half-typed box is logged as a
// zero angle and does not stop the entry.
std::string angle(const QLineEdit* box) {
    const auto [degrees, minutes, seconds] = dmsText(lenientNumber(textOf(box)).value_or(0), 4);
    return concat(degrees, "-", minutes, "-", seconds);
}

} // namespace

ResultLog::ResultLog(const Ui::frmPelmik& menus, const Ui::frmeOne& panel, Viewer& viewer,
                     std::string file)
    : ui_(panel), viewer_(viewer), file_(std::move(file)) {
    onClick(menus.mnuPrintBrief, [this] { mnuPrintBrief_Click(); });
    onClick(menus.mnuPrintDetail, [this] { mnuPrintDetail_Click(); });
    onClick(menus.mnuPrintClear, [this] { mnuPrintClear_Click(); });
    onClick(menus.mnuPrintShow, [this] { viewer_.open(file_); });
}

void ResultLog::mnuPrintBrief_Click() {
    // The leading line feed sets the entry off from what the file already holds. The block is
    // built inside the handler, so the boxes are read only once changeFile() lets the change go
    // ahead.
    changeFile([this] { appendTextFile(file_, concat("\n", resultBlock())); });
}

void ResultLog::mnuPrintDetail_Click() {
    if (askOkCancel(concat("타원체 제원, 매개변수, 투영원점을 포함한 상세한 계산 결과를 ", file_,
                           "에 추가합니다")))
        changeFile(
            [this] { appendTextFile(file_, concat("\n", parameterSection(), resultBlock())); });
}

void ResultLog::mnuPrintClear_Click() {
    // This question comes before the one in changeFile(), so a user with unsaved edits to the log
    // may have to answer twice. The file itself stays, with no text in it.
    if (askOkCancel(concat(file_, "에 있는 기존의 계산 결과를 삭제 합니다")))
        changeFile([this] { writeTextFile(file_, ""); });
}

std::string ResultLog::parameterSection() const {
    // The origin's longitude depends on optAdd as well as on its box, so the logged value can
    // differ from the text in txtLam0.
    const double meridian = withAddedSeconds(v(ui_.txtLam0), ui_.optAdd->isChecked());
    TextOutput out;
    out.line("매개변수");
    out.line("   이동    dx, dy, dz =  ", number(ui_.txtdX, 6, 3), number(ui_.txtdY, 6, 3),
             number(ui_.txtdZ, 6, 3));
    out.line("   회전(초) ω φ  κ =  ", number(ui_.txtOmega, 6, 3), number(ui_.txtPhi, 6, 3),
             number(ui_.txtKappa, 6, 3));
    out.line("   축소확대        ds =  ", number(ui_.txtdS, 6, 3), " x E-6");
    // These two are logged exactly as typed, with no fixed number of decimals, so no digit is
    // lost.
    out.line("타원체 장반경 = ", textOf(ui_.txta), "   편평도(1/f) = ", textOf(ui_.txtf));
    out.line("투영원점");
    out.line("   위도    = ", number(ui_.txtPhi0, 5, 9), "   경도= ", FmtNum(meridian, 5, 9));
    out.line("   Xo(North)   = ", number(ui_.txtX0, 7, 3),
             "  Yo(East) = ", number(ui_.txtY0, 7, 3));
    out.line("   축척계수 So = ", number(ui_.txtS0, 2, 5));
    out.line();
    return out.text();
}

std::string ResultLog::resultBlock() const {
    // Each line runs across three groups of boxes: WGS, the user's latitude and longitude, and the
    // user's X and Y. The blanks in the labels are part of the layout: a longer label shifts
    // everything to its right.
    TextOutput out;
    // clang-format off
    out.line("WGS 위도 = ", angle(ui_.txtWdegPhi),
             "   사용자 위도 = ", angle(ui_.txtBdegPhi),
             "   사용자 X = ", number(ui_.txtX, 9, 5));
    out.line("    경도 = ", angle(ui_.txtWdegLam),
             "          경도 = ", angle(ui_.txtBdegLam),
             "          Y = ", number(ui_.txtY, 9, 5));
    out.line(" 타원체고 = ", number(ui_.txtWdegTH, 5, 4),
             "          타원체고  = ", number(ui_.txtBTH, 5, 4),
             "          타원체고  = ", number(ui_.txtTH, 5, 5));
    out.line("지오이드고= ", number(ui_.txtwGeoid, 5, 4),
             "         지오이드고 = ", number(ui_.txtBGeoid, 5, 4),
             "         지오이드고 = ", number(ui_.txtGeoid, 5, 5));
    out.line("  정표고  = ", number(ui_.txtwH, 5, 4),
             "              표 고 = ", number(ui_.txtBdegH, 5, 4),
             "              표 고 = ", number(ui_.txtH, 5, 4));
    // clang-format on
    return out.text();
}

/// A viewer that holds the log must follow it, or its next save would undo the change.
void ResultLog::changeFile(const Handler& change) {
    // If the viewer holds another file, its edits are not at stake and nothing is asked. For the
    // log, "Yes" saves the edits first, so that an append lands after them; "No" lets the reload
    // below drop them.
    const bool isHeld = viewer_.holds(file_);
    if (isHeld && !viewer_.confirmLeavingEdits())
        return;
    // If this throws, the reload is skipped and the viewer keeps its text, edits included.
    change();
    if (isHeld)
        viewer_.reload();
}

} // namespace pelmik

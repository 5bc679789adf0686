/*
 * Runs the print settings panel and sends text to the printer. Opening the panel hides the two
 * main frames and remembers which were on show, so that closing it can bring them back. printText
 * first stores the text in pelmik.tmp, then either draws pages in the chosen font or, in fast
 * mode, hands the file to printFile, which adds the left margin and sends the bytes to the
 * parallel port.
 */
#include "app/window/PrintPanel.h"

#include <algorithm>
#include <cmath>

#include <QShortcut>

#include "app/drawing/TextPages.h"
#include "app/window/Handlers.h"
#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/Text.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/NumberBox.h"
#include "platform/files/CodePage.h"
#include "platform/files/TextFile.h"

namespace pelmik {

PrintPanel::PrintPanel(const Ui::frmPelmik& window, const Ui::frmePrintMode& ui,
                       const Viewer& viewer, const AppFolder& folder, Printer& printer,
                       ParallelPort& port)
    : window_(window), ui_(ui), viewer_(viewer), folder_(folder), printer_(printer), port_(port) {
    ui.Option1->setChecked(true);
    onClick(ui.cmdModeSave, [this] { cmdModeSave_Click(); });
    onClick(ui.cmdModeCancel, [this] { cmdModeCancel_Click(); });
    new QShortcut(Qt::Key_Escape, window.frmePrintMode, ui.cmdModeCancel, &QPushButton::click);
}

void PrintPanel::mnuPrintMode_Click() {
    QFrame& panel = *window_.frmePrintMode;
    // Asked for while it is open, the panel must not forget what it has hidden.
    const bool isOpen = !panel.isHidden();
    // On a second call while the panel is open, frmeOne is already hidden by the first, so the
    // remembered value has to carry over. Once the panel is closed, an old value no longer counts.
    oneVisible = !window_.frmeOne->isHidden() || (isOpen && oneVisible);
    fileVisible = !window_.frmeFile->isHidden() || (isOpen && fileVisible);
    window_.frmeOne->hide();
    window_.frmeFile->hide();

    constexpr int kAboveCentre = 20;
    const QSize room = panel.window()->size() - panel.size();
    // A panel larger than the window gives negative room, and is then placed at 0 so that its top
    // left corner stays in reach. With 300 pixels of spare height it lands at 130.
    panel.move(std::max(room.width() / 2, 0), std::max(room.height() / 2 - kAboveCentre, 0));
    setText(ui_.txtLmr, std::to_string(leftMargin));
    panel.show();
    ui_.cmdModeSave->setFocus();
}

void PrintPanel::restoreFrames() const {
    if (oneVisible)
        window_.frmeOne->show();
    if (fileVisible && !viewer_.fileName().empty()) // It may have been closed since.
        window_.frmeFile->show();
}

void PrintPanel::printText(const std::string& text) {
    const EncodedText copy = encodeText(text);
    replaceFiles({{"pelmik.tmp", copy.bytes}});
    if (!ui_.optFast->isChecked()) {
        printer_.print([&](Surface& paper) { printPages(text, chosenFont(), paper); });
        return;
    }
    // This only informs the user; the text is printed all the same.
    if (!copy.firstLost.empty()) {
        showMessage(concat("빠른 인쇄에서는 코드 페이지 949에 없는 글자를 ？로 인쇄합니다.", CrLf,
                           std::to_string(copy.lineOfFirstLost), "번째 줄: '", copy.firstLost,
                           "'"));
    }
    printFile("pelmik.tmp");
}

void PrintPanel::cmdModeSave_Click() {
    // The margin applies to fast printing alone, so in the other mode the box is neither checked
    // nor stored.
    if (ui_.optFast->isChecked()) {
        const std::optional<double> margin = strictNumber(textOf(ui_.txtLmr));
        // No 16-bit value can equal 40000, so a number beyond the range fails this comparison and
        // the panel stays open.
        if (!margin || std::nearbyint(*margin) != toInt16(*margin)) {
            showMessage("왼쪽 마진은 -32768부터 32767까지의 숫자로 입력하십시오");
            return;
        }
        leftMargin = toInt16(*margin);
    }
    cmdModeCancel_Click();
}

void PrintPanel::cmdModeCancel_Click() {
    window_.frmePrintMode->hide();
    restoreFrames();
}

void PrintPanel::printFile(const std::string& file) {
    std::string text;
    try {
        text = readTextFile(file);
    } catch (const FileError&) {
        showMessage("먼저 실행을 하십시오");
        return;
    }
    const Hourglass hourglass;
    // With a margin the changed text goes into a separate file, and the one passed in keeps its
    // text. A margin of zero or less sends that file as it is.
    const std::string name = leftMargin > 0 ? "temp" : file;
    if (leftMargin > 0)
        writeTextFile(name, withLeftMargin(text, leftMargin));
    // The command file is there to repeat the job by hand; the copy itself needs no shell.
    writeTextFile(folder_.commandFile(), concat("copy ", name, " Lpt1", "\n"));
    port_.send(readBytes(name));
}

Font PrintPanel::chosenFont() const {
    const QString style = ui_.cmbFontStyle->currentText();
    // A size that is not a whole number is read as 0 by toInt.
    return {.name = ui_.cmbFont->currentText().toStdString(),
            .size = static_cast<double>(ui_.cmbSize->currentText().toInt()),
            .bold = style.contains("굵게"),
            .italic = style.contains("기울임꼴"),
            .strikethrough = ui_.chk1->isChecked(),
            .underline = ui_.chk2->isChecked()};
}

} // namespace pelmik

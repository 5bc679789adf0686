/*
 * Switches frmeFile between the report and the plot, and keeps the plot settings in step with
 * their boxes. PlotCfg refers to the record inside the workspace's plotSettings, so a change to it
 * is what plotSettings.write() then stores. Choosing a kind only shows that kind's stored window;
 * the boxes are taken over by SavePcfgFile. Screen and printer both go through plot(), which in
 * automatic mode first fits the window to the points and shows and saves the result.
 */
#include "app/window/PlotPanel.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/batch/Report.h"
#include "app/drawing/AutomaticWindow.h"
#include "app/drawing/PointPlot.h"
#include "app/window/Handlers.h"
#include "geodesy/Declare/Host.h"
#include "geodesy/genSub/Numbers.h"

namespace pelmik {
namespace {

std::array<std::pair<QLineEdit*, float PlotWin::*>, 4> windowBoxes(const Ui::frmeFile& ui) {
    return {{{ui.txtXb, &PlotWin::Xb},
             {ui.txtYb, &PlotWin::Yb},
             {ui.txtSpan, &PlotWin::Span},
             {ui.txtInter, &PlotWin::Inter}}};
}

/// The boxes are a column wider after an automatic plot than after a click on a kind.
constexpr int kStoredDegreeDigits = 3;
constexpr int kFittedDegreeDigits = 4;

/// Whole metres, or ddd.mmss to the whole second.
std::string boxText(double value, PlotKind kind, int degreeDigits) {
    // Angles are kept in degrees and shown packed: 37.5 degrees, which is 37 degrees 30 minutes,
    // reads 37.3000.
    if (kind == kPlotXY)
        return FmtNum(value, 7, 0);
    // Rounded before packing, or 35' as a single would read 34' 60".
    return FmtNum(Deg2Pack(std::round(value * kSecondsPerDegree) / kSecondsPerDegree), degreeDigits,
                  4);
}

std::optional<double> numberIn(const QLineEdit* box) {
    const std::optional<double> number = strictNumber(textOf(box));
    // The settings are singles, so the number must still be finite as one: 1e39 fits a double but
    // is refused here.
    return number && std::isfinite(toSingle(*number)) ? number : std::nullopt;
}

} // namespace

PlotPanel::PlotPanel(const Ui::frmeFile& ui, Viewer& viewer, Workspace& workspace)
    : ui_(ui), viewer_(viewer), workspace_(workspace), PlotCfg(workspace.plotSettings.PlotCfg) {
    for (const auto& [option, kind] :
         {std::pair(ui.optWGS, kPlotWGS), {ui.optUGS, kPlotUGS}, {ui.optXY, kPlotXY}}) {
        kinds_.addButton(option, kind);
        onChosen(option, [this, kind = kind] { kindChosen(kind); });
    }
    onChosen(ui.optAuto, [this] { ui_.frmeManual->setEnabled(false); });
    onChosen(ui.optManual, [this] { ui_.frmeManual->setEnabled(true); });
    onClick(ui.cmdPlot, [this] { cmdPlot_Click(); });
    onClick(ui.cmdShow, [this] { cmdShow_Click(); });
    ui.pctPlot->hide();
    ui.frmePcfg->hide();
    // Comes after the connections, because checking the options is what fills the window boxes and
    // switches the manual frame on or off.
    RestorePcfgFile();
}

void PlotPanel::showReport() {
    viewer_.showReport(reportFileOf(workspace_.dataFile()));
}

void PlotPanel::print(Printer& printer) {
    printer.print([this](Surface& paper) {
        // Paper gets a plotter object of its own, so that printing leaves scrPlot as the screen
        // last used it.
        clsplot1 prnPlot;
        plot(prnPlot, kOnPrinter, paper);
    });
}

bool PlotPanel::SavePcfgFile(UntouchedBox untouched) {
    const std::optional<PlotCfgRec> typed = readPanel(untouched);
    if (typed) {
        // Reached only when every box could be read, so a bad entry never leaves the settings half
        // changed.
        PlotCfg = *typed;
        workspace_.plotSettings.write();
    }
    return typed.has_value();
}

void PlotPanel::RestorePcfgFile() {
    kinds_.button(PlotCfg.hasKind() ? PlotCfg.Kind : kPlotXY)->setChecked(true);
    (PlotCfg.Manual != 0 ? ui_.optManual : ui_.optAuto)->setChecked(true);
    setText(ui_.txtFontSize, generalText(PlotCfg.TextSize));
}

void PlotPanel::cmdPlot_Click() {
    if (SavePcfgFile())
        plot(scrPlot, kOnScreen, ui_.pctPlot->surface());
    else
        showMessage("그림 설정에 숫자가 아닌 입력항이 있습니다. 수정후 다시 하십시오");
}

void PlotPanel::cmdShow_Click() {
    if (isShowing()) {
        // If the user chooses to stay with the edits, the plot remains on show.
        if (viewer_.confirmLeavingEdits())
            showReport();
        return;
    }
    ui_.cmdShow->setText("수치보기");
    ui_.Richtxt->hide();
    ui_.pctPlot->show();
    ui_.frmePcfg->show();
    plot(scrPlot, kOnScreen, ui_.pctPlot->surface());
}

void PlotPanel::kindChosen(PlotKind kind) {
    ui_.lblX->setText(kind == kPlotXY ? "X(m)" : "위도(ddd.mmss)");
    ui_.lblY->setText(kind == kPlotXY ? "Y(m)" : "경도(ddd.mmss)");
    showWindow(kind, kStoredDegreeDigits);
}

void PlotPanel::plot(clsplot1& pclass, int plotmode, Surface& pobj) {
    // With no points or no valid kind there is nothing to fit, and the stored window is used as it
    // stands.
    if (PlotCfg.Manual == 0 && PlotCfg.hasKind() && !workspace_.pts.empty())
        fitWindowToPoints();
    PointPlot{PlotCfg, workspace_.pts, workspace_.dataFile(), QDateTime::currentDateTime()}.plot(
        pclass, plotmode, pobj);
}

void PlotPanel::fitWindowToPoints() {
    const auto kind = static_cast<PlotKind>(PlotCfg.Kind);
    PlotCfg.window(kind) = automaticWindow(workspace_.pts, kind);
    // Another kind may have been clicked and not applied. The boxes are about to show this one's
    // window, and they are saved under whichever option is chosen.
    kinds_.button(kind)->setChecked(true);
    // Must follow the setChecked above: kindChosen may run there and fill the boxes with the
    // narrower format.
    showWindow(kind, kFittedDegreeDigits);
    // Saving reads the boxes back, so the window that gets plotted is the one on show, rounded to
    // the metre or the second. If a box cannot be read, such as the font size, the fitted window
    // is still written, unrounded.
    if (!SavePcfgFile())
        workspace_.plotSettings.write();
}

void PlotPanel::showWindow(PlotKind kind, int degreeDigits) {
    for (const auto& [box, field] : windowBoxes(ui_))
        setText(box, boxText(PlotCfg.window(kind).*field, kind, degreeDigits));
}

std::optional<PlotCfgRec> PlotPanel::readPanel(UntouchedBox untouched) const {
    PlotCfgRec rec = PlotCfg;
    const auto kind = static_cast<PlotKind>(kinds_.checkedId());
    rec.Kind = kind;
    rec.Manual = ui_.optAuto->isChecked() ? 0 : 1;
    for (const auto& [box, field] : windowBoxes(ui_)) {
        // A box whose text still equals its stored value as shown is skipped, so a stored 123.4 m
        // that reads 123 stays 123.4.
        if (untouched == UntouchedBox::KeepsStoredValue &&
            textOf(box) == boxText(rec.window(kind).*field, kind, kStoredDegreeDigits))
            continue;
        const std::optional<double> number = numberIn(box);
        if (!number)
            return std::nullopt;
        // The reverse of boxText: 37.3000 typed for an angle is stored as 37.5 degrees.
        rec.window(kind).*field = toSingle(kind == kPlotXY ? *number : SgnDMS2Deg(*number));
    }
    const std::optional<double> textSize = numberIn(ui_.txtFontSize);
    if (!textSize)
        return std::nullopt;
    rec.TextSize = toSingle(*textSize);
    return rec;
}

} // namespace pelmik

#pragma once

#include <optional>

#include <QButtonGroup>

#include "app/window/Viewer.h"
#include "platform/desktop/Printer.h"
#include "plotter/clsplot1.h"

namespace pelmik {

/// The plot view of frmeFile with its settings, and the switch between it and the report.
class PlotPanel {
public:
    /// A box shows its value rounded to the metre or the second.
    enum class UntouchedBox { CountsAsShown, KeepsStoredValue };

    PlotPanel(const Ui::frmeFile& ui, Viewer& viewer, Workspace& workspace);

    bool isShowing() const { return !ui_.pctPlot->isHidden(); }

    /// Shows the current data file's report and offers the plot. The caller has asked the guard.
    void showReport();

    void print(Printer& printer);

    /// Takes the panel into PlotCfg and plot.cfg. False, with both unchanged, if a box holds no
    /// finite number.
    bool SavePcfgFile(UntouchedBox untouched = UntouchedBox::CountsAsShown);

private:
    void RestorePcfgFile();
    void cmdPlot_Click();
    void cmdShow_Click();
    void kindChosen(PlotKind kind);

    void plot(clsplot1& pclass, int plotmode, Surface& pobj);
    void fitWindowToPoints();
    void showWindow(PlotKind kind, int degreeDigits);
    std::optional<PlotCfgRec> readPanel(UntouchedBox untouched) const;

    const Ui::frmeFile& ui_;
    Viewer& viewer_;
    Workspace& workspace_;
    PlotCfgRec& PlotCfg;
    QButtonGroup kinds_; ///< The options' ids are their PlotKind.
    clsplot1 scrPlot;
};

} // namespace pelmik

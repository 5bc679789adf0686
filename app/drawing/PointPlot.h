#pragma once

#include <string>
#include <vector>

#include <QDateTime>

#include "app/batch/PointTable.h"
#include "app/drawing/AutomaticWindow.h"
#include "app/settings/PlotSettings.h"
#include "plotter/clsplot1.h"

namespace pelmik {

/// The points of a batch run to scale, north up, in a 137 mm square with a labelled grid.
struct PointPlot {
    const PlotCfgRec& PlotCfg;
    const PointTable& pts;
    std::string dataFile; ///< For the footer,
    QDateTime time;       ///< and so is this.

    /// Draws the kind and window of PlotCfg as they stand. `plotmode` is kOnScreen or kOnPrinter;
    /// on paper the plot is enlarged 1.3 times, and the footer below the square comes into view.
    /// Where the two do not fit the printable area, all is reduced until they do.
    void plot(clsplot1& pclass, int plotmode, Surface& pobj) const;

private:
    void plotWGS(clsplot1& pO, Surface& pobj) const { draw(pO, pobj, kPlotWGS); }
    void plotUGS(clsplot1& pO, Surface& pobj) const { draw(pO, pobj, kPlotUGS); }
    void plotXY(clsplot1& pO, Surface& pobj) const { draw(pO, pobj, kPlotXY); }
    void placeOnPaper(clsplot1& pO, int plotmode, Surface& pobj) const;
    void draw(clsplot1& pO, Surface& pobj, PlotKind kind) const;
    std::vector<std::string> footerLines(clsplot1& pO, Surface& pobj, const Square& W) const;
};

} // namespace pelmik

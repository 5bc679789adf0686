#include "app/drawing/PointPlot.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/drawing/LineBreaks.h"
#include "app/settings/CfgRec.h"
#include "geodesy/Declare/Host.h"
#include "geodesy/PelmikSub/Angles.h"
#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/Text.h"

namespace pelmik {
namespace {

constexpr double kSquareMillimetres = 137;
constexpr double kFooterHeight = 10;
constexpr int kMaxGridLines = 1000;

void setWindow(clsplot1& pO, const Square& W) {
    const double S = W.Span;
    pO.pwindow(0, W.Yb - 0.05 * S, kSquareMillimetres, W.Yb + 1.05 * S, 0, W.Xb + 1.05 * S,
               kSquareMillimetres, W.Xb - 0.05 * S, 0);
}

/// Where the footer's line of that number starts; the first is 0.
Point footerStart(const Square& W, double line) {
    return {W.Yb - 0.03 * W.Span, W.Xb - (0.2 + 0.04 * line) * W.Span};
}

std::string gridLabel(double value, PlotKind kind) {
    if (kind == kPlotXY)
        return FmtNum(value, 7, 0);
    // The label drops the fraction of the seconds, and a line can lie a hair short of its whole
    // second: by a single's rounding, if the window starts between two seconds.
    const double nudge = std::max(0.00001, std::abs(value) * FLT_EPSILON / 2);
    const double nudged = value < -nudge ? value - nudge : value + nudge;
    return FmtAngle(nudged, AngleForm::Hyphens).substr(4, 10);
}

void drawGrid(clsplot1& pO, const Square& W, PlotKind kind, double h) {
    const auto [Xb, Yb, S, I] = W;
    // Span and interval were singles: a whole number of them may fall short by that rounding.
    const double lines = std::floor(S / I * (1 + 2 * FLT_EPSILON)) + 1;
    if (I <= 0 || lines > kMaxGridLines) {
        showMessage(concat("칸 간격이 0 이하이거나 격자선이 ", std::to_string(kMaxGridLines),
                           "개를 넘어 격자 없이 그립니다. 칸 간격과 점의 좌표를 확인하십시오."));
        return;
    }

    // A label starts just outside the square, where it normally has a blank. The screen ends at the
    // square, and there 4162000 must not lose its first digit.
    const auto outset = [&pO, &W](const std::string& label) {
        return (pO.pKind() == kOnScreen && !label.starts_with(' ') ? 0.05 : 0.06) * W.Span;
    };
    for (int k = 0; k < lines; ++k) {
        const double v = Xb + k * I;
        const std::string label = gridLabel(v, kind);
        pO.pline(Yb - 0.03 * S, v, Yb + 1.03 * S, v, 1);
        // The lowest label steps aside for the first of the turned ones.
        pO.ptext(label, Yb - (k == 0 ? 0.01 * S : outset(label)), v + 0.005 * S, h);
    }
    for (int k = 0; k < lines; ++k) {
        const double u = Yb + k * I;
        const std::string label = gridLabel(u, kind);
        pO.pline(u, Xb - 0.03 * S, u, Xb + 1.03 * S, 1);
        pO.ptextR(label, u - 0.03 * S, Xb - outset(label), 90, h);
    }
}

} // namespace

void PointPlot::plot(clsplot1& pclass, int plotmode, Surface& pobj) const {
    if (plotmode == kOnScreen)
        pclass.pinitialize(0, 0, 1, 1, plotmode, pobj);
    else
        placeOnPaper(pclass, plotmode, pobj);

    if (PlotCfg.Kind == kPlotWGS)
        plotWGS(pclass, pobj);
    else if (PlotCfg.Kind == kPlotUGS)
        plotUGS(pclass, pobj);
    else if (PlotCfg.Kind == kPlotXY)
        plotXY(pclass, pobj);
}

void PointPlot::placeOnPaper(clsplot1& pO, int plotmode, Surface& pobj) const {
    const auto fitsAt = [&](double size) {
        pO.pinitialize(15 * size, 40 * size, 1.3 * size, 1.3 * size, plotmode, pobj);
        const Square W{0, 0, 1, 1};
        setWindow(pO, W);
        const auto lines = static_cast<double>(footerLines(pO, pobj, W).size());
        const double halfALineBelow = footerStart(W, lines - 0.5).y;
        return pO.cx(1.05) <= pobj.extent().x && pO.cy(halfALineBelow) <= pobj.extent().y;
    };
    // A reduced plot keeps the room that A4 has beside the square, for the easternmost names.
    const double widthInA4s = pobj.extent().x / (210 * kTwipsPerMillimetre);
    constexpr double kSmallest = 0.1;
    for (double size = 1; !fitsAt(size) && size > kSmallest;)
        size = std::min(0.98 * size, widthInA4s);
}

void PointPlot::draw(clsplot1& pO, Surface& pobj, PlotKind kind) const {
    pO.Clear();
    if (PlotCfg.Manual == 0 && pts.empty())
        return;

    const Square W = squareOf(PlotCfg.window(kind), kind);
    const double S = W.Span;
    const double h = PlotCfg.TextSize;
    setWindow(pO, W);
    drawGrid(pO, W, kind, h);

    for (const PointRec& point : pts) {
        const auto [u, v] = plottedPosition(point, kind);
        pO.ticmark(u, v, h / 6, 0, 2);
        pO.ticmark(u, v, h / 1.5, 3, 1);
        pO.ptext(point.ptName, u - 0.03 * S, v + 0.02 * S, h);
    }
    double number = 0;
    for (const std::string& line : footerLines(pO, pobj, W)) {
        const auto [u, v] = footerStart(W, number++);
        pO.ptext(line, u, v, kFooterHeight);
    }
    pO.EndPlot();
}

std::vector<std::string> PointPlot::footerLines(clsplot1& pO, Surface& pobj,
                                                const Square& W) const {
    std::vector lines{concat("Pelmik ", kVersion, "    by ", kMaker)};
    const std::string source =
        concat("Data File = ", dataFile, time.toString("  MM-dd-yyyy  HH:mm:ss").toStdString());
    pO.ptheight(kFooterHeight);
    for (const std::string_view part : brokenAtEdge(source, pO.cx(footerStart(W, 0).x), pobj))
        lines.emplace_back(part);
    return lines;
}

} // namespace pelmik

/*
 * Converts between user values and twips, and holds the state that this needs. An Axis is built
 * afresh for each conversion from the window's start and mode, and the stored scale is applied to
 * it; cx and cy go towards the Surface, icx and icy come back. pinitialize has to run before
 * pwindow, because it resets the window to plain millimetres.
 */
#include <cmath>
#include <stdexcept>

#include "geodesy/Declare/Host.h"
#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/Text.h"
#include "plotter/clsplot1.h"

namespace pelmik {
namespace {

/// One direction of the window. What has no place on it lands on its start.
struct Axis {
    bool logarithmic;
    double bot;
    double ubot;

    double toPaper(double value, double scale) const {
        if (!logarithmic)
            return bot + scale * (value - ubot);
        return ubot == 0 ? bot : bot + scale * Log10(value / ubot);
    }

    double toUser(double paper, double scale) const {
        // Undoes toPaper. With `bot` 20, `ubot` 10 and 50 mm per decade, paper 70 is one step and
        // gives 100. A scale of 0 gives the start instead of a division by zero.
        const double steps = scale == 0 ? 0 : (paper - bot) / scale;
        return logarithmic ? std::exp(kLn10 * (Log10(ubot) + steps)) : ubot + steps;
    }

    // Paper 20 to 120 for values 0 to 50 gives 2 mm per unit; for 1 to 100 on a logarithmic axis,
    // 50 mm per decade. The result is negative if paper and values run in opposite directions.
    std::optional<double> scaleFor(double top, double utop) const {
        if (utop == ubot || (logarithmic && !(utop > 0 && ubot > 0)))
            return std::nullopt;
        return (top - bot) / (logarithmic ? Log10(utop / ubot) : utop - ubot);
    }
};

} // namespace

double clsplot1::cx(double X) const {
    const float t = hasAxes() ? toSingle(Axis{isLogX(), xbot, xubot}.toPaper(X, xScale)) : 0;
    return (xorg + xnlg * t) * kTwipsPerMillimetre;
}

double clsplot1::cy(double y) const {
    const double t = hasAxes() ? Axis{isLogY(), ybot, yubot}.toPaper(y, yScale) : 0;
    return (yorg + ynlg * t) * kTwipsPerMillimetre;
}

double clsplot1::icx(double v) const {
    const double m = (v / kTwipsPerMillimetre - xorg) / xnlg;
    return hasAxes() ? Axis{isLogX(), xbot, xubot}.toUser(m, xScale) : 0;
}

double clsplot1::icy(double v) const {
    const double m = (v / kTwipsPerMillimetre - yorg) / ynlg;
    return hasAxes() ? Axis{isLogY(), ybot, yubot}.toUser(m, yScale) : 0;
}

void clsplot1::pinitialize(double xorg1, double yorg1, double xnlg1, double ynlg1, int outport1,
                           Surface& obj1) {
    pwindow(0, 0, 1, 1, 0, 0, 1, 1, 0);
    xorg = xorg1;
    yorg = yorg1;
    // icx and icy divide by the enlargement, so it must not be 0.
    xnlg = xnlg1 == 0 ? 1 : xnlg1;
    ynlg = ynlg1 == 0 ? 1 : ynlg1;
    avgNlg = xnlg * 0.5 + ynlg * 0.5;
    obj = &obj1;
    outport = outport1;
    if (outport != kOnPrinter)
        obj->paint.foreColor = kBlack;
    // Sets both together, because ChangeFont skips a name equal to `curFontName`.
    obj->font.name = curFontName = "굴림체";
}

void clsplot1::pwindow(double xbot1, double xubot1, double xtop, double xutop, double ybot1,
                       double yubot1, double ytop, double yutop, int mode) {
    axisMode = mode;
    xbot = xbot1;
    ybot = ybot1;
    xubot = xubot1;
    yubot = yubot1;

    if (hasAxes()) {
        const std::optional<double> x = Axis{isLogX(), xbot, xubot}.scaleFor(xtop, xutop);
        const std::optional<double> y = Axis{isLogY(), ybot, yubot}.scaleFor(ytop, yutop);
        // Each axis is settled by itself, so a good one gets its new scale even if the other
        // fails. A mode outside 0 to 3 skips this and also ends in the message.
        xScale = x.value_or(xScale);
        yScale = y.value_or(yScale);
        if (x && y)
            return;
    }
    showMessage(
        concat("Error in sub PWINDOW", CrLf, " top or bottom maybe the same check and try again"),
        Message::Icon::Warning);
}

Surface& clsplot1::surface() const {
    if (!obj)
        throw std::logic_error("the plotter is used before pinitialize");
    return *obj;
}

bool clsplot1::isWithinReach(Point twips) {
    // About 176 m: beyond any paper, and still safe as a device's integer coordinate. NaN fails.
    constexpr double kReach = 1e7;
    return std::abs(twips.x) <= kReach && std::abs(twips.y) <= kReach;
}

} // namespace pelmik

/*
 * Computes the square window of a plot from its points. automaticWindow measures the spread on
 * both axes in metres or arc-seconds, picks a grid interval from the wider one, and places the
 * square in whole intervals before storing it as singles. squareOf reads such a window back for
 * drawing and undoes the rounding where it can.
 */
#include "app/drawing/AutomaticWindow.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "geodesy/genSub/Numbers.h"

namespace pelmik {
namespace {

struct Range {
    // Starts inverted, so the first value included becomes both ends.
    double min = INFINITY;
    double max = -INFINITY;

    void include(double value) {
        // However wild a point is, its window must fit single precision.
        value = std::clamp(value, -1e30, 1e30);
        min = std::min(min, value);
        max = std::max(max, value);
    }

    double size() const { return max - min; }
};

struct IntervalRow {
    double limit;
    double interval;
};

constexpr IntervalRow kSecondRows[] = {{5, 1},    {10, 2},    {20, 5},     {60, 10},
                                       {180, 30}, {600, 120}, {1800, 300}, {INFINITY, 3600}};
constexpr IntervalRow kMetreRows[] = {{30, 5},       {60, 20},       {300, 50},
                                      {600, 200},    {3000, 500},    {6000, 2000},
                                      {30000, 5000}, {60000, 20000}, {INFINITY, 50000}};

/// The first row holds what is below its limit, the others their limit too.
double intervalFor(double range, std::span<const IntervalRow> rows) {
    // Strict for this row only: a spread of exactly 5 seconds already gets interval 2, and one of
    // exactly 10 still does.
    if (range < rows.front().limit)
        return rows.front().interval;
    const auto holds = [range](const IntervalRow& row) { return range <= row.limit; };
    return std::find_if(rows.begin() + 1, rows.end(), holds)->interval;
}

} // namespace

Point plottedPosition(const PointRec& point, PlotKind kind) {
    if (kind == kPlotWGS)
        return {point.wLam, point.wPhi};
    if (kind == kPlotUGS)
        return {point.bLam, point.bPhi};
    return {point.tmY, point.tmX};
}

Square squareOf(const PlotWin& window, PlotKind kind) {
    const auto meant = [kind](double stored) {
        // The whole second is taken only if its single is exactly the stored value, so an angle
        // between two seconds stays as it is.
        const double wholeSecond = std::round(stored * kSecondsPerDegree) / kSecondsPerDegree;
        return kind != kPlotXY && toSingle(wholeSecond) == stored ? wholeSecond : stored;
    };
    return {meant(window.Xb), meant(window.Yb), meant(window.Span), meant(window.Inter)};
}

PlotWin automaticWindow(const PointTable& pts, PlotKind kind) {
    const bool inMetres = kind == kPlotXY;
    const double unit = inMetres ? 1 : kSecondsPerDegree;
    Range north;
    Range east;
    for (const PointRec& point : pts) {
        const Point position = plottedPosition(point, kind);
        north.include(position.y * unit);
        east.include(position.x * unit);
    }

    const bool eastIsFitted = east.size() > north.size();
    const Range& fitted = eastIsFitted ? east : north;
    const Range& centred = eastIsFitted ? north : east;
    const double I =
        inMetres ? intervalFor(fitted.size(), kMetreRows) : intervalFor(fitted.size(), kSecondRows);

    // From here on, everything is counted in intervals.
    const double fittedStart = std::floor(fitted.min / I);
    // Adding 1 before the floor puts the end beyond the last point even if that lies on a grid
    // line: 12 to 20 seconds at interval 2 give start 6 and span 11 - 6 = 5, which is 12 to 22. A
    // lone point gets span 1.
    double span = std::floor(fitted.max / I + 1) - fittedStart;
    double centredStart =
        std::floor(((centred.max + centred.min) / 2 - span * I / 2) / I + (inMetres ? 0 : 0.5));

    // Rounding the start can push points out of the square: move it, and widen only if need be.
    const double latestStart = std::floor(centred.min / I);
    const double earliestEnd = std::ceil(centred.max / I);
    span = std::max(span, earliestEnd - latestStart);
    // The span is now at least earliestEnd - latestStart, so both bounds can be met at once.
    centredStart = std::min(std::max(centredStart, earliestEnd - span), latestStart);

    const auto stored = [=](double intervals) { return toSingle(intervals * I / unit); };
    // Xb is the north start and Yb the east one.
    return {stored(eastIsFitted ? centredStart : fittedStart),
            stored(eastIsFitted ? fittedStart : centredStart), stored(span), stored(1)};
}

} // namespace pelmik

#pragma once

#include "app/batch/PointTable.h"
#include "app/settings/PlotSettings.h"
#include "geodesy/genSub/PlaneGeometry.h"

namespace pelmik {

/// Where a plot of that kind shows the point: x is east, y is north.
Point plottedPosition(const PointRec& point, PlotKind kind);

/// A PlotWin as it is drawn.
struct Square {
    double Xb, Yb, Span, Inter;
};

/// A single holds a longitude only to about a metre. So where a stored angle is the single of a
/// whole second, the square has that second itself.
Square squareOf(const PlotWin& window, PlotKind kind);

/// A square of whole grid intervals that holds all of `pts`, which must not be empty. It is fitted
/// to the axis on which they spread further, and centred on the other.
PlotWin automaticWindow(const PointTable& pts, PlotKind kind);

} // namespace pelmik

#pragma once

/// Plane geometry in any one unit. Directions are in degrees, from the x axis towards the y axis.

#include <optional>

namespace pelmik {

struct Point {
    double x = 0;
    double y = 0;
};

struct Polar {
    double ang = 0; ///< From -90 to 270: north-west is -45, not 315.
    double dist = 0;
};

/// Direction and distance from `p1` to `p2`; both 0 for the same point twice.
Polar DistAngle(Point p1, Point p2);

/// The point at distance `d` from `from` in the direction `ang`.
Point PolarPoint(Point from, double ang, double d);

/// Where the line through `p1` and `p2` crosses that through `p3` and `p4`; empty if parallel.
std::optional<Point> LineCross(Point p1, Point p2, Point p3, Point p4);

/// The perpendicular from the line through `p1` and `p2` to `p3`, as seen from its foot.
Polar PerpFoot(Point p1, Point p2, Point p3);

/// The natural logarithm of 10, to the digits that Log10 and its inverse share.
inline constexpr double kLn10 = 2.302585093;

/// The decimal logarithm; 0 where there is none.
double Log10(double x);

/// The square root; 0 where there is none.
double SafeSqr(double x);

/// The smaller of two values; `a` when they are equal.
template <typename T>
constexpr T MinOf(T a, T b) {
    return b < a ? b : a;
}

} // namespace pelmik

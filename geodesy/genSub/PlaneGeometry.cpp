#include "geodesy/genSub/PlaneGeometry.h"

#include <cmath>

namespace pelmik {
namespace {

// Not 180/pi and pi/180 to the last digit: the directions in stored reports rest on these.
constexpr double kDegreesPerRadian = 57.29578;
constexpr double kRadiansPerDegree = 0.01745329;

Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

Point along(Point start, Point step, double times) {
    return {start.x + times * step.x, start.y + times * step.y};
}

} // namespace

Polar DistAngle(Point p1, Point p2) {
    const auto [dx, dy] = p2 - p1;
    const double ang = std::atan(dy / (dx == 0 ? 1e-15 : dx)) * kDegreesPerRadian;
    if (std::isnan(ang)) // Both differences have overflowed.
        return {};
    return {dx < 0 ? ang + 180 : ang, std::hypot(dx, dy)};
}

Point PolarPoint(Point from, double ang, double d) {
    const double radians = ang * kRadiansPerDegree;
    return along(from, {std::cos(radians), std::sin(radians)}, d);
}

// LineCross and PerpFoot work on vectors, not slopes, so that no direction is a special case.

std::optional<Point> LineCross(Point p1, Point p2, Point p3, Point p4) {
    const double times = cross(p3 - p1, p4 - p3) / cross(p2 - p1, p4 - p3);
    if (!std::isfinite(times))
        return std::nullopt;
    return along(p1, p2 - p1, times);
}

Polar PerpFoot(Point p1, Point p2, Point p3) {
    const Point edge = p2 - p1;
    const double times = dot(p3 - p1, edge) / dot(edge, edge);
    return DistAngle(std::isfinite(times) ? along(p1, edge, times) : p1, p3);
}

double Log10(double x) {
    return x > 0 ? std::log(x) / kLn10 : 0;
}

double SafeSqr(double x) {
    return x > 0 ? std::sqrt(x) : 0;
}

} // namespace pelmik

/*
 * Derives the constants of an ellipsoid once, at construction, and computes curvature radii and
 * meridian arcs from them. The constructor accepts whatever it is given: a flattening of 0 turns
 * the constants into NaN, and isDegenerate tells callers whether results mean anything.
 */
#include "geodesy/PelmikSub/Ellipsoid.h"

#include <cmath>

namespace pelmik {

Ellipsoid::Ellipsoid(double a, double f) : a_(a), f_(NormFlat(f)) {
    const double rf = 1 / f_;
    const double b = (rf - 1) * a / rf;
    e2_ = (a * a - b * b) / (a * a);
    ep2_ = (a * a - b * b) / (b * b);

    // The arc's series in n stops at the fifth power; for WGS84 n is about 0.00168, so n5 is near
    // 1.3e-14.
    const double n = (a - b) / (a + b);
    const double n2 = n * n;
    const double n3 = n2 * n;
    const double n4 = n3 * n;
    const double n5 = n4 * n;
    A_ = a * (1 - n + 5.0 / 4 * (n2 - n3) + 81.0 / 64 * (n4 - n5));
    B_ = 3 * a / 2 * (n - n2 + 7.0 / 8 * (n3 - n4) + 55.0 / 64 * n5);
    C_ = 15 * a / 16 * (n2 - n3 + 3.0 / 4 * (n4 - n5));
    D_ = 35 * a / 48 * (n3 - n4 + 11.0 / 16 * n5);
    E_ = 315 * a / 512 * (n4 - n5);
}

const Ellipsoid& Ellipsoid::wgs84() {
    static const Ellipsoid ellipsoid(kWgs84Axis, kWgs84InverseFlattening);
    return ellipsoid;
}

bool Ellipsoid::isDegenerate() const {
    // The negation makes a NaN axis or flattening degenerate too, as it fails the comparisons.
    return !(a_ > 0 && f_ > 0 && f_ < 1 && std::isfinite(ep2_));
}

double Ellipsoid::CalcW(double phi) const {
    const double s = std::sin(phi);
    return std::sqrt(1 - e2_ * s * s);
}

double Ellipsoid::RadN(double phi) const {
    return a_ / CalcW(phi);
}

double Ellipsoid::RadM(double phi) const {
    const double W = CalcW(phi);
    return a_ * (1 - e2_) / (W * W * W);
}

double Ellipsoid::MeridArc(double phi) const {
    return A_ * phi - B_ * std::sin(2 * phi) + C_ * std::sin(4 * phi) - D_ * std::sin(6 * phi) +
           E_ * std::sin(8 * phi);
}

} // namespace pelmik

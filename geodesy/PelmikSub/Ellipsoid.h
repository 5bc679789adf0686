#pragma once

namespace pelmik {

/// The flattening for an argument that may hold f or, when above 1, its reciprocal.
constexpr double NormFlat(double f) {
    return f > 1 ? 1 / f : f;
}

/// An ellipsoid of revolution with its derived constants. Latitudes are in radians and lengths in
/// metres. The constants of a degenerate one mean nothing.
class Ellipsoid {
public:
    /// `f` is the flattening or its reciprocal.
    Ellipsoid(double a, double f);

    static const Ellipsoid& wgs84();

    /// True unless the axis is above 0 and the flattening strictly between 0 and 1.
    bool isDegenerate() const;

    double a() const { return a_; }
    double e2() const { return e2_; }   ///< First eccentricity squared.
    double ep2() const { return ep2_; } ///< Second eccentricity squared.

    /// sqrt(1 - e² sin² phi), the denominator of both radii.
    double CalcW(double phi) const;

    /// Radius of curvature in the prime vertical.
    double RadN(double phi) const;

    /// Radius of curvature in the meridian.
    double RadM(double phi) const;

    /// Length of the meridian from the equator to `phi`.
    double MeridArc(double phi) const;

    bool operator==(const Ellipsoid& other) const { return a_ == other.a_ && f_ == other.f_; }

private:
    double a_;
    double f_;
    double e2_;
    double ep2_;
    double A_, B_, C_, D_, E_; ///< The series of the meridian arc.
};

inline constexpr double kWgs84Axis = 6378137;
inline constexpr double kWgs84InverseFlattening = 298.257223563;
inline constexpr double kBesselAxis = 6377397.155;
inline constexpr double kBesselInverseFlattening = 299.1528128;

} // namespace pelmik

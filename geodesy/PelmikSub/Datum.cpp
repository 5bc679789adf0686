/*
 * Moves positions between WGS84 and a user datum by way of Earth-centred coordinates: geographic
 * to Cartesian on the source ellipsoid, the seven-parameter shift, then back to geographic on the
 * target ellipsoid. Set7Para converts the parameters to working units and stores the mode. Both
 * directions test that mode alike, so a forward conversion and its inverse use the same model.
 */
#include "geodesy/PelmikSub/Datum.h"

#include "geodesy/PelmikSub/Geocentric.h"

namespace pelmik {
namespace {

Cartesian operator+(const Cartesian& a, const Cartesian& b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}

Cartesian operator-(const Cartesian& a, const Cartesian& b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

Cartesian operator*(const Cartesian& a, double factor) {
    return {a.X * factor, a.Y * factor, a.Z * factor};
}

} // namespace

void Datum::Set7Para(const SevenParameters& parameters, int mode) {
    P7dX = parameters.dX;
    P7dY = parameters.dY;
    P7dZ = parameters.dZ;
    // turn() multiplies these angles straight into metres, which holds only for radians: 1" at
    // 6378137 m moves a point by about 31 m.
    P7Om = parameters.om / kSecondsPerDegree * d2r;
    P7Ph = parameters.ph / kSecondsPerDegree * d2r;
    P7Ka = parameters.ka / kSecondsPerDegree * d2r;
    P7dS = parameters.dS * 1e-6;
    P7Mode = mode;
}

Geodetic Datum::WGS2User(const Geodetic& point, const Ellipsoid& user) const {
    const std::optional<Cartesian> xyz = WGS2XYZ(point);
    if (!xyz)
        return unconvertiblePosition();
    return XYZ2GP(P7Mode > kMolodensky ? BursaFwd(*xyz) : MolodFwd(*xyz), user);
}

Geodetic Datum::User2WGS(const Geodetic& point, const Ellipsoid& user) const {
    const std::optional<Cartesian> xyz = GP2XYZ(point, user);
    if (!xyz)
        return unconvertiblePosition();
    return XYZ2WGS(P7Mode > kMolodensky ? BursaInv(*xyz) : MolodInv(*xyz));
}

Cartesian Datum::BursaFwd(const Cartesian& point) const {
    return (point + turn(point)) * (1 + P7dS) + shift();
}

Cartesian Datum::BursaInv(const Cartesian& point) const {
    // MolodInv takes off the shift first and then the rotation. The scale can come last because
    // turn() is linear.
    return MolodInv(point) * (1 / (1 + P7dS));
}

Cartesian Datum::MolodFwd(const Cartesian& point) const {
    return turn(point) * (1 + P7dS) + point + shift();
}

Cartesian Datum::MolodInv(const Cartesian& point) const {
    // On the way back this model's scale cancels out.
    const Cartesian unshifted = point - shift();
    return unshifted - turn(unshifted);
}

Cartesian Datum::turn(const Cartesian& point) const {
    const auto [X, Y, Z] = point;
    // For a positive P7Ka alone, a point on the X axis gains a negative Y, as fits a turning
    // frame.
    return {P7Ka * Y - P7Ph * Z, -P7Ka * X + P7Om * Z, P7Ph * X - P7Om * Y};
}

} // namespace pelmik

#include "geodesy/PelmikSub/Geocentric.h"

#include <cmath>

#include "geodesy/Declare/Host.h"

namespace pelmik {
namespace {

double eastLongitude(const Cartesian& point) {
    const double lon = std::atan2(point.Y, point.X) / d2r;
    // A hair west of 0°, the sum rounds to 360.
    return lon < 0 ? std::fmod(lon + 360, 360) : lon;
}

/// Solves tan(phi) = (Z + e² N sin(phi)) / p by repetition. Every pass shrinks the error by e² or
/// more, so the Earth needs about seven; the limit is there for exotic ellipsoids.
std::optional<double> latitude(double p, double Z, const Ellipsoid& ellipsoid) {
    constexpr int kMaxPasses = 500;
    const double e2 = ellipsoid.e2();
    double rise = Z / (1 - e2); // Exact on the ellipsoid itself.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const double normal = std::hypot(rise, p);
        const double sine = normal > 0 ? rise / normal : 0;
        const double next = Z + e2 * ellipsoid.a() / std::sqrt(1 - e2 * sine * sine) * sine;
        if (std::abs(next - rise) <= 1e-15 * normal)
            return std::atan2(next, p);
        rise = next;
    }
    return std::nullopt;
}

} // namespace

std::optional<Cartesian> GP2XYZ(const Geodetic& point, const Ellipsoid& ellipsoid) {
    const double phi = d2r * point.lat;
    const double lambda = d2r * point.lon;
    const double N = ellipsoid.RadN(phi);
    const double p = (N + point.h) * std::cos(phi);
    const Cartesian result{p * std::cos(lambda), p * std::sin(lambda),
                           (N * (1 - ellipsoid.e2()) + point.h) * std::sin(phi)};
    if (ellipsoid.isDegenerate() || !std::isfinite(result.X + result.Y + result.Z))
        return std::nullopt;
    return result;
}

Geodetic XYZ2GP(const Cartesian& point, const Ellipsoid& ellipsoid) {
    const double p = std::hypot(point.X, point.Y);
    if (ellipsoid.isDegenerate() || !std::isfinite(std::hypot(p, point.Z)))
        return unconvertiblePosition();
    const std::optional<double> phi = latitude(p, point.Z, ellipsoid);
    if (!phi)
        return unconvertiblePosition();

    // Unlike p / cos(phi) - N, this form of the height holds at the poles.
    const double h =
        p * std::cos(*phi) + point.Z * std::sin(*phi) - ellipsoid.a() * ellipsoid.CalcW(*phi);
    return {*phi / d2r, eastLongitude(point), h};
}

std::optional<Cartesian> WGS2XYZ(const Geodetic& point) {
    return GP2XYZ(point, Ellipsoid::wgs84());
}

Geodetic XYZ2WGS(const Cartesian& point) {
    return XYZ2GP(point, Ellipsoid::wgs84());
}

Geodetic unconvertiblePosition() {
    showMessage("경위도로 변환 할 수 없는 GPS 좌표 입니다. 확인후 다시 변환 하십시오");
    return {};
}

} // namespace pelmik

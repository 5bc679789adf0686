/*
 * Projects latitude and longitude to a plane grid and back by power series, and builds the
 * national belts on that. The ellipsoid and the arc to the origin are computed once per
 * projection; moving the central meridian reuses them. Both directions compute first and check the
 * result afterwards. Bes2TM picks a belt and projects onto it, and SecLength compares three such
 * projections.
 */
#include "geodesy/PelmikSub/TransverseMercator.h"

#include <cmath>

#include "geodesy/Declare/Host.h"

namespace pelmik {
namespace {

/// The even powers of a quantity, given its square.
struct EvenPowers {
    // Members are initialised in the order of their declaration, and each power uses earlier ones.
    // The structured bindings below unpack them in that order too.
    explicit EvenPowers(double square) : p2(square), p4(p2 * p2), p6(p4 * p2), p8(p4 * p4) {}
    double p2, p4, p6, p8;
};

} // namespace

// M0_ is computed from ellipsoid_, so it has to stay declared after it.
TransverseMercator::TransverseMercator(const ProjectionSet& set)
    : set_(set), ellipsoid_(set.a, set.f), M0_(ellipsoid_.MeridArc(d2r * set.lat0)) {}

// M0_ depends on the axis, the flattening and lat0, but not on lon0, so the copy stays valid.
// Changing lat0 this way would leave a stale arc.
TransverseMercator TransverseMercator::onMeridian(double lon0) const {
    TransverseMercator moved = *this;
    moved.set_.lon0 = lon0;
    return moved;
}

GridPoint TransverseMercator::GP2TM(LatLon point) const {
    const double phi = d2r * point.lat;
    const double s = std::sin(phi);
    const double c = std::cos(phi);
    const double t = s / c;
    const double N = ellipsoid_.RadN(phi);
    // The longitude difference enters every term together with the same power of the cosine.
    const double u = d2r * longitudeDifference(point.lon, set_.lon0) * c;
    const auto [u2, u4, u6, u8] = EvenPowers(u * u);
    const auto [t2, t4, t6, t8] = EvenPowers(t * t);
    const auto [eta2, eta4, eta6, eta8] = EvenPowers(ellipsoid_.ep2() * c * c);

    // The digit in a coefficient's name is the power of u it belongs to: x for the northing, y for
    // the easting. The highest ones, x8 and y7, have no eta terms.
    const double x4 = 5 - t2 + 9 * eta2 + 4 * eta4;
    const double x6 = 61 - 58 * t2 + t4 + 270 * eta2 - 330 * t2 * eta2 + 445 * eta4 + 324 * eta6 -
                      680 * t2 * eta4 + 88 * eta8 - 600 * t2 * eta6 - 192 * t2 * eta8;
    const double x8 = 1385 - 3111 * t2 + 543 * t4 - t6;
    const double y3 = 1 - t2 + eta2;
    const double y5 = 5 - 18 * t2 + t4 + 14 * eta2 - 58 * t2 * eta2 + 13 * eta4 + 4 * eta6 -
                      64 * t2 * eta4 - 24 * t2 * eta6;
    const double y7 = 61 - 479 * t2 + 179 * t4 - t6;

    const double k0 = set_.k0;
    // On the central meridian u is 0 and only the scaled arc from the origin remains. The belts'
    // origin at 38° N therefore maps to X = 500000, Y = 200000.
    const double X = k0 * ellipsoid_.MeridArc(phi) - k0 * M0_ + set_.X0 +
                     k0 * N * t * (u2 / 2 + x4 * u4 / 24 + x6 * u6 / 720 + x8 * u8 / 40320);
    const double Y = set_.Y0 + k0 * N * u * (1 + y3 * u2 / 6 + y5 * u4 / 120 + y7 * u6 / 5040);

    // The ellipsoid is tested as well because a degenerate one, such as one with a negative axis,
    // can still give finite numbers.
    if (ellipsoid_.isDegenerate() || !std::isfinite(X) || !std::isfinite(Y)) {
        showMessage(
            "직교좌표로 변환할 수 없는 데이터 입니다. 타원체 제원과 경위도를 확인후 다시 하십시오");
        return {set_.X0, set_.Y0};
    }
    return {X, Y};
}

LatLon TransverseMercator::TM2GP(GridPoint point) const {
    // The footpoint latitude by Newton's method: five steps are more than a double can use.
    const double k0 = set_.k0;
    // Undoes the false northing and the scale, which leaves the true arc from the equator to the
    // footpoint.
    const double M = (k0 * M0_ + point.X - set_.X0) / k0;
    // RadM is the slope of MeridArc, so it serves for this first guess and for the Newton steps.
    double phi1 = M / ellipsoid_.RadM(0);
    for (int step = 0; step < 5; ++step)
        phi1 += (M - ellipsoid_.MeridArc(phi1)) / ellipsoid_.RadM(phi1);

    // From here on the quantities belong to the footpoint, not to the latitude sought, so the
    // coefficients differ from those of GP2TM.
    const double c = std::cos(phi1);
    const double t = std::sin(phi1) / c;
    const double N = ellipsoid_.RadN(phi1);
    const double u = (point.Y - set_.Y0) / (N * k0);
    const auto [u2, u4, u6, u8] = EvenPowers(u * u);
    const auto [t2, t4, t6, t8] = EvenPowers(t * t);
    const auto [eta2, eta4, eta6, eta8] = EvenPowers(ellipsoid_.ep2() * c * c);

    const double p4 = 5 + 3 * t2 + eta2 - 4 * eta4 - 9 * t2 * eta2;
    const double p6 = 61 + 90 * t2 + 46 * eta2 + 45 * t4 - 252 * t2 * eta2 - 3 * eta4 + 100 * eta6 -
                      66 * t2 * eta4 - 90 * t4 * eta2 + 88 * eta8 + 225 * t4 * eta4 +
                      84 * t2 * eta6 - 192 * t2 * eta8;
    const double p8 = 1385 + 3633 * t2 + 4095 * t4 + 1575 * t6;
    const double l3 = 1 + 2 * t2 + eta2;
    const double l5 = 5 + 28 * t2 + 24 * t4 + 6 * eta2 + 8 * t2 * eta2 - 3 * eta4 + 4 * t2 * eta4 -
                      4 * eta6 + 24 * t2 * eta6;
    const double l7 = 61 + 662 * t2 + 1320 * t4 + 720 * t6;

    const double phi = phi1 - t * N / ellipsoid_.RadM(phi1) *
                                  (u2 / 2 - p4 * u4 / 24 + p6 * u6 / 720 - p8 * u8 / 40320);
    const double l = u / c * (1 - l3 * u2 / 6 + l5 * u4 / 120 - l7 * u6 / 5040);
    // The longitude is not brought back into a range: east of a central meridian at 179° it can
    // exceed 180.
    const LatLon result{phi / d2r, set_.lon0 + l / d2r};

    if (ellipsoid_.isDegenerate() || !std::isfinite(result.lat) || !std::isfinite(result.lon)) {
        showMessage(
            "경위도로 변환할 수 없는 직교좌표 입니다. 타원체 제원과 좌표를 확인후 다시 하십시오");
        return {set_.lat0, set_.lon0};
    }
    return result;
}

BeltPoint Bes2TM(LatLon point, int zone, double addSec) {
    // The belts' own Bessel: one digit shorter than the user ellipsoid's default.
    static const TransverseMercator belts(
        {kBesselAxis, 1 / 299.152813, 500000, 200000, 38, 127, 1});
    // Exactly 126° and 128° both fall to belt 2.
    if (zone < 1)
        zone = point.lon < 126 ? 1 : point.lon > 128 ? 3 : 2;
    // Belt 2 with 10.405 added seconds lies at 127 + 0.00289 = 127.00289°. The belt used is
    // returned so that a caller can hold on to it, as SecLength does.
    return {belts.onMeridian(123 + 2.0 * zone + addSec / kSecondsPerDegree).GP2TM(point), zone};
}

MetresPerSecond SecLength(LatLon point) {
    // All three projections stay in one belt, also where a neighbour lies across its border.
    const BeltPoint here = Bes2TM(point, 0, kAddedSeconds);
    const auto distanceTo = [&here](LatLon neighbour) {
        const GridPoint there = Bes2TM(neighbour, here.zone, kAddedSeconds).point;
        // Away from the central meridian a step due east also changes X, so both differences
        // count. At 38° N the lengths are near 30.8 m for latitude and 24.4 m for longitude.
        return std::hypot(there.X - here.point.X, there.Y - here.point.Y);
    };
    constexpr double second = 1 / kSecondsPerDegree;
    return {distanceTo({point.lat + second, point.lon}),
            distanceTo({point.lat, point.lon + second})};
}

} // namespace pelmik

/*
 * Checks datum shifts between WGS84 and a Bessel ellipsoid, the geocentric conversion beneath
 * them, and the geoid heights. A Datum is filled by Set7Para with seven parameters and a model,
 * then WGS2User and User2WGS run opposite ways through Cartesian coordinates. Results are held
 * against reference values or against their own way back, with errors measured in metres.
 */
#include "geodesy/PelmikSub/Datum.h"

#include <cmath>

#include "geodesy/PelmikSub/Geocentric.h"
#include "geodesy/PelmikSub/Geoid.h"
#include "tests/support/RecordingHost.h"

namespace pelmik {
namespace {

const Ellipsoid kBessel(6377397.155, 299.1528128);

Datum national(int mode) {
    Datum datum;
    datum.Set7Para({115.8, -474.99, -674.11, 1.16, -2.31, -1.63, -6.43}, mode);
    return datum;
}

// Degrees become metres at 111700 m each, longitudes shrunk by the cosine of a's latitude.
// Longitudes are not wrapped, so -150 and 210 count as far apart, except at a pole, where the
// cosine is practically zero.
double metresBetween(const Geodetic& a, const Geodetic& b) {
    const Geodetic d = a - b;
    return std::hypot(d.lat * 111700, d.lon * 111700 * std::cos(a.lat * d2r), d.h);
}

// Computed with PROJ 9.1.1 (cart, and helmert in the coordinate-frame convention).
const std::pair<Geodetic, Geodetic> kWgsToBessel[] = {
    {{33.36, 126.53, 1972.0}, {33.356732770954, 126.532027751316, 1903.8055807}},
    {{35.18, 129.08, 35.0}, {35.176919287367, 129.082262449846, -37.5023666}},
    {{37.5, 127.0, 50.0}, {37.497196002860, 127.002101432365, -42.2647707}},
    {{38.6, 128.35, 120.0}, {38.597314316811, 128.352236056365, 25.2852758}},
    {{40.0, 124.5, 10.0}, {39.997504544946, 124.501893065963, -101.9098314}},
    {{42.0, 128.06, 2770.0}, {41.997721667099, 128.062256295944, 2657.1708799}},
    {{48.0, 135.0, 80.0}, {47.998367121361, 135.003104655552, -38.1600132}},
    {{65.0, 90.0, 300.0}, {65.000528158711, 89.996630815921, 132.5787623}},
    {{-33.86, 151.21, 25.0}, {-33.865744267931, 151.214743081545, 804.5453155}},
    {{20.0, -150.0, 0.0}, {19.994190120880, 210.004951972473, 589.6946780}},
};

TEST(Datum, BursaWolfMatchesTheReferenceWithinAMicrometre) {
    // The twelfth decimal of a degree is about 0.1 µm on the ground, so the table's own rounding
    // stays well below the bound.
    RecordingHost host;
    for (const auto& [wgs, bessel] : kWgsToBessel)
        EXPECT_LT(metresBetween(national(kBursaWolf).WGS2User(wgs, kBessel), bessel), 1e-6)
            << wgs.lat;
}

TEST(Datum, BothModelsComeBackWithinAMillimetre) {
    for (const int mode : {kMolodensky, kBursaWolf}) {
        const Datum datum = national(mode);
        // Steps of 0.5 are exact in binary, so the loop does reach 43.
        for (double lat = 33; lat <= 43; lat += 0.5) {
            for (const double lon : {124.0, 127.0, 132.0}) {
                const Geodetic start{lat, lon, 500};
                const Geodetic back = datum.User2WGS(datum.WGS2User(start, kBessel), kBessel);
                EXPECT_LT(metresBetween(back, start), 1e-3);
            }
        }
    }
}

TEST(Datum, MolodenskyLeavesThePositionItselfUnscaled) {
    const Cartesian point{-3000000, 4000000, 3900000};
    const Cartesian bursa = national(kBursaWolf).BursaFwd(point);
    const Cartesian molodensky = national(kMolodensky).MolodFwd(point);
    // The scale of -6.43 ppm moves X = -3000000 by +19.29 m in Bursa-Wolf alone, so the difference
    // is -19.29 m.
    EXPECT_NEAR(molodensky.X - bursa.X, 6.43e-6 * point.X, 1e-8);
    EXPECT_NEAR(molodensky.Z - bursa.Z, 6.43e-6 * point.Z, 1e-8);
    // 6.43 ppm of the Earth's radius, also for a stored mode of 0.
    EXPECT_NEAR(national(0).WGS2User({37.5, 127, 50}, kBessel).h, -42.26 + 40.96, 0.02);
}

TEST(Geocentric, ConvergesEverywhere) {
    RecordingHost host;
    for (double lat = -90; lat <= 90; lat += 2.5) {
        for (const double h : {-5000.0, 0.0, 20200000.0}) {
            // Longitudes come back in the range from 0 up to 360, so -150 is expected as 210.
            const Geodetic back = XYZ2WGS(WGS2XYZ({lat, -150, h}).value());
            EXPECT_LT(metresBetween(back, {lat, 210, h}), 1e-7) << lat;
        }
    }
    EXPECT_LT(metresBetween(XYZ2WGS({0, 6378137, 0}), {0, 90, 0}), 1e-8);
    // On the axis X and Y give no longitude, and 0 is expected. The point lies 10 m beyond the
    // pole of the WGS84 ellipsoid.
    EXPECT_LT(metresBetween(XYZ2WGS({0, 0, -6356762.314245}), {-90, 0, 10}), 1e-6);
    // The angle is about -9e-18°, and adding 360 to it rounds to exactly 360, which must be given
    // as 0.
    EXPECT_EQ(XYZ2WGS({6378137, -1e-12, 0}).lon, 0);
}

TEST(Geocentric, WhatCannotBeComputedShowsAMessageAndGivesZeros) {
    RecordingHost host;
    const Datum datum = national(kBursaWolf);
    EXPECT_EQ(datum.WGS2User({37, 127, 0}, Ellipsoid(0, 299)), Geodetic{});
    EXPECT_EQ(datum.User2WGS({37, 127, 0}, Ellipsoid(6377397, 0)), Geodetic{});
    EXPECT_EQ(datum.WGS2User({NAN, 127, 0}, kBessel), Geodetic{});
    EXPECT_EQ(XYZ2WGS({1, INFINITY, 1}), Geodetic{});
    // One message for each of the four calls: a failure inside a datum shift is not reported a
    // second time on the way out.
    EXPECT_EQ(host.takeMessages(),
              std::vector<std::string>(
                  4, "경위도로 변환 할 수 없는 GPS 좌표 입니다. 확인후 다시 변환 하십시오"));
}

TEST(Geoid, IsThereFromTheStart) {
    // No call loads anything first, so the geoid data must be ready before the first lookup.
    EXPECT_NEAR(GeoidB(37, 127), -63, 1e-7);
    EXPECT_NEAR(GeoidB(38, 130), -53, 1e-7);
    EXPECT_NEAR(GeoidW(35, 129), 29.3, 1e-7);
    // The weighted means, worked out in exact fractions.
    EXPECT_NEAR(GeoidB(37.5, 127.5), -59.7421460657, 1e-9);
    EXPECT_NEAR(GeoidW(33, 125), 25.4837361523, 1e-9);
    // A position far from all data gives 0 instead of a weighted mean.
    EXPECT_EQ(GeoidW(1e300, 0), 0);
}

} // namespace
} // namespace pelmik

/*
 * Checks the transverse Mercator projection in both directions against reference coordinates, then
 * the helpers built around it. A TransverseMercator is made from a ProjectionSet, after which
 * GP2TM turns latitude and longitude into grid coordinates and TM2GP turns them back. Input that
 * cannot be computed shows a message through the host and gives the origin of the set. Bes2TM
 * picks a belt by longitude, and SecLength measures a second of arc on the ground.
 */
#include <cmath>

#include "geodesy/PelmikSub/TransverseMercator.h"
#include "tests/support/RecordingHost.h"

namespace pelmik {
namespace {

using testing::ElementsAre;

constexpr double kMetresPerDegree = 111700; // At most, so the bounds err on the strict side.
// In order: semi-major axis, reciprocal flattening, grid X and Y of the origin, its latitude and
// longitude, and the scale.
constexpr ProjectionSet kCentral{6377397.155, 299.1528128, 500000, 200000, 38, 127, 1};

// Computed with PROJ 9.1.1 (tmerc).
// clang-format off
const struct {
    ProjectionSet set;
    LatLon position;
    // X counts north and Y east: in the first row 37.5° lies south of the origin at 38°, so X is
    // below 500000.
    GridPoint grid;
} kReference[] = {
    {{6377397.155, 299.1528128, 500000, 200000, 38, 127, 1}, {37.5, 127.3}, {444552.3420942, 226524.4892270}},
    {{6377397.155, 299.1528128, 500000, 200000, 38, 125, 1}, {37.96, 124.63}, {495625.2047069, 167488.1850475}},
    {{6377397.155, 299.1528128, 500000, 200000, 38, 129.0028902777778, 1}, {35.18, 129.08}, {187100.5477783, 207022.9183289}},
    {{6377397.155, 299.1528128, 500000, 200000, 38, 131, 1}, {37.24, 131.87}, {416011.8114437, 277187.6452408}},
    {{6377397.155, 299.1528128, 550000, 200000, 38, 127, 1}, {33.12, 126.27}, {8853.2206843, 131879.0113876}},
    {{6377397.155, 299.1528128, 500000, 200000, 38, 129, 1}, {42.98, 129.9}, {1053333.0276195, 273402.0293794}},
    {{6377397.155, 299.1528128, 0, 500000, 0, 129, 0.9996}, {36.1, 126.0}, {3998810.0918733, 229953.1276643}},
    {{6378137, 298.257223563, 0, 500000, 0, 123, 0.9996}, {34.07, 125.11}, {3771926.5015173, 694710.4686822}},
    {{6378137, 298.257223563, 10000000, 500000, 0, 153, 0.9996}, {-33.86, 151.21}, {6251925.3603524, 334416.3939897}},
    {{6378137, 298.257223563, 0, 500000, 0, -99, 0.9996}, {35, 260}, {3873499.8508479, 408746.7471661}},
};
// clang-format on

TEST(Projection, MatchesTheReferenceWithinAHundredthOfAMillimetre) {
    RecordingHost host;
    for (const auto& [set, position, grid] : kReference) {
        SCOPED_TRACE(position.lat);
        const TransverseMercator projection(set);
        const GridPoint forward = projection.GP2TM(position);
        EXPECT_LT(std::hypot(forward.X - grid.X, forward.Y - grid.Y), 1e-5);
        const LatLon back = projection.TM2GP(grid);
        // Longitudes may differ by a full turn: the last row gives 260 with a central meridian of
        // -99, where -100 would be just as right.
        const double east = std::remainder(back.lon - position.lon, 360);
        EXPECT_LT(std::hypot(back.lat - position.lat, east) * kMetresPerDegree, 1e-5);
    }
}

TEST(Projection, TakesTheFlatteningOrItsReciprocal) {
    ProjectionSet set = kCentral;
    // 1 / 299.1528128 is about 0.00334, and the expected X is that of the first reference row.
    set.f = 1 / set.f;
    EXPECT_NEAR(TransverseMercator(set).GP2TM({37.5, 127.3}).X, 444552.3420942, 1e-5);
}

TEST(Projection, WhatCannotBeComputedShowsAMessageAndGivesTheOrigin) {
    RecordingHost host;
    const struct {
        double a, f, input;
    } cases[] = {{0, 299, 37},        {6377397, 0, 37},        {6377397, 1, 37},
                 {-6377397, 299, 37}, {6377397, -299, 37},     {1e300, 299, 37},
                 {6377397, 299, NAN}, {6377397, 299, INFINITY}};
    // The input serves as latitude one way and as X the other. Both calls must fail for each case,
    // showing one message apiece in the order of the calls.
    for (const auto& [a, f, input] : cases) {
        const TransverseMercator projection({a, f, 500000, 200000, 38, 127, 1});
        const GridPoint grid = projection.GP2TM({input, 127});
        const LatLon position = projection.TM2GP({input, 200000});
        // These are the set's own origin values, not zeros.
        EXPECT_EQ(std::tuple(grid.X, grid.Y, position.lat, position.lon),
                  std::tuple(500000, 200000, 38, 127));
        EXPECT_THAT(
            host.takeMessages(),
            ElementsAre(
                "직교좌표로 변환할 수 없는 데이터 입니다. 타원체 제원과 경위도를 확인후 다시 하십시오",
                "경위도로 변환할 수 없는 직교좌표 입니다. 타원체 제원과 좌표를 확인후 다시 하십시오"));
    }
    ProjectionSet unscaled = kCentral;
    // The way back has to divide by the scale, so 0 must be caught before it spoils the result.
    unscaled.k0 = 0;
    EXPECT_EQ(TransverseMercator(unscaled).TM2GP({1, 2}).lat, 38);
    EXPECT_EQ(host.takeMessages().size(), 1u);
}

TEST(Projection, BesselBeltsFollowTheLongitudeUnlessGiven) {
    // A longitude of exactly 126 already belongs to belt 2.
    const std::pair<double, int> cases[] = {{125.9999, 1}, {126, 2}, {128, 2}, {131, 3}};
    for (const auto& [lon, zone] : cases)
        EXPECT_EQ(Bes2TM({37, lon}, 0, 0).zone, zone);
    // 125° E would fall into belt 1, but a belt other than 0 is taken as given.
    EXPECT_EQ(Bes2TM({37, 125}, 3, 0).zone, 3);
    // The last argument shifts the central meridian in seconds: 129° + 10.405″ = 129.00289°, the
    // meridian of the third reference row, whose Y is expected here.
    EXPECT_NEAR(Bes2TM({35.18, 129.08}, 0, 10.405).point.Y, 207022.9183289, 1e-4);
}

TEST(Projection, ASecondIsAsLongAtABeltBorderAsInside) {
    // The radii of curvature at 37.5° N give 30.826 m and 24.559 m; the grid adds up to 0.01 %.
    for (const double lon : {125.9999, 127.0, 128.0}) {
        // One second east of 125.9999 lies at about 126.0002, across the belt border. Both ends
        // must be projected in the same belt, or Y would jump between two origins.
        const auto [mLat, mLon] = SecLength({37.5, lon});
        EXPECT_NEAR(mLat, 30.826, 0.005);
        EXPECT_NEAR(mLon, 24.559, 0.005);
    }
}

} // namespace
} // namespace pelmik

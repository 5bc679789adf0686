/*
 * Estimates geoid heights as a weighted mean over a fixed 5 by 5 grid. GeoidB and GeoidW share the
 * interpolation and differ only in their table.
 */
#include "geodesy/PelmikSub/Geoid.h"

namespace pelmik {
namespace {

constexpr int kNodesPerSide = 5;
constexpr double kSouthEdge = 34;
constexpr double kWestEdge = 126;

/// A row for each latitude from the south, a column for each longitude from the west.
using Grid = double[kNodesPerSide][kNodesPerSide];

// clang-format off
constexpr Grid GridB = {
    {-50, -46, -43, -42, -42},
    {-55, -49, -45, -42, -42},
    {-60, -56, -52, -47, -44},
    {-64, -63, -58, -52, -48},
    {-65, -65, -62, -60, -53},
};

constexpr Grid GridW = {
    {24.5, 26.2, 27.8, 28.8, 29.3},
    {23.8, 26.0, 28.5, 29.3, 29.4},
    {23.3, 25.0, 28.0, 29.7, 29.4},
    {22.7, 24.0, 27.0, 28.8, 28.9},
    {22.9, 23.8, 25.8, 27.0, 27.8},
};

// At equal distance an edge node counts double and a corner node triple against an inner one.
constexpr Grid kWeights = {
    {3, 2, 2, 2, 3},
    {2, 1, 1, 1, 2},
    {2, 1, 1, 1, 2},
    {2, 1, 1, 1, 2},
    {3, 2, 2, 2, 3},
};
// clang-format on

/// Inverse squared distances, taken in plain degrees.
double interpolate(const Grid& heights, double lat, double lon) {
    double weightedSum = 0;
    double weightSum = 0;
    for (int column = 0; column < kNodesPerSide; ++column) {
        for (int row = 0; row < kNodesPerSide; ++row) {
            const double north = lat - (kSouthEdge + row);
            const double east = lon - (kWestEdge + column);
            const double squared = north * north + east * east;
            // On a node the distance is 0, and the substitute lets that node outweigh the others.
            // At 36° N, 128° E its weight is 1e10 against at most 1 for any other, so GridB gives
            // -52 to well within a millimetre.
            const double weight = kWeights[row][column] / (squared == 0 ? 1e-10 : squared);
            weightedSum += heights[row][column] * weight;
            weightSum += weight;
        }
    }
    // NaN input makes the sum NaN and infinite input makes it 0; both fail this test and give a
    // height of 0.
    return weightSum > 0 ? weightedSum / weightSum : 0;
}

} // namespace

double GeoidB(double lat, double lon) {
    return interpolate(GridB, lat, lon);
}

double GeoidW(double lat, double lon) {
    return interpolate(GridW, lat, lon);
}

} // namespace pelmik

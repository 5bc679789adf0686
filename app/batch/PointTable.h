#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "geodesy/PelmikSub/TransverseMercator.h"

namespace pelmik {

/// One point of a batch run in every system. Degrees and metres; X north, Y east.
struct PointRec {
    std::string ptName;
    double wPhi = 0, wLam = 0, wH = 0;       ///< WGS84, with the ellipsoidal height.
    double bPhi = 0, bLam = 0, bH = 0;       ///< User datum, with the orthometric height.
    double tmX = 0, tmY = 0, tmH = 0;        ///< TM of the user-datum position.
    double utmX = 0, utmY = 0, utmH = 0;     ///< UTM of the user-datum position.
    double wutmX = 0, wutmY = 0, wutmH = 0;  ///< UTM of the WGS84 position; the report fills it.
    double corPhi = 0, corLam = 0, corH = 0; ///< The correction by control points.
    ProjectionSet tmSet;                     ///< The grid that tmX and tmY are on.
};

/// The points of a run, in the order of the data file.
using PointTable = std::vector<PointRec>;

inline constexpr std::size_t kMaxPoints = 10000;

} // namespace pelmik

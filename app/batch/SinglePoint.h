#pragma once

#include <functional>

#include "app/batch/DatumShift.h"

namespace pelmik {

/// A position with its heights, in degrees and metres.
struct PointWithHeights {
    LatLon position;
    double ellipsoidal = 0;
    double geoid = 0;
    double orthometric = 0;
};

/// A point of the panel on both datums. The control points' height correction goes into the user
/// datum's orthometric height on the way there, and into the WGS84 ellipsoidal and geoid heights
/// on the way back.
struct PointOnBothDatums {
    PointWithHeights wgs;
    PointWithHeights user;
};

/// The correction by control points at a WGS84 position.
using CorrectionAt = std::function<Geodetic(LatLon)>;

PointWithHeights onUserDatum(LatLon position, double orthometric);

/// `wgs` has an ellipsoidal height.
PointOnBothDatums convertFromWgs(const Geodetic& wgs, const DatumShift& shift,
                                 const CorrectionAt& correctionAt);

/// `user` has an orthometric height.
PointOnBothDatums convertFromUser(const Geodetic& user, const DatumShift& shift,
                                  const CorrectionAt& correctionAt);

} // namespace pelmik

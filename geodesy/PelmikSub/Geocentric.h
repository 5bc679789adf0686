#pragma once

/// Between geographic coordinates with an ellipsoidal height and Earth-centred ones.

#include <optional>

#include "geodesy/PelmikSub/Coordinates.h"
#include "geodesy/PelmikSub/Ellipsoid.h"

namespace pelmik {

/// Empty for a degenerate ellipsoid and for input that is not finite.
std::optional<Cartesian> GP2XYZ(const Geodetic& point, const Ellipsoid& ellipsoid);

/// Good to a few nanometres at every latitude, with the longitude in [0, 360). What cannot be
/// computed (a degenerate ellipsoid, input that is not finite) gives unconvertiblePosition().
Geodetic XYZ2GP(const Cartesian& point, const Ellipsoid& ellipsoid);

std::optional<Cartesian> WGS2XYZ(const Geodetic& point);
Geodetic XYZ2WGS(const Cartesian& point);

/// Tells the user that a position could not be converted, and gives zeros in its place.
Geodetic unconvertiblePosition();

} // namespace pelmik

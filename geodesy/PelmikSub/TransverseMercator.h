#pragma once

#include "geodesy/PelmikSub/Coordinates.h"
#include "geodesy/PelmikSub/Ellipsoid.h"

namespace pelmik {

/// Seconds of longitude by which the national belts' meridians may be moved east.
inline constexpr double kAddedSeconds = 10.405;

/// Everything that defines one plane system. The national belts and UTM differ only in these.
struct ProjectionSet {
    double a = 0;    ///< Semi-major axis, metres.
    double f = 0;    ///< Flattening or its reciprocal.
    double X0 = 0;   ///< False northing, metres.
    double Y0 = 0;   ///< False easting, metres.
    double lat0 = 0; ///< Latitude of the origin, degrees.
    double lon0 = 0; ///< Central meridian, degrees.
    double k0 = 0;   ///< Scale on the central meridian.

    bool operator==(const ProjectionSet&) const = default;
};

/// The Transverse Mercator projection by its series to the eighth power: good to 0.01 mm within
/// 3° of the central meridian, and worse ever faster beyond.
///
/// What cannot be computed (a degenerate ellipsoid, a result that is not finite) shows a message
/// and gives the origin.
class TransverseMercator {
public:
    explicit TransverseMercator(const ProjectionSet& set);

    const ProjectionSet& set() const { return set_; }

    /// The same projection about another central meridian, without setting it up again.
    TransverseMercator onMeridian(double lon0) const;

    GridPoint GP2TM(LatLon point) const;
    LatLon TM2GP(GridPoint point) const;

private:
    ProjectionSet set_;
    Ellipsoid ellipsoid_;
    double M0_; ///< Meridian arc up to the origin.
};

struct BeltPoint {
    GridPoint point;
    int zone = 0;
};

/// A Bessel position on the national belt `zone` (1 at 125° E, 2 at 127° E, ...), whose meridian
/// is moved by `addSec` seconds. A `zone` below 1 chooses among belts 1 to 3 by the longitude.
BeltPoint Bes2TM(LatLon point, int zone, double addSec);

struct MetresPerSecond {
    double mLat = 0;
    double mLon = 0;
};

/// The grid length of one second of latitude and of longitude at a Bessel position.
MetresPerSecond SecLength(LatLon point);

} // namespace pelmik

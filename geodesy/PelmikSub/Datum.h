#pragma once

#include "geodesy/PelmikSub/Coordinates.h"
#include "geodesy/PelmikSub/Ellipsoid.h"

namespace pelmik {

inline constexpr int kMolodensky = 1;
inline constexpr int kBursaWolf = 2;

/// From WGS84 to the user datum. The rotations turn the coordinate frame, not the point.
struct SevenParameters {
    double dX = 0, dY = 0, dZ = 0; ///< Metres.
    double om = 0, ph = 0, ka = 0; ///< Arc-seconds about X, Y and Z.
    double dS = 0;                 ///< Parts per million.
};

/// The shift between WGS84 and the user datum; the identity until Set7Para is called.
///
/// The inverses use the transposed small-angle rotation, not the exact inverse matrix. With the
/// national parameters a round trip in Korea closes within 1 mm.
class Datum {
public:
    /// A `mode` above kMolodensky selects Bursa-Wolf.
    void Set7Para(const SevenParameters& parameters, int mode);

    /// Heights are ellipsoidal. What cannot be converted shows a message and gives zeros.
    Geodetic WGS2User(const Geodetic& point, const Ellipsoid& user) const;
    Geodetic User2WGS(const Geodetic& point, const Ellipsoid& user) const;

    Cartesian BursaFwd(const Cartesian& point) const;
    Cartesian BursaInv(const Cartesian& point) const;

    /// Pelmik's "Molodensky" scales the rotation terms alone, so with the national parameters its
    /// heights lie about 41 m above those of Bursa-Wolf. Stored results rest on that.
    Cartesian MolodFwd(const Cartesian& point) const;
    Cartesian MolodInv(const Cartesian& point) const;

    bool operator==(const Datum&) const = default;

private:
    /// How far the small rotations move `point`.
    Cartesian turn(const Cartesian& point) const;
    Cartesian shift() const { return {P7dX, P7dY, P7dZ}; }

    double P7dX = 0, P7dY = 0, P7dZ = 0; ///< Metres.
    double P7Om = 0, P7Ph = 0, P7Ka = 0; ///< Radians.
    double P7dS = 0;                     ///< A plain factor.
    int P7Mode = 0;
};

} // namespace pelmik

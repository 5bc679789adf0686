/*
 * Converts one point between the datums together with its heights. In both directions the
 * correction is looked up at a WGS84 position and moves only the computed side; the given position
 * is returned as entered.
 */
#include "app/batch/SinglePoint.h"

#include "geodesy/PelmikSub/Geoid.h"

namespace pelmik {

PointWithHeights onUserDatum(LatLon position, double orthometric) {
    const double NB = GeoidB(position.lat, position.lon);
    return {position, orthometric + NB, NB, orthometric};
}

PointOnBothDatums convertFromWgs(const Geodetic& wgs, const DatumShift& shift,
                                 const CorrectionAt& correctionAt) {
    const Geodetic user = shift.toUser(wgs);
    const double NW = GeoidW(wgs.lat, wgs.lon);
    const double NB = GeoidB(user.lat, user.lon);
    const Geodetic corrected = user + correctionAt({wgs.lat, wgs.lon});
    return {{{wgs.lat, wgs.lon}, wgs.h, NW, wgs.h - NW},
            {{corrected.lat, corrected.lon}, user.h, NB, corrected.h - NB}};
}

PointOnBothDatums convertFromUser(const Geodetic& user, const DatumShift& shift,
                                  const CorrectionAt& correctionAt) {
    const PointWithHeights given = onUserDatum({user.lat, user.lon}, user.h);
    const Geodetic shifted = shift.toWgs({user.lat, user.lon, given.ellipsoidal});
    const Geodetic correction = correctionAt({shifted.lat, shifted.lon});
    const Geodetic wgs = shifted - correction;
    // Taking correction.h off the geoid height too cancels it from the orthometric one: 100
    // shifted, 0.2 correction and 25 geoid give 99.8 - 24.8 = 75.
    const double NW = GeoidW(wgs.lat, wgs.lon) - correction.h;
    return {{{wgs.lat, wgs.lon}, wgs.h, NW, wgs.h - NW}, given};
}

} // namespace pelmik

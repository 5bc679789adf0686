/*
 * Converts positions between WGS84 and the user datum, with a constant first correction.
 */
#include "app/batch/DatumShift.h"

namespace pelmik {

// The record holds the angular corrections in seconds: 0.36 becomes 0.0001 degrees.
DatumShift::DatumShift(const CfgRec& rec)
    : ellipsoid_(rec.A, rec.InvF),
      firstCorrection_{rec.dPhi / kSecondsPerDegree, rec.dLam / kSecondsPerDegree, rec.dH} {
    datum_.Set7Para({rec.dX, rec.dY, rec.dZ, rec.Om, rec.Ph, rec.Ka, rec.dS}, rec.Method);
}

Geodetic DatumShift::toWgs(const Geodetic& user) const {
    return datum_.User2WGS(user, ellipsoid_) - firstCorrection_;
}

Geodetic DatumShift::toUncorrectedUser(const Geodetic& wgs) const {
    return datum_.WGS2User(wgs, ellipsoid_);
}

} // namespace pelmik

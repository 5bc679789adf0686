/*
 * Fills parameter sets with standard values and turns them into projection sets. Lam0 is stored
 * without the added seconds; tmSet puts them on only when asked for a projection, so AddFlag can
 * change without touching the stored meridian.
 */
#include "app/settings/CfgRec.h"

namespace pelmik {

CfgRec CfgRec::standard() {
    CfgRec rec;
    rec.dX = 115.8;
    rec.dY = -474.99;
    rec.dZ = -674.11;
    rec.Om = 1.16;
    rec.Ph = -2.31;
    rec.Ka = -1.63;
    rec.dS = -6.43;
    rec.setNationalOrigin(kCentral);
    rec.UA = kBesselAxis;
    rec.UInvF = kBesselInverseFlattening;
    rec.UZone = kUtm129;
    rec.ULam0 = utmMeridian(kUtm129);
    rec.UY0 = 500000;
    rec.US0 = 0.9996;
    rec.AddFlag = 1;
    return rec;
}

void CfgRec::setNationalOrigin(int zone) {
    Zone = zone;
    A = kBesselAxis;
    InvF = kBesselInverseFlattening;
    Phi0 = 38;
    Lam0 = tmMeridian(zone);
    X0 = zone == kJeju ? 550000 : 500000;
    Y0 = 200000;
    S0 = 1;
}

ProjectionSet CfgRec::tmSet() const {
    return {A, InvF, X0, Y0, Phi0, withAddedSeconds(Lam0, AddFlag == 1), S0};
}

ProjectionSet CfgRec::utmSet() const {
    // The added seconds concern TM only.
    return {UA, UInvF, UX0, UY0, UPhi0, ULam0, US0};
}

double tmMeridian(int zone) {
    // Codes 1 to 4 give 125, 127, 129 and 131; Jeju and any other code get 127.
    return zone >= kWest && zone <= kEastSea ? 123 + 2 * zone : 127;
}

double utmMeridian(int zone) {
    return zone == kUtm123 ? 123 : 129;
}

double withAddedSeconds(double lam0, bool add) {
    return add ? lam0 + kAddedSeconds / kSecondsPerDegree : lam0;
}

} // namespace pelmik

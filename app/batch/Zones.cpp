/*
 * Picks the central meridian for a longitude, unless the origin in force is one that longitude
 * does not decide.
 */
#include "app/batch/Zones.h"

#include "app/settings/CfgRec.h"

namespace pelmik {

Belt chkZone(double Lam, Belt inForce) {
    if (inForce.zone > kEastSea)
        return inForce;
    // Exactly 126 or 128 is central, exactly 130 is east.
    const int zone = Lam < 126 ? kWest : Lam <= 128 ? kCentral : Lam <= 130 ? kEast : kEastSea;
    return {zone, tmMeridian(zone)};
}

Belt chkUZone(double Lam, Belt inForce) {
    if (inForce.zone >= kUserUtm)
        return inForce;
    const int zone = Lam < 126 ? kUtm123 : kUtm129;
    return {zone, utmMeridian(zone)};
}

} // namespace pelmik

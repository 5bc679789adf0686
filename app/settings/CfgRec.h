#pragma once

#include <string>
#include <string_view>

#include "geodesy/PelmikSub/TransverseMercator.h"

namespace pelmik {

inline constexpr std::string_view kVersion = "Ver 3.5 Beta(2004.6.7)";
inline constexpr std::string_view kMaker = "Pelmik project";

/// The codes of CfgRec::Zone and CfgRec::UZone. A file may hold any other number.
enum TmZone { kWest = 1, kCentral, kEast, kEastSea, kJeju, kUserTm };
enum UtmZone { kUtm123 = 1, kUtm129, kUserUtm };

/// A complete parameter set: the panel's, or a batch run's own.
struct CfgRec {
    std::string Editor; ///< Stored and shown, never started.
    std::string Ver;

    // From WGS84 to the user datum.
    double dX = 0, dY = 0, dZ = 0; ///< Metres.
    double Om = 0, Ph = 0, Ka = 0; ///< Arc-seconds.
    double dS = 0;                 ///< Parts per million.
    int Method = 0;                ///< kMolodensky or kBursaWolf; 0 until the panel is first saved.

    // The first correction, added on the way to the user datum.
    double dPhi = 0, dLam = 0; ///< Arc-seconds.
    double dH = 0;             ///< Metres.

    // The user ellipsoid and the TM origin.
    double A = 0, InvF = 0;
    int Zone = 0;
    double Phi0 = 0, Lam0 = 0; ///< Degrees, without the added seconds.
    double X0 = 0, Y0 = 0, S0 = 0;

    // The UTM ellipsoid and origin.
    double UA = 0, UInvF = 0;
    int UZone = 0;
    double UPhi0 = 0, ULam0 = 0;
    double UX0 = 0, UY0 = 0, US0 = 0;

    int AddFlag = 0;  ///< 1 adds kAddedSeconds to the TM meridian.
    int CorrFlag = 0; ///< 1 corrects by control points.

    bool operator==(const CfgRec&) const = default;

    /// The 2002 datum values, the central belt with the added seconds, and UTM on 129° E.
    static CfgRec standard();

    /// Puts the national origin `zone` in force, on the Bessel ellipsoid. A code that names none
    /// gets the values of the central belt.
    void setNationalOrigin(int zone);

    ProjectionSet tmSet() const;
    ProjectionSet utmSet() const;
};

/// Degrees east, without the added seconds.
double tmMeridian(int zone);
double utmMeridian(int zone);

/// The meridian that TM projections really use.
double withAddedSeconds(double lam0, bool add);

} // namespace pelmik

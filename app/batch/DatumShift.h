#pragma once

#include "app/settings/CfgRec.h"
#include "geodesy/PelmikSub/Datum.h"

namespace pelmik {

/// The datum, user ellipsoid and first correction of a parameter record, set up once. These are
/// all that a control point's residual depends on. Heights are ellipsoidal.
class DatumShift {
public:
    explicit DatumShift(const CfgRec& rec);

    /// The shift, then the first correction.
    Geodetic toUser(const Geodetic& wgs) const { return toUncorrectedUser(wgs) + firstCorrection_; }

    /// The shift back, then the first correction taken off on the WGS84 side.
    Geodetic toWgs(const Geodetic& user) const;

    Geodetic toUncorrectedUser(const Geodetic& wgs) const;

    /// Degrees and metres.
    const Geodetic& firstCorrection() const { return firstCorrection_; }

    bool operator==(const DatumShift&) const = default;

private:
    Datum datum_;
    Ellipsoid ellipsoid_;
    Geodetic firstCorrection_;
};

} // namespace pelmik

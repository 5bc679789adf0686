#pragma once

namespace pelmik {

/// An origin code of CfgRec with its central meridian in degrees.
struct Belt {
    int zone = 0;
    double lamo = 0;

    bool operator==(const Belt&) const = default;
};

/// The national belt of the longitude `Lam`, unless Jeju or the user's own origin is in force.
Belt chkZone(double Lam, Belt inForce);

/// The UTM meridian of the longitude `Lam`, unless the user's own origin is in force.
Belt chkUZone(double Lam, Belt inForce);

} // namespace pelmik

#pragma once

/// Geoid heights in metres: ellipsoidal height = orthometric height + geoid height.
///
/// They are rough: a weighted mean over 25 nodes one degree apart, from 34° to 38° N and from
/// 126° to 130° E. Outside, the nearest nodes prevail.

namespace pelmik {

/// Above the Bessel ellipsoid, whichever user ellipsoid is in force.
double GeoidB(double lat, double lon);

/// Above the WGS84 ellipsoid.
double GeoidW(double lat, double lon);

} // namespace pelmik

#pragma once

#include <cmath>
#include <numbers>

namespace pelmik {

inline constexpr double d2r = std::numbers::pi / 180;
inline constexpr double kSecondsPerDegree = 3600;

/// Degrees, north and east positive.
struct LatLon {
    double lat = 0;
    double lon = 0;
};

/// A position with its height in metres, or a shift of one.
struct Geodetic {
    double lat = 0;
    double lon = 0;
    double h = 0;

    bool operator==(const Geodetic&) const = default;

    friend Geodetic operator+(const Geodetic& a, const Geodetic& b) {
        return {a.lat + b.lat, a.lon + b.lon, a.h + b.h};
    }
    friend Geodetic operator-(const Geodetic& a, const Geodetic& b) {
        return {a.lat - b.lat, a.lon - b.lon, a.h - b.h};
    }
};

/// Metres from the Earth's centre: X towards longitude 0, Y towards 90° E, Z towards the north.
struct Cartesian {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

/// Metres on a projection's grid, the surveyor's way round: X north, Y east.
struct GridPoint {
    double X = 0;
    double Y = 0;
};

/// How far `lon` lies east of `from`, within ±180°: 260° and -100° are one meridian.
inline double longitudeDifference(double lon, double from) {
    const double difference = lon - from;
    return std::abs(difference) <= 180 ? difference : std::remainder(difference, 360);
}

} // namespace pelmik

#pragma once

/// The angle notations: decimal degrees, degrees-minutes-seconds, and the packed ddd.mmss in which
/// 37° 30' 15" is typed as 37.3015.

#include <string>

namespace pelmik {

enum class AngleForm {
    Degrees = 1, ///< 128.426667
    Blanks = 2,  ///< 128 25 36.1253
    Hyphens = 3, ///< 128-25-36.1253
    Packed = 4,  ///< 128.25361253
};

struct DMS {
    /// Whole degrees, with the sign of the angle. A double holds any angle that was typed, and
    /// keeps the minus of one between -1° and 0° as a negative zero.
    double d = 0;
    int m = 0;
    double s = 0;
};

/// Splits non-negative degrees. Seconds above 59.99999 count as the next minute.
DMS Deg2DMS(double deg);
DMS SgnDeg2DMS(double deg);

/// Non-negative ddd.mmss to degrees, to a millionth of a second. Minutes and seconds of 60 and
/// more count as they stand.
double DMS2Deg(double v);
double SgnDMS2Deg(double v);

/// Signed degrees to ddd.mmss.
double Deg2Pack(double deg);

/// An angle's parts as right-aligned texts. The seconds have four decimals and never read 60.
struct DMSText {
    std::string degrees;
    std::string minutes;
    std::string seconds;
};
DMSText dmsText(double deg, int degreeColumns);

/// The 19 columns of an angle in a report; empty for a code that is no AngleForm.
std::string FmtAngle(double deg, AngleForm fmt);

} // namespace pelmik

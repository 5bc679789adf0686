/*
 * Converts angles between decimal degrees, degree-minute-second parts and the packed notation, and
 * lays them out as text. Deg2DMS does the splitting and expects input that is not negative, so the
 * signed functions pass it the absolute value and put the sign back afterwards. Deg2DMS and
 * DMS2Deg convert their result back as a check; a mismatch shows a message, but the result is
 * still returned.
 */
#include "geodesy/PelmikSub/Angles.h"

#include <algorithm>
#include <cmath>

#include "geodesy/Declare/Host.h"
#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/Text.h"

namespace pelmik {
namespace {

// The step goes away from zero and looks at the sign bit, so a degree of -0.0 with 59' becomes -1°
// 0', where adding 1 would give +1°.
void advanceToNextMinute(DMS& angle) {
    angle.s = 0;
    if (++angle.m >= 60) {
        angle.m = 0;
        angle.d = std::copysign(std::abs(angle.d) + 1, angle.d);
    }
}

/// Whole degrees come off first, so that a large angle's rounding does not count as an error.
bool differ(double deg, const DMS& angle, double tolerance) {
    // Written as a negated "within tolerance" so that NaN, for which comparisons are false, counts
    // as a difference.
    return !(std::abs(deg - angle.d - (angle.m / 60.0 + angle.s / 3600)) <= tolerance);
}

void reportFailedSelfCheck(const std::string& conversion) {
    showMessage(concat(conversion, " 로 환산할때 에러가 있습니다.", CrLf,
                       "이 내용을 개발자(Pelmik project)에게 알려 주십시오."));
}

std::string withLeadingZero(std::string text) {
    if (text.front() == ' ')
        text.front() = '0';
    return text;
}

} // namespace

DMS Deg2DMS(double deg) {
    DMS angle;
    if (std::isfinite(deg)) {
        angle.d = std::floor(deg);
        angle.m = static_cast<int>((deg - angle.d) * 60);
        // On a whole minute, rounding can leave the seconds a hair below zero.
        angle.s = std::max((deg - angle.d - angle.m / 60.0) * 3600, 0.0);
        // 37.3 leaves 17.9999... minutes, cut to 17' with 59.9999999" over; the carry makes it 37°
        // 18' 0".
        if (angle.s > 59.99999)
            advanceToNextMinute(angle);
    }
    if (differ(deg, angle, 1e-8)) {
        reportFailedSelfCheck(concat("각도 ", FmtNum(deg, 4, 10), "을 도분초", generalText(angle.d),
                                     "-", std::to_string(angle.m), "-", generalText(angle.s)));
    }
    return angle;
}

DMS SgnDeg2DMS(double deg) {
    DMS angle = Deg2DMS(std::abs(deg));
    if (deg < 0)
        angle.d = -angle.d;
    return angle;
}

double DMS2Deg(double v) {
    // Cut from the decimal text: in binary 37.3 is 37.2999..., which would be 29' 99.99".
    const std::string t = FmtNum(v, 4, 10);
    // 37.3015 prints as "37.3015000000" after two blanks: minutes "30", seconds "15000000", a
    // millionth of a second to the last digit, so 37 + 30/60 + 15/3600 = 37.50417.
    const auto digits = [&t](std::size_t start, std::size_t count) {
        return lenientNumber(std::string_view(t).substr(start, count)).value_or(0);
    };
    const std::size_t point = t.find('.');
    const double deg =
        digits(point + 1, 2) / 60 + digits(0, point) + digits(point + 3, 8) / 1000000 / 3600;
    if (differ(deg, Deg2DMS(deg), 1e-9))
        reportFailedSelfCheck(concat("도분초", t, "를  각도 ", FmtNum(deg, 4, 10)));
    return deg;
}

double SgnDMS2Deg(double v) {
    return v < 0 ? -DMS2Deg(-v) : DMS2Deg(v);
}

double Deg2Pack(double deg) {
    const auto [d, m, s] = Deg2DMS(std::abs(deg));
    const double packed = m / 100.0 + d + s / 10000;
    return deg < 0 ? -packed : packed;
}

DMSText dmsText(double deg, int degreeColumns) {
    DMS angle = SgnDeg2DMS(deg);
    std::string seconds = FmtNum(angle.s, 2, 4);
    // Deg2DMS carries only above 59.99999, so 59.99996 arrives here intact and would round to
    // 60.0000.
    if (seconds == "60.0000") {
        advanceToNextMinute(angle);
        seconds = FmtNum(angle.s, 2, 4);
    }
    // FmtNum drops the minus of a zero, so the sign is written separately to keep -0° 30'
    // negative.
    const std::string degrees =
        concat(std::signbit(angle.d) ? "-" : "", FmtNum(std::abs(angle.d), 1, 0));
    return {rightAligned(degrees, degreeColumns), FmtNum(angle.m, 2, 0), seconds};
}

std::string FmtAngle(double deg, AngleForm fmt) {
    switch (fmt) {
    case AngleForm::Degrees:
        return FmtNum(deg, 8, 10);
    case AngleForm::Packed:
        return FmtNum(Deg2Pack(deg), 8, 10);
    case AngleForm::Blanks:
    case AngleForm::Hyphens: {
        const auto [degrees, minutes, seconds] = dmsText(deg, 8);
        const char* gap = fmt == AngleForm::Blanks ? " " : "-";
        return concat(degrees, gap, withLeadingZero(minutes), gap, withLeadingZero(seconds));
    }
    }
    return {};
}

} // namespace pelmik

/*
 * Checks the conversions between decimal degrees, packed angles (D.MMSS, further digits being
 * decimals of the second) and fixed-width texts. The functions under test are not handed a host,
 * so a RecordingHost is set up before the first call of each test and collects whatever messages
 * they show.
 */
#include "geodesy/PelmikSub/Angles.h"

#include <cmath>

#include "tests/support/RecordingHost.h"

namespace pelmik {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Takes magnitudes: a minus on d would not reach m and s, so callers negate the whole result.
constexpr double degrees(double d, double m, double s) {
    return d + m / 60 + s / 3600;
}

TEST(Angles, PackedInputIsReadDigitByDigit) {
    RecordingHost host;
    // Minutes and seconds may exceed 59 and carry: 37.7 is 37° 70′, hence 38° 10′, and 77.2984″
    // after 35′ become 36′ 17.2984″.
    const std::pair<double, double> cases[] = {
        {37.3, 37.5},
        {126.32293454, degrees(126, 32, 29.3454)},
        {-0.3015, -degrees(0, 30, 15)},
        {37.7, degrees(38, 10, 0)},
        {37.35772984, degrees(37, 36, 17.2984)},
        {12345.3, 12345.5},
    };
    for (const auto& [packed, deg] : cases)
        EXPECT_NEAR(SgnDMS2Deg(packed), deg, 1e-13) << packed;
}

TEST(Angles, EveryWholeMinuteSurvivesPacking) {
    RecordingHost host;
    for (int minutes = -180 * 60; minutes <= 180 * 60; minutes += 7) {
        // Division and remainder both truncate toward zero, so the parts share the sign: -10793
        // gives -179 and -53, packed as -179.53.
        const int d = minutes / 60;
        ASSERT_NEAR(Deg2Pack(minutes / 60.0), d + minutes % 60 / 100.0, 1e-12);
    }
}

TEST(Angles, TextsKeepTheSignAndNeverShowSixtySeconds) {
    RecordingHost host;
    // A sign must survive whole degrees of 0, as in -0.5. Rounding to four decimals comes before
    // the split: 59.99996″ carries into the next minute, while 59.99994″ stays 59.9999.
    const struct {
        double deg;
        AngleForm form;
        const char* text;
    } cases[] = {
        {-37.5, AngleForm::Degrees, "     -37.5000000000"},
        {-37.5, AngleForm::Blanks, "     -37 30 00.0000"},
        {-37.5, AngleForm::Packed, "     -37.3000000000"},
        {degrees(128, 5, 5.25), AngleForm::Hyphens, "     128-05-05.2500"},
        {-0.5, AngleForm::Hyphens, "      -0-30-00.0000"},
        {degrees(37, 14, 59.99996), AngleForm::Hyphens, "      37-15-00.0000"},
        {-degrees(0, 59, 59.99996), AngleForm::Blanks, "      -1 00 00.0000"},
        {degrees(37, 59, 59.99994), AngleForm::Hyphens, "      37-59-59.9999"},
        {37.5, AngleForm{5}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FmtAngle(c.deg, c.form), c.text);
}

TEST(Angles, TheSelfCheckInformsAndTheResultStands) {
    RecordingHost host;
    // The input lies 0.000008″ short of 37° 01′. The message is shown, yet the computed angle is
    // returned unchanged.
    EXPECT_NEAR(DMS2Deg(37.0059999992), degrees(37, 0, 59.999992), 1e-13);
    EXPECT_THAT(host.takeMessages(),
                ElementsAre(StartsWith("도분초  37.0059999992를  각도   37.0166666644"
                                       " 로 환산할때 에러가 있습니다.\r\n")));
}

TEST(Angles, AbsurdValuesStayAbsurdButFinite) {
    RecordingHost host;
    EXPECT_EQ(SgnDMS2Deg(-1e300), -1e300);
    EXPECT_EQ(Deg2Pack(1e300), 1e300);
    // 1e300 has 301 digits before the point, so the text has to outgrow its usual width.
    EXPECT_GT(FmtAngle(1e300, AngleForm::Hyphens).size(), 300u);
    EXPECT_EQ(Deg2Pack(NAN), 0);
    EXPECT_THAT(host.takeMessages(), ElementsAre(StartsWith("각도 ")));
}

} // namespace
} // namespace pelmik

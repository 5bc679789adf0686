/*
 * Pins down the small helpers for numbers, text columns, input lines, file names and plane
 * geometry. Most cases are tables of inputs and expected outputs, including the odd results that
 * callers may depend on, such as slightly inexact angle and logarithm factors. Reading is split
 * between a lenient reader, which also serves the text form of FmtNum, and a strict one that
 * refuses anything but a whole number. LineBuffer alone carries state from call to call: a line
 * must be read before its fields can be taken.
 */
#include <cfloat>
#include <cmath>
#include <filesystem>

#include "geodesy/Declare/LineBuffer.h"
#include "geodesy/genSub/FileNames.h"
#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/PlaneGeometry.h"
#include "geodesy/genSub/Text.h"
#include "tests/support/RecordingHost.h"

namespace pelmik {
namespace {

using namespace std::string_view_literals;

// The width is intDigits, plus decDigits and the point if there are decimals, and a minus uses one
// of the integer columns. A number that needs more room widens the text. 0.125 is an exact half
// and goes to the even 0.12, while the double nearest 1.005 lies below the half and gives 1.00.
TEST(Numbers, FillTheirColumnsAndAreNeverCut) {
    const struct {
        double value;
        int intDigits, decDigits;
        const char* text;
    } cases[] = {
        {0.5, 4, 2, "   0.50"},    {-0.5, 4, 2, "  -0.50"},     {-1.5, 3, 1, " -1.5"},
        {5, 2, 0, " 5"},           {12345.6, 4, 2, "12345.60"}, {-1234, 4, 2, "-1234.00"},
        {-0.004, 4, 2, "   0.00"}, {9.996, 2, 2, "10.00"},      {0.125, 1, 2, "0.12"},
        {1.005, 1, 2, "1.00"},     {NAN, 2, 1, " 0.0"},         {-INFINITY, 2, 1, " 0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FmtNum(c.value, c.intDigits, c.decDigits), c.text);
    // A minus, 309 integer digits, the point and 10 decimals make 321.
    EXPECT_EQ(FmtNum(-DBL_MAX, 4, 10).size(), 321u);
    EXPECT_EQ(FmtNum("12.5abc", 3, 1), " 12.5");
    EXPECT_EQ(FmtNum("1e999", 3, 1), "  0.0");
}

// Blanks and tabs vanish before reading, so "1 2\t3.5" is 123.5. An exponent without digits is
// ignored, d serves as e, and text without a numeric start counts as 0.
TEST(Numbers, LenientReadingTakesTheLongestNumericStart) {
    const std::pair<const char*, double> cases[] = {
        {"1 2\t3.5", 123.5}, {"12,5", 12},   {"-.5", -0.5}, {"+7.", 7},
        {"3.2E2", 320},      {"1d-2", 0.01}, {"1e", 1},     {"2e+x", 2},
        {"1.2.3", 1.2},      {"3*", 3},      {"", 0},       {"-", 0},
        {".e5", 0},          {"nan", 0},     {"inf", 0},    {"&H10", 0},
        {"0x10", 0},         {"1e-999", 0},  {"0e999", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(lenientNumber(text), value) << text;
    EXPECT_EQ(lenientNumber("0." + std::string(400, '0') + "1"), 0);
    // Overflow gives no value at all, which sets it apart from a true 0; underflow is simply 0.
    // The second text is about 1e395 even after its exponent.
    for (const std::string& text : {std::string("-1e999"), std::string(400, '9') + "e-5"})
        EXPECT_EQ(lenientNumber(text), std::nullopt) << text;
}

TEST(Numbers, StrictReadingWantsOneWholeNumber) {
    EXPECT_EQ(strictNumber("  -.25E+1 "), -2.5);
    // "1 2" and "12abc" have a lenient value but are refused here; blanks are accepted around the
    // number, not inside it.
    for (const char* text : {"", " ", "1 2", "12abc", "1e", "nan", "inf", "1e999"})
        EXPECT_EQ(strictNumber(text), std::nullopt) << text;
}

TEST(Numbers, GeneralTextIsShortAndReadsBack) {
    EXPECT_EQ(generalText(6377397.155), "6377397.155");
    EXPECT_EQ(generalText(0.1 + 0.2), "0.3");
    EXPECT_EQ(generalText(500000.0), "500000");
    EXPECT_EQ(generalText(-0.0), "0");
    EXPECT_EQ(generalText(0.00001), "1E-05");
    // Rounded to 15 digits, DBL_MAX would become 1.79769313486232E+308, which is too large to read
    // back.
    EXPECT_TRUE(strictNumber(generalText(DBL_MAX)));
    // A float must be written with its own precision: widened to double, 0.1f would show as
    // 0.100000001490116.
    EXPECT_EQ(generalText(0.1f), "0.1");
    EXPECT_EQ(generalText(126.541664f), "126.541664");
}

TEST(Numbers, WholeNumbersRoundHalvesToEvenAndSaturate) {
    const std::pair<double, int> cases[] = {{2.5, 2},      {3.5, 4},        {-2.6, -3},
                                            {1e30, 32767}, {-1e30, -32768}, {NAN, 0}};
    for (const auto& [value, whole] : cases)
        EXPECT_EQ(toInt16(value), whole);
}

TEST(Text, ASyllableTakesTwoColumnsAndIsNeverSplit) {
    // The count stops at the NUL: two syllables of two columns and four single characters make 8.
    // The sv suffix is needed to carry the text past the NUL at all.
    EXPECT_EQ(AnsiLen("인천No-3\0rest"sv), 8);
    // A third syllable would need column 6 of 5, so it is left out whole and a blank fills the
    // gap; CutOnly omits that blank.
    EXPECT_EQ(PadStr("가나다", 5, Align::Left), "가나 ");
    EXPECT_EQ(PadStr("가a", 5, Align::Right), "  가a");
    EXPECT_EQ(PadStr("가나다", 5, Align::CutOnly), "가나");
    EXPECT_EQ(PadStr("abc", 0, Align::Left), "");
    EXPECT_EQ(Spaces(-3), "");
}

TEST(LineBuffer, SplitsAtRunsOfSeparators) {
    // Fields count from 1. Blanks, tabs, commas and the NUL all separate, and a run of them makes
    // no empty field, so -1e39 is field 5.
    LineBuffer input("  WGS  인천No-3,, 37.5\t1e999\0-1e39, \n\n7 para x"sv);
    ASSERT_TRUE(input.readLine());
    input.SplitFields(10);
    EXPECT_EQ(input.FldStr(2), "인천No-3");
    EXPECT_EQ(input.FldDbl(3), 37.5);
    EXPECT_EQ(input.FldDbl(4), 0);
    // -1e39 fits a double but not a float, hence the infinity, whereas the unreadable 1e999 above
    // gives 0.
    EXPECT_EQ(input.FldSng(5), -INFINITY);
    EXPECT_EQ(input.FldStr(6), "");

    ASSERT_TRUE(input.readLine());
    EXPECT_EQ(input.JoinFields(1, 2), "");
    ASSERT_TRUE(input.readLine());
    input.unreadLine();
    ASSERT_TRUE(input.readLine());
    EXPECT_EQ(input.JoinFields(1, 2), "7 para ");
    // SplitFields has not been called for this line, and field 3 reads empty although the third
    // word is x.
    EXPECT_EQ(input.FldStr(3), "");
    EXPECT_FALSE(input.readLine());
}

// The extension starts after the last dot of the last path component, and a backslash is an
// ordinary character here. A name without a folder has the title "*".
TEST(FileNames, ADotInAFolderIsNoExtension) {
    const struct {
        const char *path, *extension, *stripped, *title;
    } cases[] = {
        {"/data/Test.v2.DAT", "DAT", "/data/Test.v2", "Test.v2"},
        {"/my.dir/file", "", "/my.dir/file", "file"},
        {"/data/a\\b.dat", "dat", "/data/a\\b", "a\\b"},
        {"test.dat", "dat", "test", "*"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExt(c.path), c.extension);
        EXPECT_EQ(StripExt(c.path), c.stripped);
        EXPECT_EQ(FileTitle(c.path), c.title);
    }
    EXPECT_EQ(FilePath("/my.dir/file"), "/my.dir/");
    EXPECT_EQ(FilePath("file"), std::filesystem::current_path());
}

TEST(PlaneGeometry, DirectionsRunFromMinus90To270) {
    // The factor from radians to degrees is slightly large and the tolerance pins it: the excess
    // is 4e-7 at 45° and 8e-7 at 90°. At 225° it is again 4e-7, since the added 180 is exact.
    const std::pair<Point, double> cases[] = {{{10, -10}, -45.0000004},
                                              {{-10, -10}, 225.0000004},
                                              {{0, 10}, 90.0000008},
                                              {{0, -10}, -90.0000008},
                                              {{0, 0}, 0}};
    for (const auto& [to, direction] : cases)
        EXPECT_NEAR(DistAngle({0, 0}, to).ang, direction, 5e-8);
    EXPECT_EQ(DistAngle({1, 1}, {4, 5}).dist, 5);
    // Both differences overflow to infinity, and their quotient would be NaN.
    EXPECT_FALSE(std::isnan(DistAngle({DBL_MAX, DBL_MAX}, {-DBL_MAX, -DBL_MAX}).ang));
}

TEST(PlaneGeometry, VerticalAndHorizontalLinesAreNothingSpecial) {
    const Point crossing = LineCross({0, 0}, {10, 10}, {5, 0}, {5, 10}).value();
    EXPECT_DOUBLE_EQ(crossing.x, 5);
    EXPECT_DOUBLE_EQ(crossing.y, 5);
    EXPECT_FALSE(LineCross({0, 0}, {0, 1}, {5, 0}, {5, 10}));

    // The angle runs from the foot to the point: from (5, 4) to (8, 4) is 0°, and below from (4,
    // 2) to (4, -5) is -90°.
    const Polar fromVertical = PerpFoot({5, 0}, {5, 10}, {8, 4});
    EXPECT_DOUBLE_EQ(fromVertical.dist, 3);
    EXPECT_NEAR(fromVertical.ang, 0, 1e-6);
    const Polar fromHorizontal = PerpFoot({0, 2}, {10, 2}, {4, -5});
    EXPECT_DOUBLE_EQ(fromHorizontal.dist, 7);
    EXPECT_NEAR(fromHorizontal.ang, -90, 1e-6);
}

TEST(PlaneGeometry, GuardedArithmeticGivesZeroForWhatHasNoValue) {
    EXPECT_NEAR(Log10(100), 1.99999999999483, 1e-14);
    EXPECT_EQ(Log10(0), 0);
    EXPECT_EQ(SafeSqr(-4), 0);
}

TEST(RunShell, ReportsAProgramThatDoesNotStart) {
    RecordingHost host;
    // Stands in for the outcome of the start; the message then shows the command, the error number
    // and the system's text.
    host.startResult = std::make_error_code(std::errc::no_such_file_or_directory);
    RunShell("nowhere");
    EXPECT_THAT(host.takeMessages(),
                testing::ElementsAre(
                    "Shell Program 실행에러\r\nnowhere Err = 2  No such file or directory"));
}

} // namespace
} // namespace pelmik

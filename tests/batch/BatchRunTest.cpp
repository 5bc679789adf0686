/*
 * Runs whole data files and checks the points returned, the report, the detail file and the
 * messages gathered by the host. Successful runs are compared with stored reports or with lines
 * picked from the report. A failing run must return no value, name the file concerned and leave
 * earlier files as they were. takeMessages hands over what has gathered since it was last called,
 * so its place decides which runs a check covers.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/settings/Sample.h"
#include "tests/batch/BatchFixture.h"

namespace pelmik {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using BatchRun = BatchFixture;

/// PROJ's series and ours part by less than a micrometre, but that can turn a sixth decimal.
MATCHER(IsEqualToAMicrometre, "") {
    const std::vector<std::string> words = split(std::get<0>(arg), " ");
    return std::ranges::equal(
        words, split(std::get<1>(arg), " "), [](const auto& a, const auto& b) {
            // A word counts as micrometres when its seventh character from the end is the point,
            // as in "12.345678". The size test comes first to keep that index in range. The
            // tolerance admits one unit in the sixth decimal, with half a unit to spare for binary
            // rounding.
            const bool inMicrometres =
                a.size() == b.size() && b.size() > 7 && b[b.size() - 7] == '.';
            return a == b || (inMicrometres && std::abs(std::stod(a) - std::stod(b)) < 1.5e-6);
        });
}

TEST_F(BatchRun, AFileThatMixesTheKeywordsGivesItsReport) {
    scratch.put("pelmik.cor", kThreeControlPoints);
    run(sourceFile("tests/expected/mixed.dat"));
    EXPECT_THAT(report(), testing::Pointwise(IsEqualToAMicrometre(), expectedLines("mixed.out")));
}

TEST_F(BatchRun, TheSampleGivesItsReportByteForByte) {
    WriteSample(scratch.path("sample.dat"));
    EXPECT_THAT(run(scratch.bytes("sample.dat")), SizeIs(3));
    EXPECT_THAT(report(), testing::ElementsAreArray(expectedLines("sample.out")));
    EXPECT_THAT(detail(), IsEmpty());
}

TEST_F(BatchRun, TheSamplesComplexExampleRunsWithRowsOf61Bytes) {
    const std::string sample = sourceFile("resources/sample.dat");
    // END stops a run, so the example behind the first end line is reached by cutting the text
    // after it. The 5 is the length of "\nend\n".
    const PointTable pts = run(sample.substr(sample.find("\nend\n") + 5));
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("보정하지 않았습니다")));
    ASSERT_THAT(pts, SizeIs(9));
    EXPECT_THAT(report(),
                Contains("    dphi =   0.12000   dlam  =  -0.23000       dh  =   0.76000"));
    EXPECT_THAT(report(), Contains("   원점 X   =  550000.0      원점 Y   =  200000.0"));
    EXPECT_THAT(report(), Contains(" 경도에가산 =   0.000초"));
    EXPECT_THAT(linesWith("From   ", report()), SizeIs(4));

    // The width is counted in code page 949, where a Hangul syllable takes two bytes, so the five
    // syllables of this name fill ten.
    const auto rows = std::ranges::count_if(report(), [](const std::string& line) {
        return line.starts_with("인천부두끝") && cp949(line).size() == 61;
    });
    EXPECT_EQ(rows, 5);
}

TEST_F(BatchRun, AFailureIsToldOnceAndLeavesTheEarlierFiles) {
    const std::string good = "CORRECTION\nWGS a 37 127 0\n";
    scratch.put("pelmik.cor", "c 37 127 1 37 127 1 1");
    run(good);
    // Both files are kept as they stand after the good run. The failures below are measured
    // against this pair, so no successful run may come in between.
    const auto before = std::pair(report(), detail());
    const auto expectFailure = [&](const std::optional<PointTable>& result, const char* file) {
        EXPECT_FALSE(result);
        EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr(file)));
        EXPECT_EQ(std::pair(report(), detail()), before);
    };

    // Each text ends before its keyword has all its lines: 7 PARA takes three and gets two, TM
    // PARA gets none, and UTM PARA takes four and gets three.
    for (const char* cutOff : {"7 para\n1 2 3\n4 5 6\n", "TM PARA\n", "UTM PARA\n1\n2\n3"})
        expectFailure(tryRun(cutOff), "job.dat");
    expectFailure(runBatch(scratch.path("v1.0/job.missing"), folder), "job.missing");
    // The lambda ends the life of fullDisk before the files are read and compared.
    const std::optional<PointTable> onFullDisk = [&] {
        const FullDisk fullDisk(500); // Room for the data file and the empty detail file.
        return tryRun("WGS b 36 128 0\n");
    }();
    expectFailure(onFullDisk, "job.out");

    scratch.block("pelmik.det");
    EXPECT_FALSE(tryRun("WGS b 36 128 0\n"));
    // Checked without expectFailure, which would also compare the detail file, whose place is now
    // blocked.
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("pelmik.det")));
    EXPECT_EQ(report(), before.first);
}

TEST_F(BatchRun, AReportThatIsRefusedItsPlaceLeavesTheDetailFileToo) {
    if (!AsUser::isPossible())
        GTEST_SKIP() << "needs root";
    namespace fs = std::filesystem;
    const std::string data = scratch.put("v1.0/job.dat", "WGS a 37 127 0");
    fs::permissions(scratch.put("v1.0/job.out", "another user's"), fs::perms::all);
    // In a sticky folder a file can be replaced only by its owner, the folder's owner or root. The
    // colleague may therefore write into job.out but not rename another file over it. Root is
    // needed to set this up and then to act as someone else.
    fs::permissions(scratch.path("v1.0"), fs::perms::all | fs::perms::sticky_bit);
    const AsUser colleague(60002, scratch);

    EXPECT_FALSE(runBatch(data, folder));
    // The first failure must not create a detail file, and the second must not replace one that
    // exists.
    EXPECT_FALSE(scratch.has("pelmik.det"));
    scratch.put("pelmik.det", "earlier");
    EXPECT_FALSE(runBatch(data, folder));
    EXPECT_EQ(scratch.bytes("pelmik.det") + ", " + scratch.bytes("v1.0/job.out"),
              "earlier, another user's");
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("job.out"), HasSubstr("job.out")));

    EXPECT_TRUE(runBatch(scratch.put("v1.0/own.dat", "END"), folder));
    // The two entries are the folder v1.0 and pelmik.det. A temporary file left behind by a
    // refused run would be a third.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.folder()), {}), 2) << "a stray copy";
}

TEST_F(BatchRun, AReportNeverReplacesItsDataFileOrTheResultLog) {
    // The report takes the data file's name with the ending .out, so self.out would be overwritten
    // by its own report.
    EXPECT_FALSE(runBatch(scratch.put("self.out", "END"), folder));
    EXPECT_EQ(scratch.bytes("self.out"), "END");
    EXPECT_FALSE(runBatch(scratch.put("Pelmik.dat", "END"), folder));
    EXPECT_FALSE(scratch.has("Pelmik.out"));
    EXPECT_FALSE(runBatch(scratch.put("pelmik.det", "END"), folder));
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("self.out"), HasSubstr("Pelmik.out"),
                                                 HasSubstr("pelmik.det")));
}

TEST_F(BatchRun, PointsBeyondTheLimitAreCounted) {
    // The text holds 1 + 10001 + 1 = 10003 points, three more than are kept. As the last point is
    // dropped, the zone keyword before it opens no second parameter section.
    EXPECT_THAT(
        run("UGS a 37 127 0\n" + repeated("   b 37 127 0\n", 10001) + "zone 2\nUGS c 37 127 0"),
        SizeIs(10000));
    EXPECT_THAT(linesWith("WGS -> GP 변환하는", report()), SizeIs(1));
    EXPECT_THAT(host.takeMessages(), ElementsAre(AllOf(HasSubstr("job.dat"), HasSubstr(" 3개"))));
}

TEST_F(BatchRun, ShowsEachDistinctMessageOnce) {
    run("TM PARA\n0 0\n38 127\n0 0\n1\n" + repeated("WGS a 37 127 0\n", 5));
    EXPECT_THAT(host.takeMessages(),
                ElementsAre(HasSubstr("GPS 좌표"), HasSubstr("직교좌표로 변환할 수 없는")));
}

TEST_F(BatchRun, ANameOutsideTheCodePageIsToldOfAndKeepsItsColumns) {
    run("UGS 점é 37 127 0\n");
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("job.out")));
    // The replacement mark is a double-width character, so the name takes four bytes and twelve
    // blanks fill its column of 16.
    EXPECT_THAT(report(),
                Contains("점？            37-00-00.0000     127-00-00.0000       0.0000"));
}

TEST_F(BatchRun, SurvivesAnyContent) {
    // Doubling 1e308 overflows a double, and 1e39 is beyond the range of a float.
    scratch.put("pelmik.cor", "c 1e308 -1e308 1e308 1e308 0 -1e308 1e39\nd 37 127 1 37 127 1 -1\n");
    std::string junk;
    // The largest square is about 4e8 and fits an int. The bytes are the same in every run, so a
    // failure can be repeated.
    for (int i = 0; i < 20000; ++i)
        junk += static_cast<char>(i * i / 7);
    for (const std::string& data :
         {junk, "WGS " + repeated("9", 1 << 20), std::string("zone 1e30\nWGS a 37 127 0"),
          std::string(
              "CO\n1st 1e308 1e308 1e308\nWGS a 1e300 -1e300 1e308\nTM b 1e308 1 1\nDIST a b")}) {
        // Called instead of run, because these texts may fail. What matters is that the run
        // returns, says little and writes no nan or inf.
        tryRun(data);
        EXPECT_LE(host.takeMessages().size(), 5u);
        EXPECT_THAT(linesWith("nan", report()), IsEmpty());
        EXPECT_THAT(linesWith("inf", report()), IsEmpty());
    }
}

} // namespace
} // namespace pelmik

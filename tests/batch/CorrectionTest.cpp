/*
 * Checks the second correction, which is derived from the control points in pelmik.cor. A control
 * point line holds a name, a WGS position, the known local position and a weight; the difference
 * that remains between the two after the transformation is the residual. The tests write such a
 * file, switch the correction on with a keyword and compare the points or the detail file. At a
 * control point the result must be the known position, whatever the other parameters are, and
 * several tests rest on this.
 */
#include <regex>

#include "tests/batch/BatchFixture.h"

namespace pelmik {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Correction = BatchFixture;

// Angles in the data are written as degrees, minutes and seconds run together, so the known
// latitude 37-16-20.51 appears there as 37.162051.
void expectSuwonsKnownPosition(const PointRec& p) {
    EXPECT_NEAR(p.bPhi, 37 + 16 / 60.0 + 20.51 / 3600, 1e-9);
    EXPECT_NEAR(p.bLam, 127 + 3 / 60.0 + 22.82 / 3600, 1e-9);
    EXPECT_NEAR(p.bH, 64.1, 1e-3);
}

TEST_F(Correction, GivesItsDetailFileByteForByte) {
    scratch.put("pelmik.cor", kThreeControlPoints);
    run("1st 0.12 -0.23 0.76\nCORRECTION\nWGS 측점1 36.3 128 100");
    EXPECT_THAT(detail(), testing::ElementsAreArray(expectedLines("three-control-points.det")));
    EXPECT_THAT(report(), Contains("기존점에 의한 2차 보정 - 보정함"));
}

TEST_F(Correction, WritesItsAnglesInTheChosenForm) {
    scratch.put("pelmik.cor", kThreeControlPoints);
    // The points are loaded with the parameter section, or later without one.
    for (const std::string before : {"", "WGS a 37 127 0\n"}) {
        run(before +
            "OUTPUT ddd mm ss.ss\n1st 0.12 -0.23 0.76\nCORRECTION\nWGS 측점1 36.3 128 100");
        std::vector<std::string> expected = expectedLines("three-control-points.det");
        for (std::string& line : expected)
            line = std::regex_replace(line, std::regex(R"((\d)-(\d\d)-)"), "$1 $2 ");
        EXPECT_THAT(detail(), testing::ElementsAreArray(expected));
    }
}

TEST_F(Correction, AtAControlPointIsItsResidual) {
    // The neighbour is 3 m away and disagrees by a second.
    scratch.put("pelmik.cor", std::string(kThreeControlPoints) +
                                  "\nnear 37.16311 127.0315 88 37.162161 127.032382 60 1");
    const PointTable pts =
        run("CORRECTION\nWGS same 37.1631 127.0315 88.5\n"
            "INPUT deg\nWGS beside 37.275277777778 127.054166666667 88.5");
    expectSuwonsKnownPosition(pts[0]);
    expectSuwonsKnownPosition(pts[1]);
}

TEST_F(Correction, IsTakenOffOnTheWayToWgs) {
    scratch.put("pelmik.cor", kThreeControlPoints);
    const PointRec p = run("CORRECTION\nUGS a 37.162051 127.032282 64.1").front();
    // The way back starts from the known local position and must end at the WGS position of the
    // same control point. 5e-8 of a degree is about 5 mm on the ground.
    EXPECT_NEAR(p.wPhi, 37 + 16 / 60.0 + 31.0 / 3600, 5e-8);
    EXPECT_NEAR(p.wLam, 127 + 3 / 60.0 + 15.0 / 3600, 5e-8);
    EXPECT_NEAR(p.wH, 88.5, 5e-3);
}

TEST_F(Correction, NeverUsesResidualsOfOtherParameters) {
    scratch.put("pelmik.cor", kThreeControlPoints);
    const std::string point = "\nWGS a 37.1631 127.0315 88.5\n";
    // A new first correction changes the residuals but not the section, so the second case loads
    // twice in one section. In the third, 7 PARA opens a section and the points are loaded again
    // once the correction is back on. Switching off and on alone, as in the fourth, loads nothing
    // new. Residuals kept from before a change would move the last point off the known position.
    const struct {
        std::string data;
        std::size_t sections, loads;
    } cases[] = {
        {point + "CORRECTION" + point, 1, 1},
        {"CO" + point + "1st .2 .2 1" + point, 1, 2},
        {"CO" + point + "NO\n7 para\n140 -500 -680\n0\n0" + point + "CO" + point, 2, 2},
        {"CO" + point + "NO" + point + "CO" + point, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        expectSuwonsKnownPosition(run(c.data).back());
        EXPECT_THAT(linesWith("WGS -> GP 변환하는", report()), SizeIs(c.sections));
        EXPECT_THAT(linesWith("상세한 보정치 자료", detail()), SizeIs(c.loads));
    }
}

TEST_F(Correction, WorksWestOfGreenwich) {
    scratch.put("pelmik.cor", "c 35 -100 0 35.0001 -100.0001 0 1");
    const PointRec p = run("CORRECTION\nWGS a 35 -100 0").front();
    // Longitudes are kept eastward, so 100 degrees west is 260. The known position lies one second
    // further west.
    EXPECT_NEAR(p.bLam, 260 - 1 / 3600.0, 1e-9);
    EXPECT_EQ(p.corH, 0);
}

TEST_F(Correction, WithoutUsablePointsIsZeroAndSaysSo) {
    const double plain = run("WGS a 37 127 0").front().tmX;
    // The case without a file must come first, since the others leave one in the folder. The last
    // line has six numbers and no weight.
    for (const char* points :
         {static_cast<const char*>(nullptr), "* none\n", "c 37 127 1 36 126 1\n"}) {
        if (points)
            scratch.put("pelmik.cor", points);
        // Compared exactly, as a correction of zero must not alter the coordinate at all.
        EXPECT_EQ(run("CORRECTION\nWGS a 37 127 0\nzone 2\nWGS b 37 127 0").back().tmX, plain);
        EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("pelmik.cor")));
        EXPECT_THAT(linesWith("보정함", report()), IsEmpty());
    }
}

TEST_F(Correction, PointsOutOutliers) {
    // One point among n that agree lies √n deviations from the mean.
    const struct {
        int good;
        const char *others, *list;
    } cases[] = {
        {8, "bad 37 127 0 37.01 127.01 0 1", nullptr},
        {9, "north 37 127 0 37.01 127 0 1\neast 37 127 0 37 127.0001 0 1",
         " north 위도,  east 경도,  "},
        {11, "bad 37 127 0 37.01 127.01 0 1", " bad 위도,  bad 경도,  "},
    };
    for (const auto& [good, others, list] : cases) {
        scratch.put("pelmik.cor", repeated("good 37 127 0 37 127 0 1\n", good) + others);
        run("CORRECTION\nWGS a 37 127 0");
        EXPECT_EQ(linesWith("도,  ", detail()),
                  list ? std::vector<std::string>{list} : std::vector<std::string>{});
    }
    EXPECT_THAT(
        detail(),
        Contains(
            " 다음 보정점들에서  3.0 배의 표준편차보다 큰 차이가 발견되었습니다. 체크후 다시 실행하십시오"));
}

TEST_F(Correction, PointsBeyondTheLimitAreCounted) {
    scratch.put("pelmik.cor", repeated("c 37 127 0 37 127 0 1\n", 207));
    run("CORRECTION\nWGS a 37 127 0\nzone 2\nWGS b 37 127 0");
    // 207 lines are 7 more than the 200 kept. The zone keyword makes the points load twice, which
    // doubles the weight lines but not the message.
    EXPECT_THAT(host.takeMessages(),
                ElementsAre(AllOf(HasSubstr("pelmik.cor"), HasSubstr(" 7개"))));
    EXPECT_THAT(linesWith("가중치", detail()), SizeIs(2 * 200));
}

} // namespace
} // namespace pelmik

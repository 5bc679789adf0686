/*
 * Checks how keywords, their values and the lines that follow them are understood. Short data
 * texts are run through the fixture, and the result is read from the points, for grids,
 * corrections and blocks, or from the report, for sections, angle forms and distances. Zones are
 * tested directly, without a run. State such as the belt, the input form or an open block carries
 * over from line to line, so the order of the lines in a text is part of each case.
 */
#include "app/batch/Zones.h"
#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/Text.h"
#include "tests/batch/BatchFixture.h"

namespace pelmik {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;
using Keywords = BatchFixture;
using Distances = BatchFixture;

TEST(Zones, FollowTheLongitudeUnlessTheOriginIsFixed) {
    // An origin of {0, 0} leaves the choice to the longitude. The central belt keeps both its
    // borders, so 126 and 128 give belt 2, while 130 stays with belt 3.
    const std::pair<double, Belt> cases[] = {{125.9999, {1, 125}}, {126, {2, 127}},
                                             {128, {2, 127}},      {128.0001, {3, 129}},
                                             {130, {3, 129}},      {130.0001, {4, 131}}};
    for (const auto& [lon, belt] : cases)
        EXPECT_EQ(chkZone(lon, {0, 0}), belt) << lon;
    // Belt 5 is held although 131 would otherwise lead to belt 4.
    EXPECT_EQ(chkZone(131, {5, 127}), (Belt{5, 127}));
    // The two usual UTM meridians, 123 and 129, give way to each other at 126, but 117 is held.
    EXPECT_EQ(chkUZone(125.9999, {2, 129}), (Belt{1, 123}));
    EXPECT_EQ(chkUZone(126, {1, 123}), (Belt{2, 129}));
    EXPECT_EQ(chkUZone(126, {3, 117}), (Belt{3, 117}));
}

TEST_F(Keywords, ChooseTheGrid) {
    // The grid values were computed with PROJ.
    using P = PointRec;
    // Without INPUT deg, 37.3 means 37-30-00. Some expected values recur on purpose:
    // 694710.4686822 is the same place reached from UTM and from WGS, and 408746.7471661 stays the
    // same when UTM PARA names another ellipsoid, because the wutm fields do not follow it.
    const struct {
        const char* data;
        double P::*field;
        double expected;
    } cases[] = {
        {"add 0\nUGS a 37.3 127.18 0", &P::tmY, 226524.4892270},
        {"add 0\ninput DEG\nugs a,37.96,124.63,0", &P::tmY, 167488.1850475},
        {"INPUT deg\nUGS a 35.18 129.08 0", &P::tmY, 207022.9183289},
        {"INPUT deg\nadd 0\nzone 5\nUGS a 33.12 126.27 0", &P::tmX, 8853.2206843},
        {"add 0\nzone 4\nTM a 416011.8114437 277187.6452408 0", &P::bLam, 131.87},
        {"add 0\nTMpara\n6378137 298.257223563\n0 153\n1e7 5e5\n.9996\nTM a 6251925.3603524 334416.3939897",
         &P::bPhi, -33.86},
        {"add 0\nINPUT deg\nTM PARA\n6378137 298.257223563\n0 153\n1e7 5e5\n.9996\nUGS a -33.86 151.21",
         &P::tmY, 334416.3939897},
        {"UGS a 36.06 126 0", &P::utmY, 229953.1276643},
        {"UTM PARA\n6378137 298.257223563\n0 -99\n0 5e5\n.9996\nUGS a 35 -100 0", &P::utmY,
         408746.7471661},
        {"UTM PARA\n6378137 298.257223563\n0 1\n0 5e5\n.9996\nUTM 123\nUTM a 3771926.5015173 694710.4686822",
         &P::bLam, 125.11},
        {"INPUT deg\nWGS84 a 34.07 125.11 0", &P::wutmY, 694710.4686822},
        {"UTM PARA\n6377397 299\n0 -99\n0 5e5\n.9996\nWGS a 35 -100 0", &P::wutmY, 408746.7471661},
        // The belt of the point before stays in force.
        {"add 0\nUGS west 37 125 0\nTM a 500000 200000 0", &P::bLam, 125},
        // Writing the last table, where this point lies west of 126° E, moves no meridian.
        {"WGS edge 37 125.5958 0\nDIST edge edge\nUTM a 4000000 500000 0", &P::bLam, 129},
    };
    // Where a text has several points, the last one is the one under test.
    for (const auto& c : cases)
        EXPECT_NEAR(run(c.data).back().*c.field, c.expected, 1e-5) << c.data;
}

TEST_F(Keywords, EveryKindOfInputLeadsToTheSamePoint) {
    // The first correction is not zero, so the ways back to WGS must also take it off again.
    const std::string setup = "INPUT deg\n1st 0.12 -0.23 0.76\n";
    const PointRec p = run(setup + "WGS a 36.5 127.5 100").front();
    const auto line = [&p](const char* keyword, double north, double east) {
        return concat(keyword, " b ", generalText(north), " ", generalText(east), " ",
                      generalText(p.bH), "\n");
    };
    // The results of the first run become the input of the second. Each line enters the same place
    // by another keyword, with the local height.
    const PointTable pts = run(setup + line("UGS", p.bPhi, p.bLam) + line("TM", p.tmX, p.tmY) +
                               line("UTM", p.utmX, p.utmY));
    ASSERT_THAT(pts, SizeIs(3));
    for (const PointRec& q : pts) {
        // 1e-8 of a degree is about a millimetre on the ground.
        EXPECT_NEAR(q.wPhi, 36.5, 1e-8);
        EXPECT_NEAR(q.wLam, 127.5, 1e-8);
        EXPECT_NEAR(q.wH, 100, 2e-3);
        EXPECT_NEAR(q.tmY, p.tmY, 1e-5);
        EXPECT_NEAR(q.utmX, p.utmX, 1e-5);
        EXPECT_EQ(q.wutmH, q.bH);
    }
}

TEST_F(Keywords, TheFirstCorrectionIsReadWithOrWithoutItsSecondWord) {
    const PointRec plain = run("WGS a 37 127 0").front();
    for (const std::string keyword : {"1st corr", "1st", "1"}) {
        const PointRec p = run(keyword + " .12 -0.23 0.76\nWGS a 37 127 0").front();
        // The difference from the uncorrected point is brought to seconds, the unit in which the
        // keyword takes its first two values.
        EXPECT_NEAR((p.bPhi - plain.bPhi) * 3600, 0.12, 1e-9) << keyword;
        EXPECT_NEAR((p.bLam - plain.bLam) * 3600, -0.23, 1e-9) << keyword;
        EXPECT_NEAR(p.bH - plain.bH, 0.76, 1e-9) << keyword;
    }
}

TEST_F(Keywords, ABlockGoesOnWhileLinesBeginWithThreeBlanks) {
    // Two blanks before c end the block, so d is not read either, although it has three. Tabs do
    // not count as blanks. A line of blanks yields no point but leaves the block open, and a star
    // after the blanks is a name. ENDE ends the run like END. 7para takes the next three lines as
    // its values whatever they hold, so point a and the END are swallowed and b is read.
    const std::pair<const char*, std::string> cases[] = {
        {"", ""},
        {"UGS a 37 127\n   b 37 127\n  c 37 127\n   d 37 127", "ab"},
        {"UGS a 37 127\n\t\t\tb 37 127", "a"},
        {"UGS a 37 127\n   * 37 127\n   \n   b 37 127\nUGS c 37 127", "a*c"},
        {"UTM a 0 0 0\nUGS b 37 127\nENDE\nUGS c 37 127", "b"},
        {"7para\nUGS a 37 127\nEND\n\nUGS b 37 127", "b"},
    };
    for (const auto& [data, expected] : cases) {
        std::string names;
        for (const PointRec& p : run(data))
            names += p.ptName;
        EXPECT_EQ(names, expected) << data;
    }
}

TEST_F(Keywords, OnlySomeCallForANewParameterSection) {
    // The counted line heads a parameter section once. Sections are opened by the point that
    // follows the keyword.
    const std::pair<std::string, std::size_t> cases[] = {
        {"zone 2", 2},  {"add 0", 2},   {"7 para\n1\n2\n3", 2}, {"1st 1 1 1", 1},
        {"NO CORR", 1}, {"UTM 123", 1}, {"OUTPUT deg", 1},      {"INPUT deg", 1}};
    for (const auto& [keyword, sections] : cases) {
        run("UGS a 37 127\n" + keyword + "\nUGS b 37 127");
        EXPECT_THAT(linesWith("WGS -> GP 변환하는", report()), SizeIs(sections)) << keyword;
    }
}

TEST_F(Keywords, ChooseTheAngleFormOfTheReport) {
    // Only the exact word deg gives decimal degrees. With degree the report shows 37.3, the
    // run-together form of 37-30-00.
    const std::pair<std::string, std::string> cases[] = {{"deg", "37.5000000000"},
                                                         {"ddd mm ss.ss", "37 30 00.0000"},
                                                         {"DDD-mm-ssss", "37-30-00.0000"},
                                                         {"degree", "37.3000000000"}};
    for (const auto& [form, text] : cases) {
        run("OUTPUT " + form + "\nUGS a 37.3 127");
        EXPECT_THAT(linesWith("a               " + text, report()), SizeIs(1)) << form;
    }
}

TEST_F(Distances, FindTheFirstPointOfANameInAnyCase) {
    // Aω and AΩ are one name, and the first of them counts: the offsets 3 and -3 give √18 = 4.2426
    // and a direction of -45 degrees. The report shows a name as it was typed after DIST. The
    // later point lies 10 m from Aω.
    run("TM Aω 500000 200000\n   점 500003 199997\n   AΩ 1 1\nDIST aΩ 점\n   x y\n"
        "TM late 500000 200010\nDIST late Aω");
    const std::vector<std::string> lines = report();
    EXPECT_THAT(
        std::vector(lines.end() - 10, lines.end()),
        ElementsAre(
            "", "Distance Calculation", "",
            "From   aΩ           To   점            Direction =     -45-00-00.0014     Distance =      4.2426",
            "거리계산을 위한 점 x이 없습니다.", "거리계산을 위한 점 y이 없습니다.", "",
            "Distance Calculation", "", EndsWith("Distance =     10.0000")));
    EXPECT_THAT(linesWith("late      ", lines), SizeIs(1)) << "the tables are written once";
}

TEST_F(Distances, NeverTakeOneNameForAnother) {
    // Matching without regard to case must keep the two circled digits apart: offsets of 300 and
    // 400 give 500, while a mix-up would give 0.
    run("TM ① 500000 200000\n   ② 500300 200400\nDIST ① ②");
    EXPECT_THAT(report().back(), EndsWith("Distance =    500.0000"));

    // Neither odd byte can be read in the code page, and both would be shown as the same mark. The
    // search must not take the first such point for the second, so it reports that none was found.
    run("TM a 0 0\n   b\xFE 3 4\n   b\xFF 6 8\nDIST a b\xFF");
    EXPECT_EQ(report().back(), "거리계산을 위한 점 b？이 없습니다.");
    EXPECT_THAT(host.takeMessages(), ElementsAre(testing::HasSubstr("949")));
}

TEST_F(Distances, AcrossABeltBorderAreTakenOnTheFirstPointsGrid) {
    // 0.001° along the parallel of 37° N is 89.001 m on Bessel, and the grid adds 0.01 % there.
    run("INPUT deg\nUGS a 37 127.9995\n   b 37 128.0005\nDIST a b\n   b a");
    const std::vector<std::string> lines = linesWith("Distance =", report());
    ASSERT_THAT(lines, SizeIs(2));
    for (const std::string& line : lines)
        EXPECT_NEAR(std::stod(line.substr(line.rfind('=') + 1)), 89.010, 0.002);

    // Jeju has the central belt's meridian, and 50 km more in X.
    run("TM a 100000 200000\nzone 5\nTM b 150300 200400\nDIST a b");
    EXPECT_THAT(report().back(), EndsWith("Distance =    500.0000"));
}

} // namespace
} // namespace pelmik

/*
 * Checks the drawing of points on a square grid, first the choice of its window and then the
 * picture itself. automaticWindow turns a table of points into a start, a side and an interval.
 * PointPlot then draws such a window on a surface that records strokes, circles and texts, and the
 * tests compare their places in millimetres, with y growing downwards. North labels are drawn
 * first, then east labels, then the names of points inside the square and last the footer, so the
 * tests find texts by index.
 */
#include "app/drawing/PointPlot.h"

#include <random>

#include "app/drawing/AutomaticWindow.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/RecordingSurface.h"

namespace pelmik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Points given as north and east: in metres for TM, and as that many seconds for the other kinds.
PointTable survey(const std::vector<GridPoint>& positions) {
    // Each position fills both the TM and the local angle fields, so one table serves either kind
    // of plot.
    PointTable pts;
    for (const auto& [X, Y] : positions) {
        PointRec& p = pts.emplace_back();
        p.ptName = "점";
        p.tmX = X;
        p.tmY = Y;
        p.bPhi = X / 3600;
        p.bLam = Y / 3600;
    }
    return pts;
}

TEST(AutomaticWindow, FitsOneAxisAndCentresTheOther) {
    // A window is the north start, the east start, the side and the interval. In the third case
    // the spread of 60 gives an interval of 20 and, as a point on the edge needs room, a side of
    // 80. The east middle 1052 less half of that is 1012, rounded down to 1000. In the last case a
    // start at 0 ends at 60 and misses 62, while a start at 20 misses 19, so the side grows to 80.
    const std::pair<std::vector<GridPoint>, PlotWin> cases[] = {
        {{{450003, 200004}}, {450000, 200000, 5, 5}},
        {{{0, 1000}, {30, 1000}}, {0, 980, 40, 20}},
        {{{0, 1042}, {60, 1062}}, {0, 1000, 80, 20}},
        {{{1042, 0}, {1062, 61}}, {1000, 0, 100, 50}},
        // Centring alone would lose a point: the start moves,
        {{{450001, 200025}, {450049, 200070}}, {450000, 200020, 60, 20}},
        // and where that is not enough, the square grows.
        {{{1, 19}, {59, 62}}, {0, 0, 80, 20}},
    };
    for (const auto& [positions, window] : cases)
        EXPECT_EQ(automaticWindow(survey(positions), kPlotXY), window) << positions.back().Y;

    // In seconds the centred start is rounded to the nearest interval, not down.
    const auto deg = [](double seconds) { return static_cast<float>(seconds / 3600); };
    // The east middle is 457241. Less half the side it is 457216, and the nearest multiple of 10
    // is 457220; rounding down would give 457210.
    EXPECT_EQ(automaticWindow(survey({{133201, 457236}, {133249, 457246}}), kPlotUGS),
              (PlotWin{deg(133200), deg(457220), deg(50), deg(10)}));
}

TEST(AutomaticWindow, TakesItsIntervalFromTheSpread) {
    using Rows = std::vector<std::pair<double, double>>;
    // The second point lies straight north of the first, so one axis alone sets the interval.
    // Neighbours such as 60000 and 60001 stand on either side of a step.
    for (const auto& [metres, interval] : Rows{{29, 5},
                                               {60, 20},
                                               {300, 50},
                                               {600, 200},
                                               {3000, 500},
                                               {6000, 2000},
                                               {30000, 5000},
                                               {60000, 20000},
                                               {60001, 50000}})
        EXPECT_EQ(automaticWindow(survey({{0, 0}, {metres, 0}}), kPlotXY).Inter, interval);
    for (const auto& [seconds, interval] :
         Rows{{4, 1}, {9, 2}, {19, 5}, {59, 10}, {179, 30}, {599, 120}, {1799, 300}, {1801, 3600}})
        EXPECT_NEAR(automaticWindow(survey({{0, 0}, {seconds, 0}}), kPlotUGS).Inter * 3600,
                    interval, 1e-3);
}

TEST(AutomaticWindow, HoldsEveryPointOfAnySurvey) {
    // The generator has its default seed, so each run tests the same surveys.
    std::mt19937 random;
    std::uniform_real_distribution<double> unit;
    for (int i = 0; i < 2000; ++i) {
        const double size = std::pow(10, 5 * unit(random));
        // Read as seconds, these positions stay between about 27 and 84 degrees north and 111 and
        // 167 degrees east, so the same numbers suit both kinds. The spreads run from 1 to 100000.
        const GridPoint corner{1e5 + 1e5 * unit(random), 4e5 + 1e5 * unit(random)};
        std::vector<GridPoint> positions(10);
        for (GridPoint& p : positions)
            p = {corner.X + size * unit(random), corner.Y + size * unit(random)};
        const PointTable pts = survey(positions);
        for (const PlotKind kind : {kPlotUGS, kPlotXY}) {
            const Square W = squareOf(automaticWindow(pts, kind), kind);
            // Distances are taken from the middle of the square, with a little room for rounding
            // at the edge.
            const double reach = W.Span / 2.0 + 1e-12;
            for (const PointRec& point : pts) {
                // The first value runs east and is held against Yb, the second runs north and is
                // held against Xb.
                const auto [u, v] = plottedPosition(point, kind);
                ASSERT_LE(std::abs(u - W.Yb - W.Span / 2.0), reach);
                ASSERT_LE(std::abs(v - W.Xb - W.Span / 2.0), reach);
            }
        }
    }
}

// Draws one window at a time on a fresh recording, with a fixed time so that the footer can be
// compared as text.
class Plot : public testing::Test {
protected:
    void draw(PlotKind kind, PlotWin window, int plotmode = kOnScreen) {
        surface = {};
        // Must follow the reset, which would otherwise discard the paper size.
        surface.paper = paper;
        cfg.Kind = kind;
        cfg.window(kind) = window;
        PointPlot{cfg, pts, dataFile, QDateTime({2004, 6, 7}, {13, 5, 9})}.plot(plotter, plotmode,
                                                                                surface);
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& text : surface.texts)
            result.push_back(text.s);
        return result;
    }

    RecordingHost host;
    RecordingSurface surface;
    Point paper{210, 297};
    clsplot1 plotter;
    PlotCfgRec cfg;
    std::string dataFile = "/a.dat";
    // A single point, at the north-west corner of the window that starts at 1000 and 2000 with a
    // side of 100.
    PointTable pts = survey({{1100, 2000}});
};

TEST_F(Plot, HasNorthUpALabelledGridAndAFooter) {
    cfg.TextSize = 7;
    draw(kPlotXY, {1000, 2000, 100, 100}, kOnPrinter);
    EXPECT_THAT(texts(), ElementsAre("   1000", "   1100", "   2000", "   2100", "점",
                                     "Pelmik Ver 3.5 Beta(2004.6.7)    by Pelmik project",
                                     "Data File = /a.dat  06-07-2004  13:05:09"));
    // The north-west corner lies a 22nd of the square's 137 mm inside it.
    EXPECT_NEAR(surface.circles.at(0).centre.x, 15 + 1.3 * 137 / 22, 1e-3);
    // The print is enlarged by 1.3 and set in by 15 and 40 mm. As 1.3 * 137 / 22 is 8.1, the point
    // is expected at 23.1 and 48.1 mm.
    EXPECT_NEAR(surface.circles.at(0).centre.y, 40 + 1.3 * 137 / 22, 1e-3);
    EXPECT_NEAR(surface.texts[0].corner.x, 15 + 1.3 * 4.98, 0.01);
    EXPECT_NEAR(surface.texts[1].corner.x, 15 - 1.3 * 1.25, 0.01);
    EXPECT_NEAR(surface.texts[2].corner.y, 40 + 1.3 * 138.25, 0.01);
    // East labels are turned to read along their lines.
    EXPECT_EQ(surface.texts[2].degrees, 90);
    EXPECT_DOUBLE_EQ(surface.texts[4].font.size, 1.3 * 7);
    EXPECT_DOUBLE_EQ(surface.texts[6].font.size, 13);
    EXPECT_EQ(surface.pageControl, "end end ");
}

TEST_F(Plot, ShowsAPointOnTheLinesThatBearItsCoordinates) {
    const auto deg = [](double d, double m, double s) { return d + m / 60 + s / 3600; };
    // Window values are floats, while the points keep their doubles, so the two agree only to a
    // float's precision.
    const auto single = [&deg](double d, double m, double s) {
        return static_cast<float>(deg(d, m, s));
    };
    pts = {{.ptName = "P1",
            .wPhi = deg(35, 10, 21),
            .wLam = deg(129, 3, 25),
            .bPhi = deg(35, 10, 10),
            .bLam = deg(129, 3, 33),
            .tmX = 186005,
            .tmY = 205010,
            .tmSet = {}}};
    // Each square has three intervals. The point lies one north and two east of its corner.
    const struct {
        PlotKind kind;
        PlotWin window;
        std::string north, east;
    } cases[] = {
        {kPlotWGS,
         {single(35, 10, 20), single(129, 3, 23), single(0, 0, 3), single(0, 0, 1)},
         "  35-10-21",
         " 129-03-25"},
        {kPlotUGS,
         {single(35, 10, 8), single(129, 3, 29), single(0, 0, 6), single(0, 0, 2)},
         "  35-10-10",
         " 129-03-33"},
        {kPlotXY, {186000, 205000, 15, 5}, " 186005", " 205010"},
    };
    // The square and its two margins make 1.1 sides on 137 mm, so the side is 124.5 mm. Both x and
    // y come to 0.7167 of it, 89.3 mm.
    const double side = 137 / 1.1; // Millimetres, within margins of a twentieth.
    const double x = (0.05 + 2 / 3.0) * side, y = (1.05 - 1 / 3.0) * side;
    const auto at = [](const std::string& text, double left, double top) {
        return testing::Truly([=](const RecordingSurface::Text& drawn) {
            return drawn.s == text &&
                   std::hypot(drawn.corner.x - left, drawn.corner.y - top) < 1e-3;
        });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.north);
        draw(c.kind, c.window);
        ASSERT_THAT(surface.circles, SizeIs(1));
        EXPECT_NEAR(surface.circles[0].centre.x, x, 1e-3);
        EXPECT_NEAR(surface.circles[0].centre.y, y, 1e-3);
        // Three intervals need four lines each way.
        EXPECT_THAT(surface.strokes, SizeIs(4 + 4 + 2)); // The mark is a plus.
        // The square reaches from 0.05 to 1.05 of the side, so a grid line stands out by 0.03 at
        // either end.
        EXPECT_THAT(surface.strokes, Contains(Stroke{0.02 * side, y, 1.08 * side, y}));
        EXPECT_THAT(surface.strokes, Contains(Stroke{x, 1.08 * side, x, 0.02 * side}));
        // The cell of an upright text begins 4 mm above its line.
        EXPECT_THAT(surface.texts, Contains(at(c.north, -0.01 * side, y - 0.005 * side - 4)));
        EXPECT_THAT(surface.texts, Contains(at(c.east, x - 0.03 * side, 1.11 * side)));
        EXPECT_THAT(surface.texts, Contains(at("P1", x - 0.03 * side, y - 0.02 * side - 4)));
    }
}

TEST_F(Plot, IsReducedOnlyUntilSquareAndFooterFitThePaper) {
    // The side on A4 is the full 1.3 * 137 / 1.1 = 161.9 mm. The last case has a path of 400
    // characters, which may cost some size but must leave at least 110 mm.
    const struct {
        Point paper;
        std::size_t pathLength;
        double leastSide;
    } cases[] = {
        {{197.3, 271.6}, 10, 1.3 * 137 / 1.1 - 1e-3}, // What a printer leaves of A4: not reduced.
        {{297, 210}, 10, 130},
        {{148, 210}, 10, 110},
        {{297, 210}, 400, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper.x);
        paper = c.paper;
        dataFile = std::string(c.pathLength, 'x');
        draw(kPlotXY, {1000, 2000, 100, 100}, kOnPrinter);
        const Stroke& south = surface.strokes.at(0);
        // The window has one interval, so the first two strokes are its south and north edges and
        // lie a whole side apart.
        EXPECT_GE(south.y1 - surface.strokes.at(1).y1, c.leastSide);
        EXPECT_LT(south.x2, paper.x);
        EXPECT_THAT(surface.texts.back().s, testing::EndsWith("13:05:09"));
        EXPECT_LT(surface.texts.back().corner.y + 5, paper.y);
    }
}

TEST_F(Plot, ALongPathDoesNotPushTheTimeOffThePaper) {
    dataFile = std::string(80, 'x');
    draw(kPlotXY, {1000, 2000, 100, 100}, kOnPrinter);
    // A short path shares its line with the time. A long one leaves the time in a text of its own.
    EXPECT_EQ(texts().back(), "06-07-2004  13:05:09");
}

TEST_F(Plot, LabelsThatFillTheirColumnsStayOnTheScreen) {
    // Both numbers have seven characters, the full width of a label, so no padding is left at
    // either end.
    draw(kPlotXY, {4162000, -100000, 100, 100});
    EXPECT_GT(surface.texts.at(1).corner.x, -1e-3);
    EXPECT_LT(surface.texts.at(2).corner.y, 137 + 1e-3);
}

TEST_F(Plot, LabelsWholeSecondsAllOverTheWorld) {
    const auto deg = [](double d, double seconds) {
        return static_cast<float>(d + seconds / 3600);
    };
    for (int second = 10; second < 50; ++second) {
        // The parts of a southern angle are both negative. Near 260 a float moves in steps of
        // about 0.11 seconds, so a label must be rounded to the nearest second, as cutting off
        // could show one too few.
        draw(kPlotUGS, {deg(-33, -second), deg(260, second), deg(0, 3), deg(0, 1)});
        ASSERT_THAT(texts(), SizeIs(4 + 4 + 2)); // The point is far outside.
        // The first text is the southernmost label. The eighth is the easternmost, three seconds
        // from the start.
        EXPECT_EQ(texts()[0], " -33-00-" + std::to_string(second));
        EXPECT_EQ(texts()[7], " 260-00-" + std::to_string(second + 3));
    }
}

TEST_F(Plot, GoesWithoutAGridThatCannotBeDrawn) {
    // An interval of 1 would need a thousand lines each way. The point's name and the two footer
    // texts are still drawn.
    for (const float interval : {0.f, -5.f, 1.f}) {
        draw(kPlotXY, {1000, 2000, 1000, interval});
        EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("격자 없이")));
        EXPECT_THAT(texts(), SizeIs(3));
    }
    // These coordinates are far beyond the range of a float, so even the automatic window has no
    // usable grid.
    pts = survey({{0, 0}, {1e300, -1e300}});
    draw(kPlotXY, automaticWindow(pts, kPlotXY));
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("격자 없이")));
}

TEST_F(Plot, OfNoPointsIsBlank) {
    pts.clear();
    draw(kPlotXY, {1000, 2000, 100, 100});
    EXPECT_THAT(texts(), IsEmpty());
    // Not even the footer is drawn, but the old picture is still erased.
    EXPECT_EQ(surface.pageControl, "erase ");
}

} // namespace
} // namespace pelmik

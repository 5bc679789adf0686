/*
 * Checks the coordinates, pens, paint and messages that clsplot1 hands to a RecordingSurface and a
 * RecordingHost, so no real output is needed. The fixture binds the plotter at full size, where
 * one user unit is one millimetre until pwindow maps the axes anew. Drawing calls add to the
 * surface's lists of strokes, circles, boxes and texts, which the tests compare in millimetres.
 * Pen position, paint and font carry over from call to call, so the order of calls within a test
 * matters.
 */
#include <numbers>

#include "plotter/clsplot1.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/RecordingSurface.h"

namespace pelmik {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Strokes = std::vector<Stroke>;

class Plotter : public testing::Test {
protected:
    Plotter() { plotter.pinitialize(0, 0, 1, 1, kOnScreen, surface); }

    /// User values 0..100 on 100 mm, with y growing upwards.
    void northUp() { plotter.pwindow(0, 0, 100, 100, 0, 100, 100, 0, 0); }

    Strokes takeStrokes() { return std::exchange(surface.strokes, {}); }

    RecordingHost host;
    RecordingSurface surface;
    clsplot1 plotter;
};

TEST_F(Plotter, MapsThroughWindowOriginAndEnlargement) {
    plotter.pinitialize(15, 40, 1.3, 0, kOnPrinter, surface);
    plotter.pwindow(0, 1, 90, 1000, 10, 5, 110, -5, 2);
    // The axis puts 1 to 1000 in logarithm on 90 mm, so 100 is two decades of three, or 60 mm.
    // Enlarged by 1.3 and moved by 15 that is 93 mm, at 56.7 twips each. A value without a
    // logarithm, as in the next line, lands on the start of the axis.
    EXPECT_NEAR(plotter.cx(100), (15 + 1.3 * 60) * 56.7, 1e-3);
    EXPECT_NEAR(plotter.cx(-5), 15 * 56.7, 1e-9);
    // 5 to -5 runs from 10 to 110 mm, so 0 is at 60 mm. The enlargement given as 0 counts as 1.
    EXPECT_NEAR(plotter.cy(0), (40 + 60) * 56.7, 1e-9);
    // Each axis takes a user value and then an offset in millimetres. In x, 30 + 30 = 60 mm is the
    // value 100. User y grows upwards here, so 20 mm are taken from 60, and 40 mm reads back as 2.
    plotter.pmovemmto(10, 30, 0, 20);
    EXPECT_NEAR(plotter.LastX(), 100, 1e-4);
    EXPECT_NEAR(plotter.LastY(), 2, 1e-9);
}

TEST_F(Plotter, AnAxisThatCannotBeMappedKeepsItsScale) {
    // The x axis runs from 10 to 10 and keeps its scale of 1, while y gets 50 / 5 = 10. In the
    // next window the logarithmic y axis begins at 0, so it keeps that 10.
    plotter.pwindow(0, 10, 100, 10, 0, 0, 50, 5, 0);
    EXPECT_EQ(std::pair(plotter.Curxs(), plotter.Curys()), std::pair(1.0, 10.0));
    plotter.pwindow(0, 0, 100, 20, 0, 0, 100, 1000, 1);
    EXPECT_EQ(std::pair(plotter.Curxs(), plotter.Curys()), std::pair(5.0, 10.0));
    EXPECT_EQ(plotter.cy(7), 0);
    plotter.pwindow(3, 0, 1, 1, 3, 0, 1, 1, 4);
    EXPECT_EQ(plotter.cx(7), 0);
    EXPECT_EQ(host.takeMessages(),
              std::vector<std::string>(
                  3, "Error in sub PWINDOW\r\n top or bottom maybe the same check and try again"));
}

TEST_F(Plotter, BeforeItIsBoundOnlyALineFailsSilently) {
    clsplot1 unbound;
    unbound.Clear();
    unbound.pline(0, 0, 1, 1, 1);
    EXPECT_EQ(unbound.LastX(), 0);
    EXPECT_THROW(unbound.ptext("a", 0, 0, 8), std::logic_error);
}

TEST_F(Plotter, ThePenFollowsLinesButNotOneThatIsOutOfReach) {
    plotter.pline(0, 0, 10, 20, 2.5, true);
    // This line is dropped and the pen stays at (10, 20), so the relative move after it ends at
    // (11, 22).
    plotter.pline(0, 0, 1e30, 0, 0);
    plotter.pmoverelto(1, 2);
    plotter.plinerelto(4, 0, 0);
    plotter.plinemmto(1, 2, 3, 4, 3.5);
    EXPECT_EQ(takeStrokes(), (Strokes{{0, 0, 10, 20}, {11, 22, 15, 22}, {15, 22, 3, 7}}));
    EXPECT_THAT(surface.colors, ElementsAre(0x008000, kBlack, kBlack));
    // Halves go to the even number, 2.5 to 2 and 3.5 to 4, and the line of width 0 keeps the width
    // before it.
    EXPECT_THAT(surface.widths, ElementsAre(2, 2, 4));
    plotter.pbox(1, 2, 3, 4, 0);
    EXPECT_EQ(surface.boxes, (Strokes{{1, 2, 3, 4}}));
    EXPECT_EQ(surface.drawWidth, 1);
}

TEST_F(Plotter, DashesLieOnTheirSegmentInEveryOrientation) {
    for (const double sx : {1, -1}) {
        for (const double sy : {1, -1}) {
            plotter.pwindow(0, 0, 1, sx, 0, 0, 1, sy, 0);
            // The segment is 10 mm long in the direction (0.6, 0.8). Dashes begin every 2.5 + 1.5
            // = 4 mm, so the second starts at (12.4, 13.2). A third would run from 8 to 10.5 mm,
            // past the end: it is not drawn, but the pen has moved to its start, at x 14.8.
            plotter.plinedot(10 * sx, 10 * sy, 16 * sx, 18 * sy, 1, 2.5, 1.5);
            EXPECT_EQ(takeStrokes(),
                      (Strokes{{10, 10, 10, 10}, {10, 10, 11.5, 12}, {12.4, 13.2, 13.9, 15.2}}));
            EXPECT_NEAR(plotter.LastX(), 14.8 * sx, 1e-5);
        }
    }
}

TEST_F(Plotter, DrawsCirclesArcsAndDashedArcs) {
    plotter.pcircle(5, 6, 7, 10, 370, 1);
    plotter.pcircle(5, 6, 7, -90, 0, 1);
    ASSERT_THAT(surface.circles, SizeIs(2));
    EXPECT_FALSE(surface.circles[0].arc);
    EXPECT_NEAR(surface.circles[0].radius, 7, 1e-9);
    EXPECT_NEAR(surface.circles[1].arc->start, 1.5 * pi, 1e-9);

    surface.circles.clear();
    plotter.pcircledot(0, 0, 9 / pi, 0, 0, 1, 3, 1); // 18 mm round: four periods and a half.
    ASSERT_THAT(surface.circles, SizeIs(5));
    EXPECT_NEAR(surface.circles[1].arc->start, 2 * pi * 4 / 18, 1e-9);
    // The fifth dash would begin at 16 mm and have only 2 mm left. It begins at 15 instead, so it
    // keeps its 3 mm and ends with the circle.
    EXPECT_NEAR(surface.circles[4].arc->start, 2 * pi * 15 / 18, 1e-9);
    EXPECT_NEAR(surface.circles[4].arc->end, 2 * pi, 1e-9);
}

TEST_F(Plotter, MarksKeepTheirShapeEvenInAWindowOfOneSecond) {
    // The window spans 1/3600 degree on 100 mm. Single precision steps by about 7.6e-6 near 127.1,
    // which is 2.7 mm here, so corners worked out in such user values would be visibly off.
    const double half = 0.5 / 3600;
    plotter.pwindow(0, 127.1 - half, 100, 127.1 + half, 0, 37.1 + half, 100, 37.1 - half, 0);
    const std::pair<int, Strokes> cases[] = {
        {1, {{50, 43, 55, 53}, {55, 53, 45, 53}, {45, 53, 50, 43}}},
        {2,
         {{53.75, 45, 53.75, 55},
          {53.75, 55, 46.25, 55},
          {46.25, 55, 46.25, 45},
          {46.25, 45, 53.75, 45}}},
        {3, {{50, 46, 50, 54}, {46, 50, 54, 50}}},
        {4, {{54, 45, 46, 55}, {46, 45, 54, 55}}},
        {5, {{50, 57, 45, 47}, {45, 47, 55, 47}, {55, 47, 50, 57}}},
        {6, {}},
        {0, {}},
    };
    for (const auto& [type, strokes] : cases) {
        EXPECT_DOUBLE_EQ(plotter.ticmark(127.1, 37.1, 10, type, 2),
                         type == 3 || type == 4 ? 2.8 : 2);
        EXPECT_EQ(takeStrokes(), strokes) << type;
    }
    EXPECT_NEAR(surface.circles.at(0).radius, 5, 1e-9);
}

TEST_F(Plotter, AnArrowHeadIsSixLines) {
    // The first line runs from the tip at (10, 0) to the origin. The second is the base, 6 mm long
    // and leaning by 0.1 radian. The other four fan out from the tip to one and two thirds of each
    // half of the base.
    plotter.parrow(0, 0, 10, 6, 0, 1); // 3 sin 0.1 = 0.2995, 3 cos 0.1 = 2.985
    EXPECT_EQ(takeStrokes(), (Strokes{{10, 0, 0, 0},
                                      {-0.2995, 2.985, 0.2995, -2.985},
                                      {10, 0, -0.1997, 1.99},
                                      {10, 0, -0.0998, 0.995},
                                      {10, 0, 0.0998, -0.995},
                                      {10, 0, 0.1997, -1.99}}));
}

TEST_F(Plotter, RulesLinearAndLogarithmicGrids) {
    plotter.setBlackWhite(true);
    plotter.pgrid(0, 0, 100, 10, 1, 0.5, 0, 1, 90, 1000, 1, 0.5, 1, 0x11, 0x22);
    // Steps of 0.5 give 19 lines between the edges in x. The 11 at whole values come after them
    // and so lie on top. In y, each of the three decades has 28 lines.
    ASSERT_THAT(surface.strokes, SizeIs(19 + 11 + 3 * (1 + 9 + 18)));
    EXPECT_EQ(surface.strokes[0], (Stroke{5, 0, 5, 90}));
    EXPECT_EQ(surface.strokes[29], (Stroke{100, 0, 100, 90}));
    EXPECT_EQ(surface.strokes[30 + 28 + 2], (Stroke{0, 39.0309, 100, 39.0309})); // 30 mm × log 20
    EXPECT_EQ(std::pair(surface.colors[18], surface.widths[18]), std::pair(0x22u, 1));
    EXPECT_EQ(std::pair(surface.colors[19], surface.widths[19]), std::pair(0x11u, 2));
}

TEST_F(Plotter, DegenerateShapesDrawNothing) {
    plotter.plinedot(1, 1, 1, 1, 1, 2, 1);
    plotter.plinedot(0, 0, 9, 9, 1, 0, 0);
    // The segment is 12.7 mm long, so dashes of 1e-30 mm would take some 1e31 steps if they were
    // walked one by one.
    plotter.plinedot(0, 0, 9, 9, 1, 1e-30, 0);
    plotter.pcircledot(0, 0, 0, 0, 0, 1, 1, 1);
    plotter.pcircledot(0, 0, 5, 0, 0, 1, 0, 0);
    plotter.pFillPoly({}, 1);
    plotter.pFillEllipse(0, 0, 0, 0, 1, 1);
    plotter.pFillEllipse(0, 0, 1e300, 0, 1, 1);
    plotter.ptext("far", NAN, 1e300, 8);
    plotter.pgrid(0, 0, 100, 10, 0, 0, 0, 0, 100, 10, -1, 1e-300, 0, 0, 0);
    // User values 0 and 1 differ, so this window is accepted without a message, but with 0 mm
    // between them it shrinks the shapes after it to nothing. It must stay behind the calls that
    // test other causes.
    plotter.pwindow(0, 0, 0, 1, 0, 0, 0, 1, 0);
    plotter.ticmark(0, 0, 4, 0, 1);
    plotter.pFillEllipse(0, 0, 5, 0, 1, 1);
    EXPECT_THAT(surface.strokes, IsEmpty());
    EXPECT_THAT(surface.circles, IsEmpty());
    EXPECT_THAT(surface.texts, IsEmpty());
}

TEST_F(Plotter, FillsLeaveThePaintAsItWas) {
    const Paint before = surface.paint = {.foreColor = kWhite, .drawMode = MixMode::Xor};
    plotter.pFillCircle(5, 5, 2, 0x33);
    EXPECT_EQ(surface.circles.at(0).paint, (Paint{0x33, kWhite, 0x33, true, MixMode::Copy}));
    plotter.pfill(1, 2, 3, 4, 0x44);
    plotter.pFillPoly(std::vector<Point>{{0, 0}, {50, 0}, {0, 50}}, 0x44);
    EXPECT_THAT(surface.colors, testing::Each(0x44));
    EXPECT_LT(surface.strokes.size(), 60u) << "the strokes must widen";
    EXPECT_EQ(surface.paint, before);
    EXPECT_EQ(surface.drawWidth, 1);
}

TEST_F(Plotter, PlacesText) {
    northUp();
    // User y 80 is 20 mm from the top. The corner of level text lies 4 mm above that, at 16, for
    // each of the sizes used here, while ptextR puts it on the point itself.
    plotter.ptext("plain", 10, 80, 8);
    plotter.ChangeFontStyle(2, "true");
    plotter.ptextR("turned", 10, 80, 90, 0, "바탕");
    // Four columns of 2 mm are centred on 30, so the text starts at 26.
    plotter.ptextC("가나", 20, 40, 80, 2);
    plotter.pvtext("가b", 10, 80, 6, 0, 8.5);
    plotter.pvalue(-1.5, 10, 80, 3, 1, 9);
    plotter.pformvalue(-1.5, 10, 80, "000.00", 0);
    const struct {
        const char* s;
        double x, y;
        Font font;
    } expected[] = {
        {"plain", 10, 16, {"굴림체", 8}},
        {"turned", 10, 20, {"바탕", 8}},
        {"가나", 26, 16, {"굴림체", 3, false, true}},
        {"가", 10, 16, {"굴림체", 8, false, true}},
        {"b", 10, 10, {"굴림체", 8, false, true}},
        {" -1.5", 10, 16, {"굴림체", 9, false, true}},
        {"-001.50", 10, 16, {"굴림체", 9, false, true}},
    };
    ASSERT_THAT(surface.texts, SizeIs(std::size(expected)));
    for (auto text = surface.texts.begin(); const auto& [s, x, y, font] : expected) {
        EXPECT_EQ(text->s, s);
        EXPECT_LT(std::hypot(text->corner.x - x, text->corner.y - y), 1e-3) << s;
        // The iterator moves on here, so this check has to stay the last of the round.
        EXPECT_EQ(text++->font, font) << s;
    }
}

TEST_F(Plotter, BlanksABoxBehindTextWhenAsked) {
    surface.paint.backColor = 0x55;
    plotter.pclear(1);
    plotter.pclear(2);
    plotter.ptextC("abc", 0, 20, 20, 8);
    // Three columns of 2 mm are centred on 10. The box is 4 mm high and starts half a millimetre
    // below the text's corner at 16.
    EXPECT_EQ(surface.boxes, (Strokes{{7, 16.5, 13, 20.5}}));
    EXPECT_EQ(surface.paint.drawMode, MixMode::Black);
    plotter.pformvalue(1, 0, 0, "0", 8);
    EXPECT_THAT(surface.colors, ElementsAre(0x55, kWhite));
}

TEST_F(Plotter, UsesColoursOnlyWhenAllowed) {
    surface.paint.foreColor = 0x11;
    plotter.ChangeColor(0x22, 1);
    EXPECT_EQ(surface.paint, Paint{});
    plotter.GetPrinterMode(true);
    plotter.ChangeColor(0x22, 1);
    plotter.pfillMode(7);
    plotter.pfillMode(6);
    EXPECT_EQ(surface.paint, (Paint{.backColor = 0x22, .drawMode = MixMode::Xor}));
    plotter.pfillMode(1);
    EXPECT_EQ(surface.paint.drawMode, MixMode::Copy);
}

TEST_F(Plotter, TurnsPagesOnPaperAndAsksOnTheScreen) {
    const auto turnPages = [this] {
        plotter.Clear();
        plotter.SkipPage1();
        plotter.SkipPage();
        plotter.EndPlot();
        plotter.ChangeOrint(2);
        plotter.ChangeOrint(2);
        return std::exchange(surface.pageControl, {});
    };
    EXPECT_EQ(turnPages(), "erase ");
    EXPECT_EQ(host.takeMessages(), std::vector<std::string>(2, "Preceed to Next Page ? "));
    plotter.pinitialize(0, 0, 1, 1, kOnPrinter, surface);
    EXPECT_EQ(turnPages(), "end page end end ");
    // The two calls of ChangeOrint give one message and start one program on paper, and on the
    // screen they do neither.
    EXPECT_THAT(host.takeMessages(), ElementsAre("change printer orientation at control pannel"));
    EXPECT_THAT(host.started, ElementsAre("control.exe"));
}

} // namespace
} // namespace pelmik

/*
 * Follows the plot settings on their way between the boxes of the plot panel, the record in the
 * workspace and plot.cfg. A test typically changes boxes, applies them with cmdPlot, restarts the
 * program and compares the record with a copy taken before. That shows which actions store a
 * value, which leave it alone, and whether it survives the file unchanged. The last test feeds in
 * damaged files.
 */
#include "tests/window/WindowFixture.h"

namespace pelmik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr const char* kZeros = " 0             0             0             0 ";

class PlotView : public WindowFixture {
protected:
    void showPlot() {
        menu("mnuBatchGo");
        click("cmdShow");
    }

    // The texts are joined without separators, so the blanks that pad each number are compared
    // too.
    std::string windowBoxes() const {
        return text("txtXb") + text("txtYb") + text("txtSpan") + text("txtInter");
    }
    // This is a reference to the live settings. Take a copy before a restart, or the later
    // comparison would set the record against itself.
    PlotCfgRec& PlotCfg() { return workspace().plotSettings.PlotCfg; }
};

TEST_F(PlotView, AlternatesWithTheReportAndKeepsItsPicture) {
    EXPECT_THAT(scratch.lines("plot.cfg"),
                ElementsAre(" 3 ", " 0 ", " 8 ", kZeros, kZeros, kZeros));
    showPlot();
    EXPECT_EQ(control<QPushButton>("cmdShow")->text(), "수치보기");
    EXPECT_FALSE(control("Richtxt")->isVisible() || control("txtXb")->isEnabled());
    EXPECT_EQ(windowBoxes(), " 420000 140000  60000  20000");
    EXPECT_EQ(scratch.lines("plot.cfg")[5], " 420000        140000        60000         20000 ");

    click("cmdPrintMode");
    click("cmdModeCancel");
    // TP-153 at X 454296, Y 196431, with 517.9 pixels to 66 km.
    EXPECT_EQ(control("pctPlot")->grab().toImage().pixelColor(466, 225), Qt::black);

    click("cmdShow");
    EXPECT_EQ(control<QPushButton>("cmdShow")->text(), "그림보기");
    EXPECT_TRUE(control("Richtxt")->isVisible() && !control("frmePcfg")->isVisible());
}

TEST_F(PlotView, StoresAnAutomaticWindowUnderTheKindPlotted) {
    showPlot();
    click("optWGS");
    click("cmdPlot");
    EXPECT_EQ(windowBoxes(), "  37.2000 126.3000   0.3000   0.0500");
    EXPECT_EQ(control<QLabel>("lblX")->text() + control<QLabel>("lblY")->text(),
              "위도(ddd.mmss)경도(ddd.mmss)");
    const PlotCfgRec applied = PlotCfg();

    // Choosing another kind and switching the view twice is not applying, so the restart must
    // bring back the settings from before. The boxes then pad to eight characters instead of nine,
    // as stored numbers do.
    click("optUGS");
    click("cmdShow");
    click("cmdShow");
    exitAndRestart();
    EXPECT_EQ(PlotCfg(), applied);
    EXPECT_EQ(windowBoxes(), " 37.2000126.3000  0.3000  0.0500");
}

TEST_F(PlotView, KeepsAManualWindowToTheLastBit) {
    showPlot();
    click("optUGS");
    click("optManual");
    set({{"txtXb", "37.35"},
         {"txtYb", "126.3229"},
         {"txtSpan", "0.0007"},
         {"txtInter", ".00005"},
         {"txtFontSize", "7.3"}});
    click("cmdPlot");
    const PlotCfgRec applied = PlotCfg();
    // The box holds degrees, minutes and seconds as ddd.mmss, so 126.3229 is 126° 32' 29". The
    // record holds decimal degrees as a float.
    EXPECT_EQ(applied.WinUGS.Yb, static_cast<float>(126 + 32 / 60.0 + 29 / 3600.0));
    // Starting twice sends the numbers through plot.cfg more than once, so that a rounding in the
    // file would show.
    start();
    exitAndRestart();
    EXPECT_EQ(PlotCfg(), applied);
    EXPECT_EQ(text("txtXb") + text("txtYb") + " " + text("txtFontSize"), " 37.3500126.3229 7.3");
    EXPECT_TRUE(isChosen("optUGS") && isChosen("optManual"));
}

TEST_F(PlotView, ApplyTakesTheBoxesAsShownAndExitKeepsWhatIsStored) {
    scratch.put("plot.cfg", "3 1 8  0 0 0 0  0 0 0 0  1000 2000 10 2.5");
    start();
    showPlot();
    set({{"txtSpan", "20"}});
    exitAndRestart();
    // Leaving the program takes the edited span of 20 but keeps the interval at 2.5, although its
    // box shows 2. Only cmdPlot then stores the 2 that is shown.
    EXPECT_EQ(PlotCfg().WinXY, (PlotWin{1000, 2000, 20, 2.5}));
    showPlot();
    EXPECT_EQ(number("txtInter"), 2);
    click("cmdPlot");
    EXPECT_EQ(PlotCfg().WinXY.Inter, 2);
}

TEST_F(PlotView, ABoxWithoutANumberChangesNothing) {
    showPlot();
    click("optManual");
    const PlotCfgRec before = PlotCfg();
    // Nothing, a number with a tail, a value that is no number, and one beyond the range of a
    // float. The valid 5 in txtXb must not be stored alone either.
    for (const char* typed : {"", "12abc", "nan", "1e39"}) {
        set({{"txtXb", "5"}, {"txtInter", typed}});
        click("cmdPlot");
        EXPECT_THAT(host.takeMessages(), SizeIs(1));
        EXPECT_EQ(PlotCfg(), before);
    }
    exitAndRestart();
    EXPECT_EQ(PlotCfg(), before);
}

TEST_F(PlotView, StartsFromAnyPlotCfg) {
    scratch.put("plot.cfg", "1 1 9\n135000,456000,3600,300\n1 2 3 4 5 6 7 1e39");
    start();
    // The second window is kept although the ones around it come out empty; the third holds 1e39,
    // which no float can take.
    EXPECT_EQ(PlotCfg(), (PlotCfgRec{1, 1, 9, {}, {1, 2, 3, 4}, {}}));

    scratch.put("plot.cfg", "1 1 9\n1 2 3 4\nx");
    start();
    // The file breaks off at "x": the first three settings fall back to their defaults, the window
    // already read stays, and the file is written anew with all six lines.
    EXPECT_EQ(PlotCfg(), (PlotCfgRec{3, 0, 8, {1, 2, 3, 4}, {}, {}}));
    EXPECT_THAT(scratch.lines("plot.cfg"), SizeIs(6));

    scratch.put("plot.cfg", "7 0 8 0 0 0 0 0 0 0 0 0 0 0 0");
    start();
    showPlot();
    EXPECT_TRUE(isChosen("optXY"));

    scratch.block("plot.cfg");
    start();
    showPlot();
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("plot.cfg")));
}

} // namespace
} // namespace pelmik

/*
 * Drives the panel that converts a single point, by filling boxes and clicking options and arrows,
 * then reading boxes, messages and files. The fixture opens the panel with one WGS point typed in;
 * the arrows carry it to the second datum, on to TM and UTM, and back again. A step reads the
 * boxes that the step before it filled, so the order of clicks matters, and several tests empty or
 * retype boxes in between to prove that a step writes them anew.
 */
#include <filesystem>

#include "tests/support/ControlPointSample.h"
#include "tests/window/WindowFixture.h"

namespace pelmik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Three steps out and three back, in the order a point travels, so clicking them in turn ends
// where it began.
constexpr const char* kArrows[] = {"cmdW2B",    "cmdGP2TM", "cmdTM2UTM",
                                   "cmdUTM2TM", "cmdTM2GP", "cmdB2W"};

class Panel : public WindowFixture {
protected:
    // The Wdms and Bdms boxes take degrees, minutes and seconds in one number: 37.3 is 37° 30', or
    // 37.5 degrees.
    Panel() {
        menu("mnuOneOpen");
        set({{"txtWdmsPhi", "37.3"}, {"txtWdmsLam", "127"}, {"txtWdmsTH", "50"}});
    }

    /// A control point at the point above, known to lie at 37° 29' 50", 127° 00' 07", 25 m.
    void putControlPoint() { scratch.put("pelmik.cor", "c 37.3 127 50 37.295 127.0007 25 1"); }

    /// Parameters of the user's own, no two alike.
    void typeOwnParameters() {
        // The user's own sets are chosen before the boxes are filled, because a preset fills its
        // boxes and locks some of them. With distinct values, a parameter that lands in the wrong
        // place shifts the results.
        for (const char* option : {"optUser", "optUUser", "OptCorr"})
            click(option);
        // clang-format off
        set({{"txtdX", "131.5"}, {"txtdY", "-489.25"}, {"txtdZ", "-678.75"},
             {"txtOmega", "1.5"}, {"txtPhi", "-2.25"}, {"txtKappa", "0.75"}, {"txtdS", "-4.5"},
             {"txtdPhi", "0.11"}, {"txtdLam", "-0.22"}, {"txtdH", "0.33"},
             {"txta", "6377500"}, {"txtf", "299.5"}, {"txtPhi0", "36"}, {"txtLam0", "127.5"},
             {"txtX0", "600000"}, {"txtY0", "250000"}, {"txtS0", "0.9999"},
             {"txtUa", "6378388"}, {"txtUf", "297"}, {"txtUPhi0", "1"}, {"txtULam0", "128"},
             {"txtUX0", "1000"}, {"txtUY0", "400000"}, {"txtUS0", "0.9998"}});
        // clang-format on
    }

    // The tolerance is absolute and in the unit of the box. For angles 1e-9 degrees is about 0.1
    // mm on the ground; for heights and grid values it is in metres.
    void expectNumbers(std::initializer_list<std::pair<const char*, double>> boxes, double within) {
        for (const auto& [box, expected] : boxes)
            EXPECT_NEAR(number(box), expected, within) << box;
    }

    // Used before a step that has to fill these boxes, so that a value left from an earlier step
    // cannot satisfy the check.
    void empty(std::initializer_list<const char*> boxes) {
        for (const char* box : boxes)
            control<QLineEdit>(box)->clear();
    }

    std::string textsOf(std::initializer_list<const char*> boxes) {
        std::string texts;
        for (const char* box : boxes)
            texts += text(box) + " ";
        return texts;
    }

    // Takes the line edits of the panel in the order findChildren gives them, so two results
    // compare box by box. Options and the combo box are not part of it.
    std::vector<std::string> allBoxes() {
        std::vector<std::string> texts;
        for (const QLineEdit* box : control("frmeOne")->findChildren<QLineEdit*>())
            texts.push_back(textOf(box));
        return texts;
    }
};

TEST_F(Panel, TakesAPointFromWgsToUtmAndBack) {
    click("cmdW2B");
    EXPECT_EQ(text("txtWdegPhi"), "37.5");
    EXPECT_EQ(text("txtWdegTH"), "50");
    // By PROJ: 37.497196002860, 127.002101432365, -42.2647707.
    EXPECT_EQ(text("txtBdegPhi"), "  37.4971960029");
    EXPECT_EQ(text("txtBdegLam"), " 127.0021014324");
    // The same latitude in the other notation: 0.4971960029 degrees is 29.83176', and 0.83176' is
    // 49.9056", which makes 37.29499056.
    EXPECT_EQ(text("txtBdmsPhi"), "  37.2949905610");
    EXPECT_EQ(text("txtBTH"), " -42.26477");
    // The height and the geoid height are rounded to five decimals separately, so their sum may
    // miss the total in the last place.
    EXPECT_NEAR(number("txtBdmsH") + number("txtBGeoid"), -42.26477, 2e-5);
    EXPECT_NEAR(number("txtwH") + number("txtwGeoid"), 50, 2e-5);

    click("cmdGP2TM");
    click("cmdTM2UTM");
    set({{"txtX", ""}, {"txtH", ""}, {"txtBdmsLam", ""}, {"txtWdmsPhi", ""}, {"txtWdmsTH", ""}});
    // The boxes just emptied lie along the way back. The original point can only return if the
    // three steps fill them again from UTM.
    click("cmdUTM2TM");
    click("cmdTM2GP");
    click("cmdB2W");
    EXPECT_NEAR(number("txtWdegPhi"), 37.5, 1e-8);
    EXPECT_NEAR(number("txtWdegLam"), 127, 1e-8);
    EXPECT_NEAR(number("txtWdmsTH"), 50, 1e-3);
}

TEST_F(Panel, PutsEveryParameterToItsOwnUse) {
    // Shift and projections by PROJ; geoid heights and the correction from their formulas.
    scratch.put("pelmik.cor", kThreeControlPoints);
    typeOwnParameters();
    set({{"txtWdmsPhi", "36.2430"}, {"txtWdmsLam", "127.4215"}, {"txtWdmsTH", "81.5"}});
    // Checked after the step from WGS and again after the step back from TM, so both directions
    // must agree on the same point.
    const auto expectUserPoint = [this] {
        expectNumbers({{"txtBdegPhi", 36.4053686578},
                       {"txtBdegLam", 127.7063111594},
                       {"txtBdmsPhi", 36.2419327168},
                       {"txtBdmsLam", 127.4222720174}},
                      1e-9);
        expectNumbers({{"txtBdegH", 56.58674}, {"txtBdmsH", 56.58674}}, 1e-5);
    };
    const auto expectTmPoint = [this] {
        expectNumbers({{"txtX", 644991.65832},
                       {"txtY", 268243.12756},
                       {"txtH", 56.58674},
                       {"txtGeoid", -54.50535},
                       {"txtTH", 2.08139}},
                      1e-4);
    };
    click("cmdW2B");
    expectUserPoint();
    // The total in txtBTH is not the sum of the two heights here: 56.58674 - 54.50734 would be
    // 2.0794. This step leaves the height correction out of that box.
    expectNumbers({{"txtBGeoid", -54.50734},
                   {"txtBTH", -120.86563},
                   {"txtwGeoid", 26.54844},
                   {"txtwH", 54.95156}},
                  1e-5);
    click("cmdGP2TM");
    expectTmPoint();
    // The step to TM also rewrites the two boxes on its left, and now the sum holds: 56.58674 -
    // 54.50535 = 2.08139.
    expectNumbers({{"txtBGeoid", -54.50535}, {"txtBTH", 2.08139}}, 2e-5);
    click("cmdTM2UTM");
    expectNumbers({{"txtUX", 3920269.06521}, {"txtUY", 373660.17845}, {"txtUH", 56.58674}}, 1e-4);

    empty({"txtX", "txtY", "txtH", "txtGeoid", "txtTH"});
    click("cmdUTM2TM");
    expectTmPoint();
    // One latitude and one longitude box are emptied in different notations, so the step has to
    // write both notations.
    empty({"txtBdegPhi", "txtBdmsLam", "txtBdmsH", "txtBGeoid", "txtBTH", "txtGeoid", "txtTH"});
    click("cmdTM2GP");
    expectUserPoint();
    expectTmPoint();
    expectNumbers({{"txtBGeoid", -54.50535}, {"txtBTH", 2.08139}}, 2e-5);
    click("cmdB2W");
    // The way back misses the start slightly: 36.2430 is 36.4083333333 degrees, and the result is
    // about 7e-8 degrees less. The expected numbers are therefore those of the way back, not the
    // typed ones.
    expectNumbers({{"txtWdegPhi", 36.4083332603}, {"txtWdegLam", 127.7041666390}}, 1e-9);
    expectNumbers({{"txtWdegTH", 81.50241}, {"txtwGeoid", -96.39661}, {"txtwH", 177.89902}}, 1e-4);

    set({{"txtWdmsPhi", "36.2430"}, {"txtWdmsLam", "127.4215"}, {"txtWdmsTH", "81.5"}});
    // The start is typed again because the way back has overwritten it. The other shift method
    // without correction must give another result from the same parameter boxes.
    click("optMolod");
    click("OptNoCorr");
    click("cmdW2B");
    expectNumbers({{"txtBdegPhi", 36.4052125621}, {"txtBdegLam", 127.7055243941}}, 1e-9);
    expectNumbers({{"txtBTH", -92.19750}}, 1e-5);
}

TEST_F(Panel, ProjectsWithAndWithoutTheAddedSeconds) {
    // The grid values were computed with PROJ.
    click("optBdeg");
    set({{"txtBdegPhi", "35.18"}, {"txtBdegLam", "129.08"}, {"txtBdegH", "7.5"}});
    click("cmdGP2TM");
    // The degree boxes are the input now, and the others follow: 0.18 degrees is 10.8', and 0.8'
    // is 48", so 35.18 becomes 35.1048.
    EXPECT_EQ(textsOf({"txtBdmsPhi", "txtBdmsLam", "txtBdmsH"}), "35.1048 129.0448 7.5 ");
    EXPECT_FALSE(control("txtBdmsPhi")->isEnabled());
    EXPECT_EQ(text("txtX"), "    187100.54778");
    EXPECT_EQ(text("txtY"), "    207022.91833");

    click("optNotAdd");
    set({{"txtBdegPhi", "36.1"}, {"txtBdegLam", "126"}});
    click("cmdGP2TM");
    click("optUUser");
    click("cmdTM2UTM");
    EXPECT_NEAR(number("txtUX"), 3998810.0918733, 2e-5);
    EXPECT_NEAR(number("txtUY"), 229953.1276643, 2e-5);
}

TEST_F(Panel, ChoosesTheBeltByTheLongitude) {
    // The limits are 126, 128 and 130 degrees. The central belt owns both of its limits, and 130
    // still belongs to the east belt. Each case needs a different belt from the one before it,
    // starting from the central one, so a click that chose nothing would fail.
    const std::pair<const char*, const char*> cases[] = {
        {"125.9999", "optWest"}, {"126", "optCenter"},       {"128.0001", "optEast"},
        {"128", "optCenter"},    {"130.0001", "optEastSea"}, {"130", "optEast"}};
    click("optBdeg");
    for (const auto& [lon, belt] : cases) {
        set({{"txtBdegPhi", "36"}, {"txtBdegLam", lon}});
        click("cmdGP2TM");
        EXPECT_TRUE(isChosen(belt)) << lon;
    }
    // By longitude alone 125 degrees would give the west belt, but a Jeju belt chosen by hand
    // stays. The UTM zone is still picked by longitude, and 125 lies in the zone around 123.
    click("optJeju");
    set({{"txtBdegLam", "125"}});
    click("cmdGP2TM");
    click("cmdTM2UTM");
    EXPECT_TRUE(isChosen("optJeju") && isChosen("optUTM3"));
    // Coming back from UTM the belt is chosen afresh, so the east belt gives way to the west one.
    click("optEast");
    click("cmdUTM2TM");
    EXPECT_TRUE(isChosen("optWest"));
}

TEST_F(Panel, KeepsTheChosenUtmMeridianOnlyAt126East) {
    click("optUser");
    // Nothing may be added to the longitude, as the first two cases need a point exactly on 126
    // degrees.
    click("optNotAdd");
    // With the meridian at 126, a Y of 200000 lies on the border of two UTM zones, and either
    // choice is kept. One metre to the east or west belongs to one zone, which replaces a wrong
    // choice.
    const struct {
        const char *Y, *before, *after;
    } cases[] = {{"200000", "optUTM3", "optUTM3"},
                 {"200000", "optUTM9", "optUTM9"},
                 {"200001", "optUTM3", "optUTM9"},
                 {"199999", "optUTM9", "optUTM3"}};
    for (const auto& [Y, before, after] : cases) {
        set({{"txtLam0", "126"}, {"txtX", "400000"}, {"txtY", Y}});
        click(before);
        click("cmdTM2UTM");
        EXPECT_TRUE(isChosen(after)) << Y << " " << before;
    }
}

TEST_F(Panel, ShowsTheNewPointsHeightsFromTheFirstClick) {
    set({{"txtBdmsPhi", "37"}, {"txtBdmsLam", "127"}, {"txtBdmsH", "10"}});
    click("cmdGP2TM");
    EXPECT_EQ(text("txtGeoid"), "   -63.00000");
    click("cmdTM2UTM");

    set({{"txtBdmsPhi", "35"}, {"txtBdmsLam", "129"}});
    // The geoid height must be that of the point just typed, although this step goes the other
    // way: 10 - 42 = -32.
    click("cmdB2W");
    EXPECT_EQ(text("txtBGeoid") + text("txtBTH"), " -42.00000 -32.00000");
    click("cmdGP2TM");
    // The UTM boxes still hold the first point. Bringing it back must also bring its own -63, not
    // the -42 of the second point, which the click before has put through TM.
    click("cmdUTM2TM");
    EXPECT_EQ(text("txtGeoid") + text("txtTH"), "   -63.00000   -53.00000");

    set({{"txtX", "500000"}, {"txtY", "200000"}, {"txtH", "813"}}); // The origin, at 38° N.
    click("optNotAdd");
    // A grid point typed by hand has no matching geoid height yet, so this click must work it out:
    // 813 - 65 = 748.
    click("cmdTM2UTM");
    EXPECT_EQ(text("txtGeoid") + text("txtTH"), "   -65.00000   748.00000");
}

TEST_F(Panel, AppendsChangedParametersToTheReportAndOtherwiseLeavesIt) {
    click("cmdW2B");
    menu("mnuBatchGo");
    EXPECT_FALSE(isOnShow("frmeOne"));
    const std::string batchReport = scratch.bytes("data/test.out");
    const std::size_t lines = scratch.lines("data/test.out").size();
    menu("mnuOneOpen");
    click("cmdW2B");
    click("cmdB2W");
    EXPECT_TRUE(scratch.bytes("data/test.out").starts_with(batchReport));
    // The first click after the batch run adds one block of 23 lines below the batch report. The
    // second adds none, as the parameters are still the same.
    EXPECT_THAT(scratch.lines("data/test.out"), SizeIs(lines + 23));
    set({{"txtUf", "300"}});
    click("cmdB2W");
    click("optMolod");
    click("optNotAdd");
    click("cmdB2W");
    const std::vector<std::string> report = scratch.lines("data/test.out");
    EXPECT_THAT(std::vector(report.end() - 8, report.end()),
                ElementsAre(" 경도에가산 =   0.000초", "", HasSubstr(" ddd.mmssss "), "", "",
                            HasSubstr(" ddd-mm-ss.ss "), "", ""));
    // One changed box gives one block and two changed options together give one more. With the
    // first that makes three blocks, or 69 lines.
    EXPECT_THAT(scratch.lines("data/test.out"), SizeIs(lines + 3 * 23));
    EXPECT_EQ(scratch.lines("pelmik.cfg")[4], " 1 ");
}

TEST_F(Panel, CorrectsWithItsOwnResidualsAfterABatchRun) {
    putControlPoint();
    click("OptCorr");
    // One batch run corrects and the other does not. Neither may leave its own state behind for
    // the next click on the panel.
    for (const char* data : {"CORRECTION\nWGS a 37 127 0", "WGS a 37 127 0"}) {
        click("cmdW2B");
        scratch.put("data/test.dat", data);
        menu("mnuBatchGo");
        menu("mnuOneOpen");
        click("cmdW2B");
        // The typed point is the control point itself, so the corrected result must be exactly its
        // known position and height.
        EXPECT_EQ(text("txtBdmsPhi") + text("txtBdmsH"), "  37.2950000000  25.00000");
        EXPECT_EQ(text("txtBTH"), " -42.26477") << "the height correction is not in this box";
    }
    const double orthometric = number("txtwH");
    click("cmdB2W");
    EXPECT_NEAR(number("txtWdegTH"), 50, 2e-3);
    // The total less the geoid height is the height before correction, and 25 less that is the
    // correction. The way back moves txtwH by this amount while the total returns to 50.
    EXPECT_NEAR(number("txtwH") - orthometric, 25 - (-42.26477 - number("txtBGeoid")), 2e-3);
    // The single line belongs to the batch point; the clicks on the panel before and after the run
    // have added none.
    EXPECT_THAT(scratch.lines("pelmik.det"), ElementsAre(testing::StartsWith("a      ")));
}

TEST_F(Panel, SaysEachTimeThatItCannotCorrectUntilControlPointsAreSaved) {
    click("OptCorr");
    click("cmdW2B");
    click("cmdW2B");
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("pelmik.cor"), HasSubstr("pelmik.cor")));
    // The second round shows that control points are read again after a save: a set kept from the
    // first round would still give 25.
    for (const char* height : {"25", "26"}) {
        menu("mnuCorrEdit");
        control<QPlainTextEdit>("Richtxt")->clear();
        typeInViewer(concat("c 37.3 127 50 37.295 127.0007 ", height, " 1"));
        click("cmdSave");
        click("cmdW2B");
        EXPECT_EQ(text("txtBdmsH"), concat("  ", height, ".00000"));
    }
}

TEST_F(Panel, StillConvertsWhenItsFilesCannotBeWritten) {
    scratch.block("data/test.out");
    scratch.block("pelmik.det");
    click("cmdW2B");
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("test.out"), HasSubstr("pelmik.det")));
    EXPECT_EQ(text("txtBTH"), " -42.26477");
}

TEST_F(Panel, NeverLetsTheDetailFileReplaceTheDataFile) {
    // Writing to pelmik.det would follow the link and overwrite the user's data, so the click must
    // report the file and leave it alone.
    std::filesystem::create_symlink(scratch.put("data/test.dat", "mine"),
                                    scratch.path("pelmik.det"));
    click("cmdW2B");
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("pelmik.det")));
    EXPECT_EQ(scratch.bytes("data/test.dat"), "mine");
}

TEST_F(Panel, RefusesAnEllipsoidOfZero) {
    for (const char* box : {"txta", "txtf"}) {
        set({{"txta", "6377397"}, {"txtf", "299"}, {box, "abc"}});
        // One of the two values is spoiled at a time. Text without a number is refused just like a
        // zero, and the snapshot proves that no box changes.
        const std::vector<std::string> before = allBoxes();
        for (const char* arrow : kArrows)
            click(arrow);
        EXPECT_THAT(host.takeMessages(),
                    testing::AllOf(SizeIs(6), testing::Each(HasSubstr("편평도"))));
        EXPECT_EQ(allBoxes(), before);
    }
    // These belong to the UTM side, so only the two steps into and out of UTM are tried. txtf
    // still holds the bad text of the last round and is put right first.
    for (const char* box : {"txtUa", "txtUf"}) {
        set({{"txtf", "299"}, {"txtUa", "6377397"}, {"txtUf", "299"}, {box, "0"}});
        const std::vector<std::string> before = allBoxes();
        click("cmdTM2UTM");
        click("cmdUTM2TM");
        EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("편평도"), HasSubstr("편평도")));
        EXPECT_EQ(allBoxes(), before);
    }
}

TEST_F(Panel, ReadsBoxesLenientlyAndStoresWhatReadsBack) {
    set({{"txtdX", "1 00,5"}, {"txtdY", "1E400"}});
    click("cmdW2B");
    const std::vector<std::string> afterFirstClick = allBoxes();
    click("cmdW2B");
    EXPECT_EQ(allBoxes(), afterFirstClick);
    EXPECT_EQ(host.takeMessages(),
              std::vector<std::string>(2, "입력항 1E400 에 오류가 있습니다. 수정후 다시 하십시오"));
    exitAndRestart();
    // Blanks are skipped and the comma ends the number, so "1 00,5" is 100. 1E400 does not fit a
    // double; it is reported at each click, and the value in force before it, -474.99, is what
    // gets stored.
    EXPECT_EQ(text("txtdX") + " " + text("txtdY"), "100 -474.99");
}

TEST_F(Panel, ShowsNoNanWhateverIsTyped) {
    putControlPoint();
    for (const char* option : {"optUser", "optUUser", "OptCorr"})
        click(option);
    for (QLineEdit* box : control("frmeOne")->findChildren<QLineEdit*>()) {
        const QString before = box->text();
        // One value is next to the lowest double, so products overflow; the other is so small that
        // dividing by it does.
        for (const char* wild : {"-1.7976931348623157e308", "1e-320"}) {
            box->setText(wild);
            for (const char* arrow : kArrows)
                click(arrow);
            EXPECT_THAT(allBoxes(),
                        testing::Not(Contains(testing::ContainsRegex("nan|inf|NAN|INF"))));
        }
        // Puts the box back so that the next one is tried without this wild value.
        box->setText(before);
    }
    host.takeMessages();
}

TEST_F(Panel, PresetsFillAndLockTheirBoxes) {
    auto* sets = control<QComboBox>("cmb7Para");
    const auto seven = [this] {
        return textsOf({"txtdX", "txtdY", "txtdZ", "txtOmega", "txtPhi", "txtKappa", "txtdS"});
    };
    click("optMolod");
    sets->setCurrentIndex(2);
    EXPECT_EQ(seven(), "146.44 -507.89 -681.46 0 0 0 0 ");
    sets->setCurrentIndex(3);
    EXPECT_EQ(seven(), "144.778 -503.702 -684.67 0 0 0 0 ");
    EXPECT_TRUE(isChosen("optMolod") && !control("txtdS")->isEnabled());
    sets->setCurrentIndex(1);
    // This set has rotations and a scale, so choosing it also switches to optBursa and unlocks
    // txtdS. The sets before it left optMolod chosen and the box locked.
    sets->setCurrentIndex(0);
    EXPECT_EQ(seven(), "115.8 -474.99 -674.11 1.16 -2.31 -1.63 -6.43 ");
    EXPECT_TRUE(isChosen("optBursa") && control("txtdS")->isEnabled());

    set({{"txta", "6378137"}, {"txtUa", "6378137"}});
    click("optJeju");
    click("optUTM3");
    // Both axes were set to 6378137 by hand. The Jeju belt replaces its own with 6377397.155,
    // while the UTM axis still reads 6378137 after optUTM3.
    EXPECT_EQ(text("txtX0") + " " + text("txtS0") + " " + text("txta"),
              "550000 1.00000 6377397.155");
    EXPECT_EQ(text("txtULam0") + " " + text("txtUS0") + " " + text("txtUa"), "123 0.9996 6378137");
    EXPECT_FALSE(control("txtX0")->isEnabled() || control("txtULam0")->isEnabled());
}

TEST_F(Panel, ClosingItStoresEveryBox) {
    typeOwnParameters();
    click("optNotAdd");
    click("cmdOneClose");
    std::string stored;
    // Fields are padded in the file, so runs of blanks are reduced and the lines joined with bars;
    // then one string can check values and order together.
    for (const std::string& line : scratch.lines("pelmik.cfg"))
        stored += QString::fromStdString(line).simplified().toStdString() + "|";
    EXPECT_THAT(stored, HasSubstr("|131.5 -489.25 -678.75|1.5 -2.25 .75|-4.5|2|.11 -.22 .33|"
                                  "6377500 299.5|6|36 127.5|600000 250000|.9999|"
                                  "6378388 297|3|1 128|1000 400000|.9998|2 1|"));
}

TEST_F(Panel, KeepsItsSettingsOverARestart) {
    // The options at the first start are checked first. Five of them are then replaced by others,
    // so finding those after the restart proves that they came from the file.
    for (const char* option :
         {"optBursa", "optCenter", "optUTM9", "optAdd", "OptNoCorr", "optBdms"})
        EXPECT_TRUE(isChosen(option)) << option;
    const auto options = {"optMolod", "optUser", "optUUser", "optNotAdd", "OptCorr"};
    for (const char* option : options)
        click(option);
    set({{"txtdS", "0.5"},
         {"txtdLam", "-2"},
         {"txtf", "298.257222101"},
         {"txtS0", "0.9999"},
         {"txtUY0", "7"}});
    // These three read 0 after a restart, so the snapshot must hold 0 for them as well.
    for (const char* box : {"txtWdmsPhi", "txtWdmsLam", "txtWdmsTH"})
        set({{box, "0"}});
    const std::vector<std::string> before = allBoxes();

    exitAndRestart();
    EXPECT_EQ(allBoxes(), before);
    for (const char* option : options)
        EXPECT_TRUE(isChosen(option)) << option;
}

} // namespace
} // namespace pelmik

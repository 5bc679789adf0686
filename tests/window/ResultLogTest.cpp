/*
 * Runs the print commands through the window and checks what they leave in Pelmik.out. Entries are
 * appended, a clear empties the file, and the viewer can edit it between entries. A detail entry
 * and a clear both open a dialog, so the reply is queued before the menu command.
 */
#include "tests/window/WindowFixture.h"

namespace pelmik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Log = WindowFixture;

// The inputs sit on formatting edges: 126.99999999 is 0.000036 seconds short of 127 degrees and
// must carry to 127- 0- 0.0000, -0.5 must keep its sign although its degrees are zero, and an
// empty box prints as zero.
TEST_F(Log, RecordsWhatTheBoxesShow) {
    menu("mnuOneOpen");
    click("optWdeg");
    click("optBdeg");
    set({{"txtWdegPhi", "-0.5"},
         {"txtWdegLam", "126.99999999"},
         {"txtWdegTH", "50"},
         {"txtBdegPhi", "37.50125 N"},
         {"txtBdegLam", ""},
         {"txtBdegH", "-1.5"},
         {"txtX", "454572.76938"},
         {"txtY", "7"},
         {"txtH", "8"},
         {"txtf", "299.15 "}});
    // The boxes get different numbers, 11 to 16, so a value printed in the wrong place shows up.
    int derived = 10;
    for (const char* box : {"txtwGeoid", "txtwH", "txtBGeoid", "txtBTH", "txtGeoid", "txtTH"})
        control<QLineEdit>(box)->setText(QString::number(++derived));
    willAnswer(QMessageBox::Ok);
    menu("mnuPrintDetail");
    // clang-format off
    EXPECT_THAT(scratch.lines("Pelmik.out"), ElementsAre(
        "",
        "매개변수",
        "   이동    dx, dy, dz =     115.800  -474.990  -674.110",
        "   회전(초) ω φ  κ =       1.160    -2.310    -1.630",
        "   축소확대        ds =      -6.430 x E-6",
        "타원체 장반경 = 6377397.155   편평도(1/f) = 299.15 ",
        "투영원점",
        "   위도    =    38.000000000   경도=   127.002890278",
        "   Xo(North)   =  500000.000  Yo(East) =  200000.000",
        "   축척계수 So =  1.00000",
        "",
        "WGS 위도 =   -0-30- 0.0000   사용자 위도 =   37-30- 4.5000   사용자 X =    454572.76938",
        "    경도 =  127- 0- 0.0000          경도 =    0- 0- 0.0000          Y =         7.00000",
        " 타원체고 =    50.0000          타원체고  =    14.0000          타원체고  =    16.00000",
        "지오이드고=    11.0000         지오이드고 =    13.0000         지오이드고 =    15.00000",
        "  정표고  =    12.0000              표 고 =    -1.5000              표 고 =     8.0000"));
    // clang-format on

    click("optNotAdd");
    willAnswer(QMessageBox::Ok);
    menu("mnuPrintDetail");
    EXPECT_THAT(scratch.lines("Pelmik.out").at(16 + 7), testing::EndsWith(" 127.000000000"));
}

TEST_F(Log, GrowsUntilItIsClearedWithConsent) {
    menu("mnuPrintBrief");
    menu("mnuPrintBrief");
    for (const char* item : {"mnuPrintDetail", "mnuPrintClear"}) {
        willAnswer(QMessageBox::Cancel);
        menu(item);
    }
    // Two brief entries of six lines each: neither cancelled command changed the file.
    EXPECT_THAT(scratch.lines("Pelmik.out"), SizeIs(12));
    willAnswer(QMessageBox::Ok);
    menu("mnuPrintClear");
    EXPECT_EQ(scratch.bytes("Pelmik.out"), "");

    scratch.block("Pelmik.out");
    menu("mnuPrintBrief");
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("Pelmik.out")));
}

TEST_F(Log, AnEntryMadeWhileItIsOnShowSurvivesTheViewersSave) {
    menu("mnuPrintBrief");
    menu("mnuPrintShow");
    typeInViewer("remark");
    willAnswer(QMessageBox::Yes);
    menu("mnuPrintBrief");
    click("cmdSave");
    // Twelve lines mean that both entries are there and that the remark filled a blank line
    // instead of adding one.
    EXPECT_THAT(scratch.lines("Pelmik.out"),
                testing::AllOf(SizeIs(12), testing::Contains("remark")));
}

} // namespace
} // namespace pelmik

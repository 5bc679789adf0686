/*
 * Checks the geometry of the window's panels and where focus, clicks and keys go while panels and
 * the viewer cover one another. Most keyboard tests type a different digit after each step and
 * then read the viewer and the boxes together, so the digits that are there, and those that are
 * missing, tell which step sent a key astray. Steps build on one another within a test, so their
 * order matters.
 */
#include <QScrollBar>
#include <QSignalSpy>

#include "tests/window/WindowFixture.h"

namespace pelmik {
namespace {

using Layout = WindowFixture;

// Measures the visible labels and buttons below the panel. Labels that wrap are left out, since
// they can use more lines instead of more width. Pending events run first, so that sizes are read
// after the layout has settled.
void expectNothingClipped(QWidget* panel) {
    QApplication::processEvents();
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(child);
        if (child->isVisible() &&
            ((label && !label->wordWrap()) || qobject_cast<QAbstractButton*>(child))) {
            // The size hint of a push button includes the padding of the style, which would ask
            // for more than the caption needs. So its caption is measured alone, without the "&"
            // of its access key, and 6 is added.
            const int needed =
                qobject_cast<QPushButton*>(child)
                    ? child->fontMetrics()
                              .size(Qt::TextShowMnemonic, child->property("text").toString())
                              .width() +
                          6
                    : child->sizeHint().width();
            EXPECT_GE(child->width(), needed) << child->objectName().toStdString();
            EXPECT_GE(child->height(), child->fontMetrics().height())
                << child->objectName().toStdString();
        }
    }
}

TEST_F(Layout, NoCaptionOrResultIsClipped) {
    menu("mnuOneOpen");
    expectNothingClipped(control("frmeOne"));
    for (const char* box : {"txtWdegLam", "txtBdmsLam", "txtX", "txtUY"}) {
        const qreal digits =
            QFontMetricsF(control(box)->font()).horizontalAdvance(QString(16, '0'));
        EXPECT_GE(control(box)->width(), digits + 6) << box; // The frame and its margins take 6.
    }
    menu("mnuBatchGo");
    click("cmdShow");
    click("optWGS");
    expectNothingClipped(control("frmeFile"));
    click("cmdPrintMode");
    expectNothingClipped(control("frmePrintMode"));
}

TEST_F(Layout, TheViewersSyllablesAreTwoDigitsWide) {
    const QFontMetricsF metrics(control("Richtxt")->font());
    // Five syllables stand against ten characters of a fixed pitch, so columns stay aligned when
    // Hangul and digits mix.
    EXPECT_NEAR(metrics.horizontalAdvance("인천부두끝"), metrics.horizontalAdvance("TP-153 i.W"),
                0.1);
}

TEST_F(Layout, EnteringABoxSelectsItsTextAndTabRunsDownTheColumn) {
    menu("mnuOneOpen");
    QTest::mouseClick(control("txtWdmsPhi"), Qt::LeftButton);
    // Three numbers and three tabs: the first two tabs lead to the next box, and the third to the
    // button below them.
    for (const char* typed : {"37", "127", "50"}) {
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(text("txtWdmsPhi") + " " + text("txtWdmsLam") + " " + text("txtWdmsTH"), "37 127 50");
    EXPECT_EQ(QApplication::focusWidget(), control("cmdW2B"));

    QTest::mouseClick(control("txtdX"), Qt::LeftButton);
    type("7");
    EXPECT_EQ(text("txtdX"), "7");
}

TEST_F(Layout, ADoubleClickSelectsTheWholeNumber) {
    menu("mnuOneOpen");
    for (const char* box : {"txtWdmsPhi", "txtX", "txtdPhi"}) {
        set({{box, "37.2949905610"}});
        doubleClick(box);
        // Typing replaces the selection. Had the double click taken only the part on one side of
        // the dot, digits of 37.2949905610 would remain beside the new number.
        type("36.1520");
        EXPECT_EQ(text(box), "36.1520") << box;
    }
}

TEST_F(Layout, TypingInTheListOfParameterSetsChoosesNone) {
    menu("mnuOneOpen");
    set({{"txtdX", "7"}});
    // The first text is merely the beginning of the second. Had either chosen a set, its values
    // would replace the 7.
    for (const char* typed : {"서", "서도하(3Para)"}) {
        control("cmb7Para")->setFocus();
        press(Qt::Key_A, Qt::ControlModifier);
        type(typed);
        press(Qt::Key_Tab);
        EXPECT_EQ(text("txtdX"), "7") << typed;
    }
}

TEST_F(Layout, TheKeyboardGoesToWhatIsOnShow) {
    showText("END");
    click("cmdPrintMode");
    // The print panel is up, so the "1" must not reach the text behind it. After Escape the "2"
    // lands at the start of the viewer, and the "3" comes when the text is hidden again.
    type("1");
    press(Qt::Key_Escape);
    type("2");
    fileMenu(4); // Saves, and hides the text.
    type("3");
    EXPECT_EQ(viewerText(), "2END");

    start();
    menu("mnuBatchEdit");
    click("cmdSave");
    type("4");
    menu("mnuOneOpen");
    type("5");
    EXPECT_EQ(viewerText() + " " + text("txtWdmsPhi"), "2END 5");

    menu("mnuBatchEdit"); // The viewer covers the panel.
    control("cmdClose")->setFocus();
    // Tab starts from the viewer's own button and must pass over the boxes of the covered panel,
    // so the "6" lands in front of "2END".
    press(Qt::Key_Tab);
    type("6");
    EXPECT_EQ(viewerText(), "62END");
    click("cmdClose");
    // Focus returns to the box with its text selected, so the "7" replaces the "5" instead of
    // joining it.
    type("7");
    EXPECT_EQ(text("txtWdmsPhi"), "7");
}

TEST_F(Layout, ACoveredPanelTakesNoAccessKey) {
    // The second mnuBatchEdit lays the viewer over the print panel, which stays open below. Alt+O
    // and Escape must then leave the panel alone; once the viewer is closed, the same Alt+O works.
    for (const char* item : {"mnuBatchEdit", "mnuPrintMode", "mnuBatchEdit"})
        menu(item);
    QSignalSpy pressed(control<QPushButton>("cmdModeSave"), &QPushButton::pressed);
    press(Qt::Key_O, Qt::AltModifier);
    press(Qt::Key_Escape);
    EXPECT_EQ(pressed.count(), 0);
    ASSERT_TRUE(isOnShow("frmePrintMode"));

    click("cmdClose");
    press(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(Layout, ABoxThatSticksOutBesideTheViewerTakesNoClick) {
    menu("mnuOneOpen");
    showText("END");
    const QPoint edge(control("txtUX")->width() - 1, 5);
    // Makes sure that the point really belongs to the box and not to the viewer. Otherwise the
    // click would land in the viewer anyway and the test would prove nothing.
    ASSERT_EQ(window().childAt(control("txtUX")->mapTo(&window(), edge)), control("txtUX"));
    clickAt("txtUX", edge);
    type("1");
    EXPECT_EQ(viewerText() + " " + text("txtUX"), "1END 0");

    click("cmdClose");
    clickAt("txtUX", edge);
    type("2");
    EXPECT_EQ(text("txtUX"), "2");
    EXPECT_FALSE(control("txtTH")->isEnabled()) << "a box for results stays one";
}

TEST_F(Layout, MenuSeparatorsHaveNoCaptionToDraw) {
    for (const QAction* item : window().findChildren<QAction*>())
        EXPECT_TRUE(!item->isSeparator() || item->text().isEmpty());
}

TEST_F(Layout, NeitherAnotherWindowNorTheWheelCostsATypedNumber) {
    menu("mnuOneOpen");
    control("txtdX")->setFocus();
    QTest::keyClicks(control("txtdX"), "37.30");
    // Coming back from another window gives the box focus again. If that selected its text as a
    // click does, "15" would replace "37.30" instead of making 37.3015.
    QFocusEvent comingBack(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(control("txtdX"), &comingBack);
    QTest::keyClicks(control("txtdX"), "15");
    // One notch downwards over the list. Moving on to another parameter set would overwrite the
    // number in txtdX.
    QWheelEvent notch({5, 5}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control("cmb7Para"), &notch);
    EXPECT_EQ(text("txtdX"), "37.3015");
}

TEST_F(Layout, AMessageReachesTheUserInABox) {
    DesktopHost desktop;
    const HostScope scope(desktop);
    willAnswer(QMessageBox::Ok);
    menu("mnuAbout");
    EXPECT_THAT(questions, testing::ElementsAre(testing::HasSubstr("Pelmik project")));
}

TEST_F(Layout, ASmallWindowScrollsToThePanelAndThePictureFollows) {
    window().resize(600, 400);
    menu("mnuOneOpen");
    const QScrollBar* bar = control<QScrollArea>("scroller")->verticalScrollBar();
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
    // The picture is as wide as the window, even while the scroll bar takes some of that width.
    EXPECT_EQ(control("Image1")->width(), 600);
    click("cmdOneClose");
    EXPECT_TRUE(QTest::qWaitFor([bar] { return !bar->isVisible(); }));
}

} // namespace
} // namespace pelmik

/*
 * Sends input method events to the window and checks where the committed text lands: in the
 * viewer, in a number box, or nowhere when the target is read-only. Ordinary typing is a
 * composition followed by its commit; an interrupted one is committed on both sides of a click.
 * The tests compare the final text, so a syllable that is lost, doubled or put in the wrong place
 * shows up alike. The last test types into a file dialog instead and watches for popups.
 */
#include <QListView>

#include "tests/window/WindowFixture.h"

namespace pelmik {
namespace {

class InputMethod : public WindowFixture {
protected:
    void typeSyllable(const char* syllable) {
        compose(syllable);
        commit(syllable);
    }

    /// Qt's plug-in commits the syllable before `interruption` takes effect, and ibus after it.
    void interruptSyllable(const char* syllable, const std::function<void()>& interruption) {
        compose(syllable);
        // The first commit comes before the interruption and the second after it, so the syllable
        // arrives twice and the tests expect it once, at the old place.
        sendInput("", syllable);
        interruption();
        commit(syllable);
    }

    bool inputMethodIsOn() {
        // A widget that leaves the query unanswered yields an invalid value, which reads as false.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(window().focusWidget(), &query);
        return query.value(Qt::ImEnabled).toBool();
    }
};

TEST_F(InputMethod, AnUnfinishedSyllableDoesNotFollowTheCursor) {
    showText(" 37.4512");
    typeSyllable("한");
    interruptSyllable("글", [this] { clickAt("Richtxt", {400, 10}); });
    EXPECT_EQ(viewerText(), "한글 37.4512");
    typeSyllable("글");
    EXPECT_EQ(viewerText(), "한글 37.4512글");
}

TEST_F(InputMethod, AnUnfinishedSyllableDoesNotFollowTheKeyboard) {
    menu("mnuOneOpen");
    set({{"txtWdmsPhi", "37.3"}, {"txtX", "500000"}});
    showText("");
    interruptSyllable("글", [this] { click("cmdClose"); });
    EXPECT_EQ(text("txtWdmsPhi"), "37.3");
    interruptSyllable("글", [this] { clickAt("txtX", {5, 5}); });
    EXPECT_EQ(text("txtX"), "500000");
}

TEST_F(InputMethod, WhatTheUserRepeatsStays) {
    showText("");
    for (const char* composed : {"글", "글", "ㅋ", "ㅋ", "ㅋ", "1"})
        typeSyllable(composed);
    // These commits have no composition before them. A filter that dropped each commit equal to
    // the last one would lose them: one composed "1" and two bare ones must give "111".
    for (const char* neverComposed : {"1", "1", "가", "가", "가"})
        commit(neverComposed);
    type("00");
    compose("ㅎ");
    sendInput("ㅎ", "ㅎ"); // Other input methods end a syllable and begin the next in one event.
    sendInput("", "ㅎ");
    EXPECT_EQ(viewerText(), "글글ㅋㅋㅋ111가가가00ㅎㅎ");
}

TEST_F(InputMethod, AReadOnlyTextTakesNothing) {
    scratch.put("PelmikHelp.txt", "help");
    menu("mnuHelpFile");
    EXPECT_FALSE(inputMethodIsOn());
    typeSyllable("글");
    EXPECT_EQ(viewerText(), "help");

    menu("mnuOneOpen");
    control("cmb7Para")->setFocus();
    typeSyllable("글");
    EXPECT_EQ(control<QComboBox>("cmb7Para")->currentText(), "사용자입력");

    showText("");
    EXPECT_TRUE(inputMethodIsOn());
}

TEST_F(InputMethod, NoListPopsUpWhileAFileIsNamed) {
    scratch.put("data/현장1.dat", "");
    willReply([](QDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* files = dialog->findChild<QListView*>("listView");
        dialog->activateWindow();
        // The folder is read in the background, and nothing could be suggested before that.
        ASSERT_TRUE(QTest::qWaitFor(
            [=] { return name->hasFocus() && files->model()->rowCount(files->rootIndex()) == 2; }));
        name->clear();
        // The keys go in one by one because "현" and "현장" also begin 현장1.dat, which is where a list
        // of suggestions would open.
        for (const QChar key : QString("현장2.dat")) {
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(key), {});
            EXPECT_FALSE(QApplication::activePopupWidget()) << name->text().toStdString();
        }
        dialog->accept();
    });
    fileMenu(0);
    EXPECT_TRUE(scratch.has("data/현장2.dat"));
}

} // namespace
} // namespace pelmik

/*
 * Checks what the file commands of the main window do to files on disk and to unsaved text, also
 * when the user cancels or a file fails. Replies to dialogs are queued first, in the order in
 * which the dialogs will appear, and then the command runs. Afterwards a test compares the stored
 * bytes, the viewer, the messages and the questions. Most of them start from a data file holding
 * kData, and editDataFile turns the viewer's copy into kEdited without saving it.
 */
#include <filesystem>

#include <QFileDialog>
#include <QListView>

#include "tests/window/WindowFixture.h"

namespace pelmik {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// Positions in the File menu, counted from 0. The recent files push what follows them down: with
// two of them the menu has 11 items and 종료 is at 10.
enum FileItem { kNew = 0, kOpen = 2, kSave = 4, kSaveAs = 5, kFirstRecent = 7 };

class FileCommands : public WindowFixture {
protected:
    FileCommands() { scratch.put("data/test.dat", kData); }

    // Leaves the edit unsaved. The typed line goes before the old text, and its line feed is
    // stored as CR LF, which gives kEdited.
    void editDataFile() {
        menu("mnuBatchEdit");
        typeInViewer("* edit\n");
    }

    std::string stored() const { return scratch.bytes("data/test.dat"); }
    std::string current() { return workspace().dataFile(); }

    // Must stay above kEdited, which is built from it: members are initialised in the order of
    // their declaration.
    const std::string kData = "UGS a 37 127 0\r\n";
    const std::string kEdited = "* edit\r\n" + kData;
};

TEST_F(FileCommands, AFileComesBackByteForByte) {
    using namespace std::string_literals;
    // The literal has a length of its own, so the zero byte in it does not cut it short. Tabs,
    // trailing blanks, a form feed and control characters must all survive.
    const std::string bytes = cp949("똠방 \\ ω\u3000\u00AD\t \r\n\f\r\n\r\n\x1A\x7F\0끝"s);
    scratch.put("data/test.dat", bytes);
    menu("mnuBatchEdit");
    // With the file gone, the bytes compared below can only come from the save.
    std::filesystem::remove(scratch.path("data/test.dat"));
    click("cmdSave");
    EXPECT_EQ(stored(), bytes);
    EXPECT_FALSE(control("frmeFile")->isVisible());
}

TEST_F(FileCommands, NewAsksUntilItHasAFreshDataFileName) {
    const std::string taken = scratch.put("taken.dat", "mine");
    // Three choices for one command: a wrong extension brings a message, an existing file a
    // question answered with No, and after each the dialog comes back. The third name is free, and
    // its extension in capitals is accepted.
    willChoose(scratch.path("notes.txt"));
    willChoose(taken);
    willAnswer(QMessageBox::No);
    willChoose(scratch.path("새 Job.DAT"));
    fileMenu(kNew);
    EXPECT_THAT(host.takeMessages(), ElementsAre("확장자가 'dat'인 파일을 선택 하십시오"));
    EXPECT_THAT(questions,
                ElementsAre("파일 " + taken + " 이 이미 있습니다.\r\n새로 만들겠습니까 ? "));
    EXPECT_EQ(scratch.bytes("taken.dat"), "mine");
    EXPECT_THAT(scratch.lines("새 Job.DAT"), SizeIs(214));
    EXPECT_THAT(viewerText(), HasSubstr("인천No-3"));
    EXPECT_EQ(scratch.lines("pelmik.cfg").at(17), scratch.path("새 Job.DAT"));
    EXPECT_THAT(window().windowTitle().toStdString(), EndsWith(" - " + scratch.path("새 Job.DAT")));

    // The open file is changed on disk and then chosen as the new one. The command must refuse it
    // and leave the changed bytes in place.
    willChoose(scratch.put("새 Job.DAT", "mine"));
    fileMenu(kNew);
    EXPECT_THAT(host.takeMessages(), ElementsAre("파일이 이미 열려 있습니다."));
    EXPECT_EQ(scratch.bytes("새 Job.DAT"), "mine");
}

TEST_F(FileCommands, OpenedFilesAreRecalledFromTheMenu) {
    willChoose(scratch.path("gone.dat"));
    willAnswer(QMessageBox::Ok);
    willChoose(scratch.put("R&D.dat", "other"));
    fileMenu(kOpen);
    EXPECT_EQ(viewerText(), "other");
    const QList<QAction*> items = control<QMenu>("mnuFile")->actions();
    ASSERT_EQ(items.size(), 11);
    // In a menu a single & marks the shortcut key, so the one in the file name has to be doubled
    // to be shown.
    EXPECT_THAT(items[7]->text().toStdString(),
                testing::AllOf(StartsWith("&1 /"), EndsWith("/R&&D.dat")));
    EXPECT_EQ(items[10]->text(), "종료");

    std::filesystem::remove(scratch.path("data/test.dat"));
    willAnswer(QMessageBox::No);
    willAnswer(QMessageBox::Yes);
    // The file opened last comes first, so the second entry is test.dat, which has just been
    // deleted. After No and then Yes it exists again, empty, and is the current file.
    fileMenu(kFirstRecent + 1);
    EXPECT_EQ(current(), scratch.path("data/test.dat"));
    EXPECT_EQ(stored(), "");
    fileMenu(10);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(FileCommands, TheDialogListsDataFilesInAnyCaseOrEveryFile) {
    scratch.put("data/UPPER.DAT", "");
    scratch.put("data/plain", "");
    willReply([](QDialog* dialog) {
        const auto* list = dialog->findChild<QListView*>("listView");
        // The file dialog fills its list in the background, so the count is waited for: two data
        // files, then three entries with the one that has no extension.
        const auto comesToList = [list](int count) {
            return QTest::qWaitFor(
                [=] { return list->model()->rowCount(list->rootIndex()) == count; });
        };
        EXPECT_TRUE(comesToList(2));
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        QTest::keyClick(types, Qt::Key_Down);
        EXPECT_EQ(types->currentText().trimmed(), "All Files (*.*)");
        EXPECT_TRUE(comesToList(3));
        dialog->reject();
    });
    fileMenu(kOpen);
}

TEST_F(FileCommands, SaveWritesOnlyTheDataFileOverTheDataFile) {
    // The three saves find no data file in the viewer: nothing has been opened, the batch report
    // is shown, or the edited copy has been closed. Each gives a message and writes nothing.
    fileMenu(kSave);
    menu("mnuBatchGo");
    fileMenu(kSave);
    editDataFile();
    click("cmdClose");
    fileMenu(kSave);
    EXPECT_THAT(host.takeMessages(),
                testing::AllOf(SizeIs(3), testing::Each(HasSubstr("test.dat"))));
    EXPECT_EQ(stored(), kData);

    editDataFile();
    fileMenu(kSave);
    EXPECT_EQ(stored(), kEdited);
}

TEST_F(FileCommands, AnUneditedCopyDoesNotUndoAnotherEditorsWork) {
    menu("mnuBatchEdit");
    scratch.put("data/test.dat", kEdited);
    menu("mnuOneOpen");
    // Return presses the default button, and that must be one that keeps the newer file.
    willReply([](QDialog* question) { QTest::keyClick(question, Qt::Key_Return); });
    fileMenu(kSave);
    EXPECT_EQ(stored(), kEdited);
    EXPECT_TRUE(isOnShow("Richtxt") && !isOnShow("frmeOne"));
}

TEST_F(FileCommands, NoSaveUndoesANewerFileUnasked) {
    const auto afterTheGuard = [this] { willAnswer(QMessageBox::Yes); };
    const auto underTheSameName = [this] { willChoose(current()); };
    const struct {
        const char* name;
        // Replies that a way needs before the question about the newer file: the guard wants a Yes
        // first, and the save dialog a name.
        std::function<void()> firstReply, command;
    } ways[] = {
        {"button", [] {}, [this] { click("cmdSave"); }},
        {"menu", [] {}, [this] { fileMenu(kSave); }},
        {"save as", underTheSameName, [this] { click("cmdSaveAs"); }},
        {"guard", afterTheGuard, [this] { menu("mnuOneOpen"); }},
        {"exit", afterTheGuard, [this] { window().close(); }},
    };
    // Each way starts with an edit that is older than the file on disk. Leaving the program comes
    // last, as its Yes closes the window.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        scratch.put("data/test.dat", kData);
        editDataFile();
        scratch.put("data/test.dat", "newer");
        // No and Cancel must leave the newer file and the viewer as they are, which the next round
        // checks at its start. Yes comes last because it replaces the file.
        for (const auto answer : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Yes}) {
            EXPECT_EQ(stored(), "newer");
            ASSERT_TRUE(isOnShow("Richtxt"));
            way.firstReply();
            willAnswer(answer);
            way.command();
        }
        EXPECT_EQ(stored(), kEdited);
    }
}

TEST_F(FileCommands, SaveAsCopiesTheStoredFile) {
    editDataFile();
    // No drops the edits, so what is copied is the file on disk. Copying it onto itself must not
    // empty it.
    willAnswer(QMessageBox::No);
    willChoose(scratch.path("data/test.dat"));
    willAnswer(QMessageBox::Yes);
    fileMenu(kSaveAs);
    EXPECT_EQ(stored(), kData);

    willChoose(scratch.path("copy.dat"));
    fileMenu(kSaveAs);
    EXPECT_EQ(scratch.bytes("copy.dat"), kData);
    EXPECT_EQ(current(), scratch.path("copy.dat"));

    // Without its source the copy fails, and the failed name must not become the current file.
    std::filesystem::remove(current());
    willChoose(scratch.path("failed.dat"));
    fileMenu(kSaveAs);
    EXPECT_THAT(host.takeMessages(), ElementsAre("파일 복사에 실패했습니다"));
    EXPECT_EQ(current(), scratch.path("copy.dat"));
}

TEST_F(FileCommands, TheViewersSaveAsAsksBeforeReplacingAnotherFile) {
    editDataFile();
    willReply([this](QDialog* dialog) {
        EXPECT_EQ(static_cast<QFileDialog*>(dialog)->selectedFiles().value(0).toStdString(),
                  current());
        dialog->reject();
    });
    click("cmdSaveAs");

    willChoose(scratch.put("notes.txt", "mine"));
    willAnswer(QMessageBox::Cancel);
    click("cmdSaveAs");
    EXPECT_EQ(scratch.bytes("notes.txt"), "mine");

    willChoose(scratch.path("notes.txt"));
    willAnswer(QMessageBox::Yes);
    click("cmdSaveAs");
    EXPECT_EQ(scratch.bytes("notes.txt"), kEdited);
    EXPECT_THAT(control<QGroupBox>("frmeFile")->title().toStdString(), EndsWith("notes.txt"));
    // A file with another extension gets the text and the title but does not become the data file.
    // job.Dat below does, as the case of the extension does not matter.
    EXPECT_EQ(current(), scratch.path("data/test.dat"));

    willChoose(scratch.path("job.Dat"));
    click("cmdSaveAs");
    EXPECT_EQ(current(), scratch.path("job.Dat"));
    EXPECT_EQ(stored(), kData);
}

TEST_F(FileCommands, CancelAtTheGuardEndsEveryCommandThatWouldLoseEdits) {
    editDataFile();
    for (const char* item : {"mnuBatchGo", "mnuBatchEdit", "mnuCorrEdit", "mnuCorrShow",
                             "mnuPrintShow", "mnuHelpFile", "mnuOneOpen"}) {
        willAnswer(QMessageBox::Cancel);
        menu(item);
    }
    // kSave is left out, since it keeps the edits instead of losing them.
    for (const int item : {kNew, kOpen, kSaveAs, kFirstRecent}) {
        willAnswer(QMessageBox::Cancel);
        fileMenu(item);
    }
    willAnswer(QMessageBox::Cancel);
    EXPECT_FALSE(window().close());
    EXPECT_THAT(viewerText(), StartsWith("* edit"));
    EXPECT_EQ(stored(), kData);
    // A missing report shows that the batch run was stopped before it wrote anything.
    EXPECT_FALSE(scratch.has("data/test.out") || isOnShow("frmeOne"));
}

TEST_F(FileCommands, ThePanelOpensOnlyWhenEditsAreSavedOrDropped) {
    // No comes first and leaves kData on disk, so the second round starts from the same file.
    for (const auto& [answer, saved] :
         {std::pair(QMessageBox::No, kData), {QMessageBox::Yes, kEdited}}) {
        editDataFile();
        willAnswer(answer);
        menu("mnuOneOpen");
        EXPECT_TRUE(isOnShow("frmeOne") && !isOnShow("frmeFile"));
        type("37");
        EXPECT_EQ(text("txtWdmsPhi"), "37");
        // Saving from the panel must not bring back text that was dropped at the guard.
        fileMenu(kSave);
        EXPECT_EQ(stored(), saved);
    }
}

TEST_F(FileCommands, HiddenEditsComeIntoSightToBeAskedAboutOrSaved) {
    menu("mnuBatchGo");
    typeInViewer("\u00A0");
    for (const char* hider : {"cmdShow", "cmdPrintMode"}) {
        click(hider);
        // The edits are hidden behind the drawing or the print view, so the text must be back in
        // sight by the time the question is asked.
        willReply([this](QDialog* question) {
            EXPECT_TRUE(isOnShow("Richtxt"));
            question->reject();
        });
        menu("mnuBatchEdit");
        // Asks for the widget that is really on top in the middle of the window; a visible flag
        // alone would not show that something covers it.
        EXPECT_EQ(window().childAt(window().rect().center()),
                  control<QPlainTextEdit>("Richtxt")->viewport())
            << hider;
    }
    click("cmdShow");
    click("cmdSave");
    // Code page 949 has no such blank, so the save fails and names the line. The text must come
    // forward for the user to find it.
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("1번째 줄")));
    EXPECT_TRUE(isOnShow("Richtxt"));
    EXPECT_EQ(control<QPushButton>("cmdShow")->text(), "그림보기");
}

TEST_F(FileCommands, TheSyllableBeingComposedIsSavedWithoutBeingCommitted) {
    editDataFile();
    typeInViewer("한");
    // A syllable still being composed is not yet part of the document, so the save has to add it
    // to the text itself.
    compose("글");
    willAnswer(QMessageBox::Yes);
    EXPECT_TRUE(window().close());
    EXPECT_EQ(stored(), cp949("* edit\r\n한글") + kData);
}

TEST_F(FileCommands, TheGuardSavesOnYesAndDropsOnNo) {
    menu("mnuBatchEdit");
    typeInViewer("UGS new 36 128 0\n");
    willAnswer(QMessageBox::Yes);
    menu("mnuBatchGo");
    EXPECT_THAT(viewerText(), HasSubstr("\nnew "));

    typeInViewer("remark");
    willAnswer(QMessageBox::Cancel);
    menu("mnuBatchGo");
    // The second question carries a warning that the first lacks: the edited text is now the
    // report, which a batch run writes anew.
    EXPECT_THAT(questions,
                ElementsAre(testing::Not(HasSubstr("새로 씁니다")), HasSubstr("새로 씁니다")));
    click("cmdShow");
    willAnswer(QMessageBox::No);
    // Going to the drawing asks nothing, but coming back does, and No drops the remark. Nothing is
    // left to ask about when the window closes.
    click("cmdShow");
    EXPECT_THAT(viewerText(), StartsWith("  \n"));
    EXPECT_TRUE(window().close());
}

TEST_F(FileCommands, AFailedSaveEndsTheCommandAndKeepsBothTexts) {
    menu("mnuBatchEdit");
    typeInViewer("a\u00A0b");
    click("cmdSave");
    willAnswer(QMessageBox::Yes);
    // Yes leads to the same failing save as the button, so the window has to stay open or the text
    // would be lost.
    EXPECT_FALSE(window().close());
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("949"), HasSubstr("949")));
    EXPECT_EQ(stored(), kData);
    EXPECT_TRUE(control("Richtxt")->isVisible());
    EXPECT_THAT(viewerText(), StartsWith("a b"));
}

TEST_F(FileCommands, AFileThatCannotBeShownLeavesTheViewerAndThePointsAsTheyWere) {
    menu("mnuBatchGo");
    const std::string report = viewerText();
    std::filesystem::remove(current());
    // None of the four can read its file. Each must report that before it touches the viewer, the
    // title or the points of the last run.
    for (const char* item : {"mnuBatchEdit", "mnuBatchGo", "mnuPrintShow", "mnuHelpFile"})
        menu(item);
    EXPECT_THAT(host.takeMessages(),
                ElementsAre(HasSubstr("test.dat"), HasSubstr("test.dat"), HasSubstr("Pelmik.out"),
                            "도움말 File Pelmikhelp.txt를 열수 없습니다."));
    EXPECT_EQ(viewerText(), report);
    EXPECT_THAT(control<QGroupBox>("frmeFile")->title().toStdString(), EndsWith("test.out"));
    EXPECT_TRUE(control("cmdShow")->isEnabled());
    EXPECT_THAT(workspace().pts, SizeIs(1));
}

TEST_F(FileCommands, TheHelpIsReadOnlyAndFitsTheCodePage) {
    const std::string help = sourceFile("resources/PelmikHelp.txt");
    scratch.put("PelmikHelp.txt", cp949(help)); // It could not be printed otherwise.
    menu("mnuHelpFile");
    QTest::keyClicks(control("Richtxt"), "x");
    EXPECT_EQ(viewerText(), help);
    EXPECT_FALSE(control("cmdSave")->isEnabled() || control("cmdShow")->isEnabled());
    menu("mnuBatchEdit");
    // The same key now has an effect: the lock belongs to the help and must be lifted for the next
    // file.
    QTest::keyClicks(control("Richtxt"), "x");
    EXPECT_THAT(viewerText(), StartsWith("xUGS"));
}

TEST_F(FileCommands, TheHelpHasNoEditsAndIsSavedOnlyUnderAnotherName) {
    const std::string help = scratch.put("PelmikHelp.txt", "도움말");
    menu("mnuHelpFile");
    typeInViewer("x"); // Past the lock, as no key can.
    willChoose(help);
    click("cmdSaveAs");
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("읽기 전용")));
    menu("mnuHelpFile"); // Asks nothing.
    EXPECT_EQ(scratch.bytes("PelmikHelp.txt"), "도움말");

    willChoose(scratch.path("notes.txt"));
    click("cmdSaveAs");
    // The help was stored as UTF-8 here, yet its copy is in code page 949. The x is gone because
    // the help was opened again.
    EXPECT_EQ(scratch.bytes("notes.txt"), cp949("도움말"));
}

TEST_F(FileCommands, TheEditorIsRememberedEvenIfMissing) {
    willChoose("/no/such");
    // Neither file exists. Ok at the question brings the dialog back, while Cancel keeps the name
    // just chosen. Cancelling the dialog itself later on changes nothing.
    willAnswer(QMessageBox::Ok);
    willChoose(scratch.path("ed.exe"));
    willAnswer(QMessageBox::Cancel);
    menu("mnuEditorSelect");
    willCancel();
    menu("mnuEditorSelect");
    EXPECT_THAT(control<QAction>("mnuEditorSelect")->text().toStdString(), EndsWith("/ed.exe)"));
    exitAndRestart();
    EXPECT_EQ(workspace().settings.Cfg.Editor, scratch.path("ed.exe"));
}

} // namespace
} // namespace pelmik

/*
 * Carries out the File menu's commands, keeps its list of recent files, and handles the choice of
 * a save name and of an editor program. A menu command runs inside mnuFileItem_Click, which writes
 * the settings only when the command returns true. Commands that switch to another data file first
 * let the viewer confirm leaving its edits, then get a path from chooseFile, whose judge takes it,
 * asks again or gives up. The path ends in openAsDataFile: the viewer loads it, the settings' list
 * records it, and showRecentFiles rebuilds the menu's tail and the window title.
 */
#include "app/window/FileMenu.h"

#include <utility>

#include "app/settings/Sample.h"
#include "app/window/Handlers.h"
#include "geodesy/genSub/FileNames.h"
#include "platform/files/TextFile.h"

namespace pelmik {
namespace {

using Purpose = FileRequest::Purpose;

/// The items of the form; the recent files follow them.
constexpr qsizetype kFixedItems = 7;

/// Says so if it is not.
bool hasDataExtension(const std::string& path) {
    const bool isData = upperCase(path).ends_with("DAT");
    if (!isData)
        showMessage("확장자가 'dat'인 파일을 선택 하십시오");
    return isData;
}

void sayAlreadyOpen() {
    currentHost().show(
        {"파일이 이미 열려 있습니다.", Message::Icon::Information, "Pelmik Program"});
}

std::string missingFileQuestion(const std::string& path, std::string_view question) {
    return concat("파일 ", path, " 이 없습니다.", CrLf, question);
}

std::string overwriteQuestion(const std::string& path) {
    return concat("파일 ", path, " 이 있습니다.", CrLf, "덧 씌워서 저장하시겠습니까 ? ");
}

} // namespace

FileMenu::FileMenu(QMainWindow& window, const Ui::frmPelmik& ui, Viewer& viewer,
                   Workspace& workspace)
    : window_(window), ui_(ui), viewer_(viewer), workspace_(workspace) {
    const std::pair<QAction*, Command> commands[] = {
        {ui.mnuFileItem0, [this] { return newDataFile(); }},
        {ui.mnuFileItem2, [this] { return openDataFile(); }},
        {ui.mnuFileItem4, [this] { return viewer_.saveDataFile(); }},
        {ui.mnuFileItem5, [this] { return copyDataFile(); }},
    };
    // The array is gone once the constructor returns, so each handler holds its own copy of its
    // command.
    for (const auto& [item, command] : commands)
        onClick(item, [this, command = command] { mnuFileItem_Click(command); });
    onClick(ui.mnuEditorSelect, [this] { mnuEditorSelect_Click(); });
    showRecentFiles();
}

// A command that returns false, because the user backed out or a step failed, leaves the settings
// file unwritten. So does one that throws, since the exception goes straight up to
// reportingFailure.
void FileMenu::mnuFileItem_Click(const Command& command) {
    ui_.frmeOne->hide();
    if (command())
        workspace_.settings.WriteCfg();
}

bool FileMenu::newDataFile() {
    if (!viewer_.confirmLeavingEdits())
        return false;
    const auto path =
        chooseFile(dataRequest(Purpose::Open, "새 파일", ".dat"), [this](const std::string& p) {
            // Tested before the extension and the overwrite question, so that the sample is not
            // written over the data file now in use.
            if (isSameFile(p, workspace_.dataFile())) {
                beep();
                sayAlreadyOpen();
                return Verdict::GiveUp;
            }
            if (!hasDataExtension(p))
                return Verdict::AskAgain;
            return judgeTarget(
                p, concat("파일 ", p, " 이 이미 있습니다.", CrLf, "새로 만들겠습니까 ? "));
        });
    if (!path)
        return false;
    WriteSample(*path);
    openAsDataFile(*path);
    return true;
}

bool FileMenu::openDataFile() {
    if (!viewer_.confirmLeavingEdits())
        return false;
    const auto path =
        chooseFile(dataRequest(Purpose::Open, "열기", "*.dat"), [this](const std::string& p) {
            // Unlike in newDataFile, this only tells the user. The name still goes through the
            // tests below, and if it passes them the file is loaded again.
            if (isSameFile(p, workspace_.dataFile()))
                sayAlreadyOpen();
            if (!hasDataExtension(p))
                return Verdict::AskAgain;
            return judgeSource(p, "새로 선택하십시오 ", Verdict::GiveUp);
        });
    if (path)
        openAsDataFile(*path);
    return path.has_value();
}

/// Copies the stored file, not the viewer's text.
bool FileMenu::copyDataFile() {
    if (!viewer_.confirmLeavingEdits())
        return false;
    const std::string name = FileTitle(workspace_.dataFile()) + ".dat";
    const auto path = chooseFile(
        dataRequest(Purpose::Save, "다른 이름으로 저장", name), [](const std::string& p) {
            return hasDataExtension(p) ? judgeTarget(p, overwriteQuestion(p)) : Verdict::AskAgain;
        });
    // CopyFile runs only once a name has been taken. If it reports false, the present data file
    // stays the current one.
    if (!path || !CopyFile(workspace_.dataFile(), *path))
        return false;
    openAsDataFile(*path);
    return true;
}

bool FileMenu::openRecentFile(const std::string& path) {
    if (!viewer_.confirmLeavingEdits())
        return false;
    // Yes writes an empty file, and the loop's next test then finds it and ends. No writes nothing
    // and only tests again, so the question comes back for as long as the file is missing. Cancel
    // is the way out without opening anything.
    while (FileStatus(path) == FileState::Missing) {
        const Answer answer = askYesNoCancel(missingFileQuestion(path, "새로 만들겠습니까 ? "));
        if (answer == Answer::Cancel)
            return false;
        // Its disk may have been plugged in while the question was open.
        if (answer == Answer::Yes && FileStatus(path) == FileState::Missing)
            writeTextFile(path, "");
    }
    openAsDataFile(path);
    return true;
}

void FileMenu::cmdSaveAs_Click() {
    FileRequest request = dataRequest(Purpose::Save, "다른 이름으로 저장", viewer_.fileName());
    request.typeIndex = 2;
    const auto path = chooseFile(request, [this](const std::string& p) {
        // A new name, or the file that the viewer already holds, is taken without a question. Only
        // another existing file brings up the overwrite question.
        const bool replacesAnother = FileStatus(p) == FileState::Exists && !viewer_.holds(p);
        return replacesAnother ? judgeTarget(p, overwriteQuestion(p)) : Verdict::Take;
    });
    if (!path || !viewer_.saveAs(*path))
        return;
    viewer_.OpenRichText(*path);
    if (upperCase(FileExt(*path)) == "DAT")
        AddRecentFile(*path);
}

void FileMenu::mnuEditorSelect_Click() {
    std::string& Editor = workspace_.settings.Cfg.Editor;
    FileRequest request{
        Purpose::Open, "Editor Program 설정", "EXE files (*.exe)|*.exe|All Files (*.*)|*.*", 1, "",
        Editor};
    const auto judge = [&](const std::string& p) {
        // chooseFile reads this same request by reference on each round, so after AskAgain the
        // dialog starts from the name just chosen.
        request.name = Editor = p;
        // A program that is missing may still be kept, with Cancel.
        return judgeSource(p, "다시 설정하십시오", Verdict::Take);
    };
    if (chooseFile(request, judge))
        ui_.mnuEditorSelect->setText(asCaption(concat("Editor Program 설정(", Editor, ")")));
}

std::optional<std::string> FileMenu::chooseFile(const FileRequest& request, const Judge& judge) {
    // Leaving the dialog without a path ends the loop, and the caller gets the same empty result
    // as for GiveUp.
    while (std::optional<std::string> path = cmd.choose(request)) {
        const Verdict verdict = judge(*path);
        if (verdict != Verdict::AskAgain)
            return verdict == Verdict::Take ? path : std::nullopt;
    }
    return std::nullopt;
}

FileRequest FileMenu::dataRequest(Purpose purpose, std::string title, std::string name) const {
    return {purpose,
            std::move(title),
            "Data Files (*.dat)|*.dat|All Files (*.*)|*.*",
            1,
            FilePath(workspace_.dataFile()),
            std::move(name)};
}

/// For a file that should exist: if it is missing, offers `advice` with OK and Cancel.
FileMenu::Verdict FileMenu::judgeSource(const std::string& path, std::string_view advice,
                                        Verdict onCancel) {
    const FileState state = FileStatus(path);
    // A state that is neither Exists nor Missing leads back to the file dialog without a question
    // here.
    if (state != FileState::Missing)
        return state == FileState::Exists ? Verdict::Take : Verdict::AskAgain;
    const bool again = askOkCancel(missingFileQuestion(path, advice), Message::Icon::Warning);
    return again ? Verdict::AskAgain : onCancel;
}

/// For a file that is about to be written: asks `question` if it exists.
FileMenu::Verdict FileMenu::judgeTarget(const std::string& path, const std::string& question) {
    const FileState state = FileStatus(path);
    if (state != FileState::Exists)
        return state == FileState::Missing ? Verdict::Take : Verdict::AskAgain;
    const Answer answer = askYesNoCancel(question);
    return answer == Answer::Yes  ? Verdict::Take
           : answer == Answer::No ? Verdict::AskAgain
                                  : Verdict::GiveUp;
}

/// In this order, a file that cannot be read does not become the current one.
void FileMenu::openAsDataFile(const std::string& path) {
    viewer_.OpenRichText(path);
    AddRecentFile(path);
}

void FileMenu::AddRecentFile(const std::string& path) {
    workspace_.settings.FileList.AddRecentFile(path);
    showRecentFiles();
}

void FileMenu::showRecentFiles() {
    QMenu& menu = *ui_.mnuFile;
    // Skipping the fixed items leaves just what the last call added: the recent files, the
    // separator and the exit item. They are all built anew below.
    for (QAction* item : menu.actions().mid(kFixedItems)) {
        menu.removeAction(item);
        item->deleteLater(); // Its own handler may be the one that is running.
    }
    int number = 0;
    for (const std::string& path : workspace_.settings.FileList.paths()) {
        // The first path gets "&1 " in front, so 1 is its access key; the tenth gets "&10 ", whose
        // key is 1 again. The path is joined on after arg(), so a "%1" inside it is left alone.
        QAction* item = menu.addAction(QString("&%1 ").arg(++number) + asCaption(path));
        // The handler needs its own copy of the path: opening the file changes the very list that
        // the loop's reference points into.
        onClick(item, [this, path] { mnuFileItem_Click([&] { return openRecentFile(path); }); });
    }
    menu.addSeparator();
    onClick(menu.addAction("종료"), [this] {
        ui_.frmeOne->hide();
        window_.close();
    });
    for (QAction* item : menu.actions())
        item->setObjectName("mnuFileItem");

    window_.setWindowTitle(
        QString::fromStdString(concat("좌표변환프로그램 Pelmik ", "(", kMaker, ") ",
                                      workspace_.settings.Cfg.Ver, " - ", workspace_.dataFile())));
}

} // namespace pelmik

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/window/Viewer.h"
#include "platform/desktop/Dialogs.h"
#include "ui_frmPelmik.h"

namespace pelmik {

/// The File menu with its recent files, and the other commands that ask for a file name.
class FileMenu {
public:
    FileMenu(QMainWindow& window, const Ui::frmPelmik& ui, Viewer& viewer, Workspace& workspace);

    void cmdSaveAs_Click();

private:
    /// Gives whether it ran to its end.
    using Command = std::function<bool()>;

    /// What to do with a name that the user chose.
    enum class Verdict { Take, AskAgain, GiveUp };
    using Judge = std::function<Verdict(const std::string&)>;

    void mnuFileItem_Click(const Command& command);
    bool newDataFile();
    bool openDataFile();
    bool copyDataFile();
    bool openRecentFile(const std::string& path);
    void mnuEditorSelect_Click();

    std::optional<std::string> chooseFile(const FileRequest& request, const Judge& judge);
    FileRequest dataRequest(FileRequest::Purpose purpose, std::string title,
                            std::string name) const;
    static Verdict judgeSource(const std::string& path, std::string_view advice, Verdict onCancel);
    static Verdict judgeTarget(const std::string& path, const std::string& question);

    void openAsDataFile(const std::string& path);
    void AddRecentFile(const std::string& path);
    void showRecentFiles();

    QMainWindow& window_;
    const Ui::frmPelmik& ui_;
    Viewer& viewer_;
    Workspace& workspace_;
    FileChooser cmd;
};

} // namespace pelmik

#pragma once

#include <string>
#include <string_view>

#include "app/window/Workspace.h"
#include "ui_frmeFile.h"

namespace pelmik {

/// The text editor of frmeFile. Loading and saving throw FileError, and then leave both the file
/// and the viewer as they were.
class Viewer {
public:
    Viewer(QGroupBox& frame, const Ui::frmeFile& ui, Workspace& workspace);

    /// The one guard before anything that takes the viewer's place. If there are edits, shows
    /// them and asks whether to save them; false if the user calls the command off. After "No" they
    /// stay until they really are replaced, so that a command which then fails has cost nothing.
    /// `warning` is added to the question.
    [[nodiscard]] bool confirmLeavingEdits(std::string_view warning = {});

    /// Shows `file`, with the guard.
    void open(const std::string& file);

    /// Shows `file`. The caller has asked the guard.
    void OpenRichText(const std::string& file);

    /// As OpenRichText, and offers the switch to the plot.
    void showReport(const std::string& file);

    /// Hides the viewer and drops its edits. The caller has asked the guard.
    void putAway();

    /// Reads the file again, without bringing the viewer into sight.
    void reload() { load(fileName_); }

    /// Asks first if saving would undo what was written to the viewer's file since it was loaded;
    /// false unless the user agrees. A locked text is refused its own file, with a message.
    [[nodiscard]] bool saveAs(const std::string& file);
    [[nodiscard]] bool save() { return saveAs(fileName_); }

    /// The File menu's save: saves and hides the text. Refused, with a message, unless the viewer
    /// holds the current data file.
    [[nodiscard]] bool saveDataFile();

    const std::string& fileName() const { return fileName_; }
    bool holds(const std::string& file) const;
    std::string text() const;

private:
    void cmdClose_Click();
    void showText();
    void load(const std::string& file);
    void hold(const std::string& file, const std::string& text);
    bool isLocked() const { return ui_.Richtxt->isReadOnly(); }
    bool hasEdits() const { return !isLocked() && typedText() != storedText_; }
    bool hasChangedOnDisk() const;
    QString typedText() const;

    QGroupBox& frame_;
    const Ui::frmeFile& ui_;
    Workspace& workspace_;
    std::string fileName_; ///< Empty while the viewer holds nothing.
    QString storedText_;   ///< typedText() as it was last loaded or saved.
};

} // namespace pelmik

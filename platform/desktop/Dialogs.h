#pragma once

/// Message boxes and file dialogs. All are modal.

#include <optional>
#include <string>
#include <vector>

#include "geodesy/Declare/Host.h"

class QWidget;

namespace pelmik {

/// What a dialog stands over; null before the window is shown. Not simply the active window: right
/// after a dialog has closed, there is none.
QWidget* dialogParent();

/// The real Host.
class DesktopHost : public Host {
public:
    void show(const Message& message) override;
    std::error_code start(const std::string& commandLine) override;
};

enum class Answer { Yes, No, Cancel };

Answer askYesNoCancel(const std::string& question);

/// True for Yes. A stray Enter means No.
bool askToReplace(const std::string& question);

/// True for OK.
bool askOkCancel(const std::string& question, Message::Icon icon = Message::Icon::None);

void beep();

/// Shows the hourglass while it lives.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

struct FileRequest {
    enum class Purpose { Open, Save };

    Purpose purpose = Purpose::Open;
    std::string title;
    /// Descriptions and patterns by turns: "Data Files (*.dat)|*.dat|All Files (*.*)|*.*".
    std::string types;
    int typeIndex = 1;  ///< The type offered first, counted from 1.
    std::string folder; ///< Empty for the folder of the dialog before.
    std::string name;
};

/// Asks for file names. It accepts any name, existing or not: the caller asks its own questions.
class FileChooser {
public:
    /// Empty if the user cancels.
    std::optional<std::string> choose(const FileRequest& request);

private:
    std::string lastFolder_;
};

} // namespace pelmik

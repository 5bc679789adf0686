#pragma once

#include <string>
#include <system_error>

namespace pelmik {

/// A message box with an OK button alone.
struct Message {
    enum class Icon { None, Information, Warning };

    std::string text;
    Icon icon = Icon::None;
    std::string title = {}; ///< Empty for the program's title.
};

/// What the window-free layers need of the desktop. This is the one process-wide seam.
class Host {
public:
    virtual ~Host() = default;

    /// Shows `message` and returns when the user has closed it.
    virtual void show(const Message& message) = 0;

    /// Starts a program with its arguments, through no shell, and does not wait for it.
    virtual std::error_code start(const std::string& commandLine) = 0;
};

/// Makes `host` the current Host for as long as this object lives.
class HostScope {
public:
    explicit HostScope(Host& host);
    ~HostScope();
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;

private:
    Host* previous_;
};

/// Throws std::logic_error outside every HostScope: no message may go unseen.
Host& currentHost();

void showMessage(std::string text, Message::Icon icon = Message::Icon::None);

/// Starts the program of the command line `cmd`, and tells the user if that fails.
void RunShell(const std::string& cmd);

} // namespace pelmik

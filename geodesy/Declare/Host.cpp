/*
 * Keeps one process-wide pointer to the current Host and sends messages and program starts through
 * it. Each HostScope remembers the pointer it replaced and puts it back, so nested scopes must end
 * in the reverse order of their creation.
 */
#include "geodesy/Declare/Host.h"

#include <stdexcept>
#include <utility>

#include "geodesy/genSub/Text.h"

namespace pelmik {
namespace {

Host* installedHost = nullptr;

} // namespace

HostScope::HostScope(Host& host) : previous_(std::exchange(installedHost, &host)) {}

HostScope::~HostScope() {
    installedHost = previous_;
}

Host& currentHost() {
    if (!installedHost)
        throw std::logic_error("no Host is installed");
    return *installedHost;
}

void showMessage(std::string text, Message::Icon icon) {
    currentHost().show({std::move(text), icon});
}

void RunShell(const std::string& cmd) {
    // An error code tests true only when its value is not 0, so a successful start says nothing.
    if (const std::error_code error = currentHost().start(cmd)) {
        showMessage(concat("Shell Program 실행에러", CrLf, cmd,
                           " Err = ", std::to_string(error.value()), "  ", error.message()));
    }
}

} // namespace pelmik

/*
 * Starts the Qt application, opens the window and returns the event loop's exit code, or
 * EXIT_FAILURE if the loop never finishes.
 */
#include <cstdlib>

#include <QApplication>

#include "app/window/Handlers.h"
#include "app/window/frmPelmik.h"
#include "platform/desktop/Appearance.h"
#include "platform/desktop/Dialogs.h"

namespace pelmik {
namespace {

int Main() {
    dressApplication();
    DesktopHost host;
    const HostScope hostScope(host);

    int exitCode = EXIT_FAILURE;
    reportingFailure([&exitCode] {
        // Locals are destroyed in reverse order, so the window goes before the workspace, printer
        // and port it was given.
        Workspace workspace(AppFolder{QApplication::applicationDirPath().toStdString()});
        Printer printer;
        ParallelPort port(ParallelPort::firstDevice());
        frmPelmik window(workspace, printer, port);
        window.show();
        exitCode = QApplication::exec();
    });
    return exitCode;
}

} // namespace
} // namespace pelmik

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    return pelmik::Main();
}

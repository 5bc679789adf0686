#include <gmock/gmock.h>
#include <QApplication>
#include <QTemporaryDir>

#include "platform/desktop/Appearance.h"

int main(int argc, char* argv[]) {
    // Qt's file dialog keeps a history, and its print dialog writes in the home folder. Neither may
    // be the developer's own.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // Nor may the printers be: there is no print server until a test starts a PrintServer.
    qputenv("CUPS_SERVER", home.filePath("no-print-server").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    pelmik::dressApplication();
    return RUN_ALL_TESTS();
}

#pragma once

#include <string>

#include "app/settings/AppFolder.h"
#include "app/window/Viewer.h"
#include "platform/desktop/Printer.h"
#include "platform/files/ParallelPort.h"
#include "ui_frmPelmik.h"
#include "ui_frmePrintMode.h"

namespace pelmik {

/// The print-mode panel, and the printing of texts in the way that it says. Its controls are the
/// settings: only the margin waits for the OK button, and nothing is stored.
class PrintPanel {
public:
    PrintPanel(const Ui::frmPelmik& window, const Ui::frmePrintMode& ui, const Viewer& viewer,
               const AppFolder& folder, Printer& printer, ParallelPort& port);

    void mnuPrintMode_Click();

    /// Shows again the frames that were in sight when this panel was last opened.
    void restoreFrames() const;

    /// Leaves its working files in the current folder.
    void printText(const std::string& text);

private:
    void cmdModeSave_Click();
    void cmdModeCancel_Click();

    /// Fast printing. The driver needs no file: it prints the text as shown, in any script.
    void printFile(const std::string& file);
    Font chosenFont() const;

    const Ui::frmPelmik& window_;
    const Ui::frmePrintMode& ui_;
    const Viewer& viewer_;
    const AppFolder& folder_;
    Printer& printer_;
    ParallelPort& port_;
    int leftMargin = 0;
    bool oneVisible = false;
    bool fileVisible = false;
};

} // namespace pelmik

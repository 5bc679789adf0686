#pragma once

#include <QMainWindow>

#include "app/window/ConversionPanel.h"
#include "app/window/FileMenu.h"
#include "app/window/PlotPanel.h"
#include "app/window/PrintPanel.h"
#include "app/window/ResultLog.h"

namespace pelmik {

/// The program's one window. It builds the forms, owns a small class for each panel, and handles
/// the commands that concern more than one of them.
class frmPelmik : public QMainWindow {
public:
    frmPelmik(Workspace& workspace, Printer& printer, ParallelPort& port);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// The controls, which must exist before the panels that work them.
    struct Forms {
        explicit Forms(QMainWindow& mainWindow);

        Ui::frmPelmik window;
        Ui::frmeOne one;
        Ui::frmeFile file;
        Ui::frmePrintMode printMode;
    };

    void Form_Load();
    void Form_Unload();
    void saveSettings();

    void mnuBatchGo_Click();
    void mnuOneOpen_Click();
    void mnuHelpFile_Click();
    void mnuAbout_Click();
    void cmdOneClose_Click();
    void cmdSave_Click();
    void cmdPrint_Click();

    Workspace& workspace_;
    Printer& printer_;
    Forms forms_{*this};
    ParameterPanel parameters_{forms_.one, workspace_};
    ConversionPanel conversions_{forms_.one, parameters_, workspace_};
    Viewer viewer_{*forms_.window.frmeFile, forms_.file, workspace_};
    PlotPanel plot_{forms_.file, viewer_, workspace_};
    FileMenu fileMenu_{*this, forms_.window, viewer_, workspace_};
    ResultLog log_{forms_.window, forms_.one, viewer_, workspace_.folder.resultLog()};
    PrintPanel printing_;
};

} // namespace pelmik

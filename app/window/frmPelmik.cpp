/*
 * Creates the controls, ties menu entries and buttons to the panels, and carries out the commands
 * that involve several panels: batch runs, switching between panels, saving, printing and closing.
 * Commands that replace or hide the viewer's text ask confirmLeavingEdits() first and stop if it
 * returns false. Failures are handled so that the user's text or the last good state survives
 * where it can.
 */
#include "app/window/frmPelmik.h"

#include <utility>

#include <QCloseEvent>
#include <QScreen>

#include "app/batch/BatchRun.h"
#include "app/batch/Report.h"
#include "platform/desktop/Appearance.h"

namespace pelmik {

frmPelmik::Forms::Forms(QMainWindow& mainWindow) {
    // The main form comes first because it creates the group boxes that the other three are set up
    // in.
    window.setupUi(&mainWindow);
    one.setupUi(window.frmeOne);
    file.setupUi(window.frmeFile);
    printMode.setupUi(window.frmePrintMode);
    window.stage->watchPanels();

    // Results are padded with blanks, and line up only in a fixed pitch.
    QFont digits = koreanFont("굴림체");
    digits.setPixelSize(12);
    // The search covers the whole window, so it has to follow every setupUi() call; boxes created
    // later would keep the default font. It also finds the edit line inside the combo box, which
    // is left out below.
    for (QLineEdit* box : mainWindow.findChildren<QLineEdit*>()) {
        if (box != one.cmb7Para->lineEdit())
            box->setFont(digits);
    }
}

// printing_ is initialised here because it needs `port`, which the window does not keep. It is
// declared last in the class, so the viewer and forms it refers to already exist.
frmPelmik::frmPelmik(Workspace& workspace, Printer& printer, ParallelPort& port)
    : workspace_(workspace),
      printer_(printer),
      printing_(forms_.window, forms_.printMode, viewer_, workspace.folder, printer, port) {
    const Ui::frmPelmik& menus = forms_.window;
    onClick(menus.mnuCorrEdit, [this] { viewer_.open(workspace_.folder.CorFile()); });
    onClick(menus.mnuCorrShow, [this] { viewer_.open(workspace_.folder.detailFile()); });
    // The path is looked up at each click, so the entry follows a change of data file.
    onClick(menus.mnuBatchEdit, [this] { viewer_.open(workspace_.dataFile()); });
    onClick(menus.mnuBatchGo, [this] { mnuBatchGo_Click(); });
    onClick(menus.mnuOneOpen, [this] { mnuOneOpen_Click(); });
    onClick(menus.mnuPrintMode, [this] { printing_.mnuPrintMode_Click(); });
    onClick(menus.mnuPrinterSelect, [this] { printer_.choose(); });
    onClick(menus.mnuHelpFile, [this] { mnuHelpFile_Click(); });
    onClick(menus.mnuAbout, [this] { mnuAbout_Click(); });
    onClick(forms_.one.cmdOneClose, [this] { cmdOneClose_Click(); });
    onClick(forms_.file.cmdPrintMode, [this] { printing_.mnuPrintMode_Click(); });
    onClick(forms_.file.cmdPrint, [this] { cmdPrint_Click(); });
    onClick(forms_.file.cmdSaveAs, [this] { fileMenu_.cmdSaveAs_Click(); });
    onClick(forms_.file.cmdSave, [this] { cmdSave_Click(); });
    Form_Load();
}

void frmPelmik::closeEvent(QCloseEvent* event) {
    // Edits that could not be saved keep the window open, as Cancel does.
    event->ignore();
    reportingFailure([&] {
        if (viewer_.confirmLeavingEdits()) {
            // The close is accepted before the settings are written, so a failure in Form_Unload()
            // does not hold the window open.
            event->accept();
            Form_Unload();
        }
    });
}

void frmPelmik::Form_Load() {
    move(screen()->geometry().topLeft());
    // Takes 88 % of the screen each way: 1920 x 1080 gives 1690 x 950.
    resize(screen()->size() * 0.88);
    forms_.window.frmeOne->hide();
    forms_.window.frmeFile->hide();
    forms_.window.frmePrintMode->hide();
}

void frmPelmik::Form_Unload() {
    saveSettings();
    plot_.SavePcfgFile(PlotPanel::UntouchedBox::KeepsStoredValue);
}

void frmPelmik::saveSettings() {
    parameters_.SaveCfg();
    workspace_.settings.WriteCfg();
}

void frmPelmik::mnuBatchGo_Click() {
    // The run overwrites the report and the detail file. If the viewer holds one of them,
    // answering "Yes" would save edits that the run then wipes out, hence the extra warning.
    const bool holdsAnOutput = viewer_.holds(reportFileOf(workspace_.dataFile())) ||
                               viewer_.holds(workspace_.folder.detailFile());
    const std::string warning = concat(
        "변환하면 이 파일을 새로 씁니다. 남겨 두려면 취소하고 다른이름으로 저장하십시오.", CrLf);
    if (!viewer_.confirmLeavingEdits(holdsAnOutput ? warning : ""))
        return;
    forms_.window.frmeOne->hide();
    // The run writes its own parameters into the report, so the panel must state its own again.
    workspace_.paramChanged = true;

    // Without a result the points of the previous run stay in the workspace, but the coordinate
    // panel is already hidden.
    std::optional<PointTable> pts = runBatch(workspace_.dataFile(), workspace_.folder);
    if (!pts)
        return;
    // Stored before the report is shown, so a failure to show it does not cost the new points.
    workspace_.pts = std::move(*pts);
    try {
        plot_.showReport();
    } catch (const std::exception&) {
        showMessage("파일을 보여주는데 에러가 발생하였습니다.");
    }
}

void frmPelmik::mnuOneOpen_Click() {
    if (!viewer_.confirmLeavingEdits())
        return;
    // After "No" the edits are still in the editor. This drops them, or a later command would ask
    // about text that is out of sight.
    viewer_.putAway();
    forms_.window.frmeOne->show();
}

void frmPelmik::mnuHelpFile_Click() {
    if (!viewer_.confirmLeavingEdits())
        return;
    try {
        // The file is read before the viewer changes, so if that fails the earlier text is still
        // there.
        viewer_.OpenRichText(workspace_.folder.helpFile());
    } catch (const FileError&) {
        beep();
        showMessage("도움말 File Pelmikhelp.txt를 열수 없습니다.");
    }
}

void frmPelmik::mnuAbout_Click() {
    // clang-format off
    showMessage(concat("좌표변환프로그램 Pelmik ", workspace_.settings.Cfg.Ver, CrLf,
                       "측량하는 분들을 위하여 만들었으며 누구나 무료로 쓸 수 있습니다.", CrLf,
                       "소스가 공개되어 있으므로 필요에 맞게 고쳐 써도 됩니다.", CrLf,
                       "계산 결과는 보증하지 않으니 반드시 사용자가 직접 확인하십시오.", CrLf,
                       kMaker, "는 그 밖의 GPS, DGPS 측량 프로그램도 개발합니다.", CrLf,
                       "질문과 제안은 언제든지 환영합니다."));
    // clang-format on
}

void frmPelmik::cmdOneClose_Click() {
    // Saving goes first: if it throws, the panel stays in sight.
    saveSettings();
    forms_.window.frmeOne->hide();
}

void frmPelmik::cmdSave_Click() {
    // A locked text, or a refusal to overwrite a file that changed on disk, leaves the viewer
    // open.
    if (!viewer_.save())
        return;
    forms_.window.frmeFile->hide();
    printing_.restoreFrames();
}

void frmPelmik::cmdPrint_Click() {
    // The button serves both views. The text is taken from the editor, so unsaved edits are
    // printed too.
    if (plot_.isShowing())
        plot_.print(printer_);
    else
        printing_.printText(viewer_.text());
}

} // namespace pelmik

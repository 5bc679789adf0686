#include "app/window/Viewer.h"

#include <QTextBlock>

#include "app/window/Handlers.h"
#include "platform/desktop/Appearance.h"
#include "platform/desktop/Dialogs.h"
#include "platform/files/TextFile.h"

namespace pelmik {
namespace {

/// The editor has line ends of its own: one for Enter, another for Shift+Enter.
QString withLineFeeds(QString text) {
    text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    return text;
}

} // namespace

Viewer::Viewer(QGroupBox& frame, const Ui::frmeFile& ui, Workspace& workspace)
    : frame_(frame), ui_(ui), workspace_(workspace) {
    QFont font = koreanFont("굴림체");
    font.setPointSizeF(9.75);
    ui.Richtxt->setFont(font);
    ui.Richtxt->setTabStopDistance(8 * QFontMetricsF(font).horizontalAdvance('0'));
    onClick(ui.cmdClose, [this] { cmdClose_Click(); });
}

bool Viewer::confirmLeavingEdits(std::string_view warning) {
    if (!hasEdits())
        return true;
    showText();
    const Answer answer = askYesNoCancel(concat("파일 ", fileName_, " 의 내용이 바뀌었습니다.",
                                                CrLf, warning, "저장하시겠습니까 ? "));
    return answer == Answer::Yes ? save() : answer == Answer::No;
}

void Viewer::open(const std::string& file) {
    if (confirmLeavingEdits())
        OpenRichText(file);
}

void Viewer::OpenRichText(const std::string& file) {
    load(file);
    ui_.cmdShow->setEnabled(false);
    showText();
}

void Viewer::showReport(const std::string& file) {
    load(file);
    ui_.cmdShow->setEnabled(true);
    showText();
}

void Viewer::putAway() {
    frame_.hide();
    if (hasEdits())
        ui_.Richtxt->setPlainText(storedText_);
}

bool Viewer::saveAs(const std::string& file) {
    if (isLocked() && holds(file)) {
        showMessage(concat("파일 ", file, " 은 읽기 전용이므로 저장하지 않았습니다."));
        return false;
    }
    if (hasEdits()) // Should the save fail, they must be within reach.
        showText();
    if (holds(file) && hasChangedOnDisk()) {
        showText();
        if (!askToReplace(concat("편집창에 연 뒤에 파일 ", file, " 이 바뀌었습니다.", CrLf,
                                 "저장하면 그 사이에 바뀐 내용을 잃습니다.", CrLf,
                                 "덧 씌워서 저장하시겠습니까 ? ")))
            return false;
    }
    writeTextFile(file, text());
    fileName_ = file;
    storedText_ = typedText();
    if (isSameFile(file, workspace_.folder.CorFile()))
        workspace_.paramChanged = true;
    return true;
}

bool Viewer::saveDataFile() {
    if (!holds(workspace_.dataFile())) {
        showMessage(concat("데이터 파일 ", workspace_.dataFile(),
                           " 이 편집창에 열려 있지 않아 저장하지 않았습니다."));
        return false;
    }
    if (!save())
        return false;
    ui_.Richtxt->hide();
    return true;
}

bool Viewer::holds(const std::string& file) const {
    return !fileName_.empty() && isSameFile(fileName_, file);
}

std::string Viewer::text() const {
    return typedText().toStdString();
}

void Viewer::cmdClose_Click() {
    frame_.hide();
    hold("", ""); // The edits are dropped here, and no later command may save them.
}

void Viewer::showText() {
    if (ui_.cmdShow->isEnabled())
        ui_.cmdShow->setText("그림보기");
    ui_.pctPlot->hide();
    ui_.frmePcfg->hide();
    ui_.Richtxt->show();
    frame_.raise();
    frame_.show();
    ui_.Richtxt->setFocus();
}

void Viewer::load(const std::string& file) {
    // The control-point file is the one that the user is meant to create here.
    const bool isNew =
        FileStatus(file) == FileState::Missing && isSameFile(file, workspace_.folder.CorFile());
    hold(file, isNew ? "" : readTextFile(file));
}

void Viewer::hold(const std::string& file, const std::string& text) {
    fileName_ = file;
    frame_.setTitle(asCaption(file));
    storedText_ = withLineFeeds(QString::fromStdString(text));
    ui_.Richtxt->setPlainText(storedText_);

    ui_.Richtxt->setReadOnly(file.empty() || holds(workspace_.folder.helpFile()));
    ui_.cmdSave->setEnabled(!isLocked());
}

bool Viewer::hasChangedOnDisk() const {
    return FileStatus(fileName_) == FileState::Exists &&
           withLineFeeds(QString::fromStdString(readTextFile(fileName_))) != storedText_;
}

/// Not toPlainText(), which would turn a no-break space into a blank unasked.
QString Viewer::typedText() const {
    QString text = ui_.Richtxt->document()->toRawText();
    // The syllable being typed is not in the document yet, so it is read from where it is shown.
    const QTextCursor cursor = ui_.Richtxt->textCursor();
    text.insert(cursor.position(), cursor.block().layout()->preeditAreaText());
    return withLineFeeds(text);
}

} // namespace pelmik

/*
 * Puts messages and questions to the user through Qt's modal boxes and file dialog, and turns the
 * outcome into plain answers. Message boxes go through showBox, and both kinds of dialog take
 * their parent from dialogParent. Callers wait, as exec returns only when the dialog has closed.
 * FileChooser alone keeps something between calls: the folder last asked for.
 */
#include "platform/desktop/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>

#include "platform/files/Programs.h"

namespace pelmik {
namespace {

constexpr auto kYesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

int showBox(const Message& message, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton onEnter = QMessageBox::NoButton) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(message.title.empty() ? QApplication::applicationName()
                                             : QString::fromStdString(message.title));
    box.setIcon(message.icon == Message::Icon::Warning       ? QMessageBox::Warning
                : message.icon == Message::Icon::Information ? QMessageBox::Information
                                                             : QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText); // A path or a typed text is no markup.
    box.setText(QString::fromStdString(message.text));
    box.setStandardButtons(buttons);
    // NoButton leaves the choice of the Enter button to Qt.
    box.setDefaultButton(onEnter);
    return box.exec();
}

/// Qt takes the pattern from the last parentheses of a filter, and is told not to show those.
QStringList nameFilters(const std::string& types) {
    const QStringList parts = QString::fromStdString(types).split('|');
    QStringList filters;
    // The bound drops a description that has no pattern. "All Files (*.*)|*.*" becomes "All Files
    // (*.*) (*)", since *.* would pass over names without a dot.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + " (" + (parts[i + 1] == "*.*" ? "*" : parts[i + 1]) + ")";
    return filters;
}

} // namespace

QWidget* dialogParent() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

void DesktopHost::show(const Message& message) {
    showBox(message, QMessageBox::Ok);
}

std::error_code DesktopHost::start(const std::string& commandLine) {
    return startProgram(commandLine);
}

Answer askYesNoCancel(const std::string& question) {
    const int button = showBox({question, Message::Icon::Warning}, kYesNoCancel);
    // Escape and the window's close button count as Cancel in Qt, so they end here as well.
    return button == QMessageBox::Yes  ? Answer::Yes
           : button == QMessageBox::No ? Answer::No
                                       : Answer::Cancel;
}

bool askToReplace(const std::string& question) {
    return showBox({question, Message::Icon::Warning}, kYesNoCancel, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool askOkCancel(const std::string& question, Message::Icon icon) {
    return showBox({question, icon}, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void beep() {
    QApplication::beep();
}

Hourglass::Hourglass() {
    // Qt stacks these cursors, so hourglasses may nest. Each destructor takes off one, which is
    // why a copy must not exist.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass() {
    QApplication::restoreOverrideCursor();
}

std::optional<std::string> FileChooser::choose(const FileRequest& request) {
    // Kept even if the user then cancels. A folder that the user merely browses to is not kept.
    if (!request.folder.empty())
        lastFolder_ = request.folder;

    // The options follow at once, because Qt wants DontUseNativeDialog set before the other
    // properties.
    QFileDialog dialog(dialogParent(), QString::fromStdString(request.title));
    // Qt's own dialog lists .DAT under *.dat and opens new names; those of the desktops do not.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                      QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.purpose == FileRequest::Purpose::Save ? QFileDialog::AcceptSave
                                                                       : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = nameFilters(request.types);
    dialog.setNameFilters(filters);
    // value() turns an index outside the list into an empty string, where operator[] would fail.
    dialog.selectNameFilter(filters.value(request.typeIndex - 1));
    dialog.setDirectory(QString::fromStdString(lastFolder_));
    dialog.selectFile(QString::fromStdString(request.name));

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().value(0).toStdString();
}

} // namespace pelmik

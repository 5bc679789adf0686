#include "platform/files/Programs.h"

#include <QProcess>
#include <QStandardPaths>

namespace pelmik {

std::error_code startProgram(const std::string& commandLine) {
    const QStringList words = QProcess::splitCommand(QString::fromStdString(commandLine));
    const QString program = QStandardPaths::findExecutable(words.value(0));
    if (words.isEmpty() || program.isEmpty())
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (!QProcess::startDetached(program, words.mid(1)))
        return std::make_error_code(std::errc::executable_format_error);
    return {};
}

} // namespace pelmik

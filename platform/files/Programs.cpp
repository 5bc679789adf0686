#include "platform/files/Programs.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace pelmik {

std::error_code startProgram(const std::string& commandLine) {
    const QStringList words = QProcess::splitCommand(QString::fromStdString(commandLine));
    const QString program = words.value(0);
    if (QProcess::startDetached(program, words.mid(1)))
        return {};
    // Qt gives no error number, but the usual cause can be told from the rest.
    const bool found = QFile::exists(program) || !QStandardPaths::findExecutable(program).isEmpty();
    return std::make_error_code(found ? std::errc::executable_format_error
                                      : std::errc::no_such_file_or_directory);
}

} // namespace pelmik

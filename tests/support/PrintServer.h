#pragma once

#include <string>

#include <QProcess>
#include <QTemporaryDir>

namespace pelmik {

/// A real CUPS server on a socket of its own, and this process's server for as long as it lives.
/// Its one queue, "Office", is paused: it takes jobs and keeps them.
class PrintServer {
public:
    PrintServer();
    ~PrintServer();

    /// Runs a client program such as cupsreject on this server, and gives what it printed.
    std::string run(const QString& program, const QStringList& arguments) const;

    void addOffice() const;
    void stop();

private:
    QTemporaryDir folder_;
    QString socket_ = folder_.filePath("socket");
    QProcess cupsd_;
};

} // namespace pelmik

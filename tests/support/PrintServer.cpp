/*
 * Runs a private cupsd for print tests, with its settings, logs and socket in a temporary folder.
 * The constructor writes the settings, starts the server, waits for its socket, adds the queue and
 * then points the CUPS calls of this process at it. The destructor stops the server and gives the
 * process its default one back.
 */
#include "tests/support/PrintServer.h"

#include <fstream>

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <QStandardPaths>
#include <QTest>

namespace pelmik {
namespace {

/// Some lie where only root's PATH looks.
QString systemProgram(const QString& name) {
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin"});
}

} // namespace

PrintServer::PrintServer() {
    const std::string folder = folder_.path().toStdString();
    std::ofstream(folder + "/cupsd.conf")
        << "Listen " << socket_.toStdString() << "\nBrowsing Off\n"
        << "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n";
    std::ofstream files(folder + "/cups-files.conf");
    for (const char* place : {"ServerRoot", "RequestRoot", "CacheDir", "StateDir", "TempDir"})
        files << place << " " << folder << "\n";
    for (const char* file : {"AccessLog", "ErrorLog", "PageLog", "Printcap"})
        files << file << " " << folder << "/" << file << "\n";
    // cupsd reads this file when it starts, so the text must be flushed to disk before that.
    files.close();

    cupsd_.start(systemProgram("cupsd"), {"-f", "-c", folder_.filePath("cupsd.conf"), "-s",
                                          folder_.filePath("cups-files.conf")});
    // The client programs that addOffice runs can connect only once the socket is there.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(socket_); }, 30000));
    addOffice();
    cupsSetServer(socket_.toLocal8Bit());
}

PrintServer::~PrintServer() {
    stop();
    cupsSetServer(nullptr);
}

void PrintServer::addOffice() const {
    run("lpadmin", {"-p", "Office", "-v", "file:/dev/null"});
    // lpadmin without -E leaves a new queue stopped and refusing jobs. This lets jobs in but does
    // not start the queue, so they wait.
    run("cupsaccept", {"Office"});
}

std::string PrintServer::run(const QString& program, const QStringList& arguments) const {
    QProcess client;
    client.start(systemProgram(program), QStringList{"-h", socket_} + arguments);
    EXPECT_TRUE(client.waitForFinished() && client.exitCode() == 0)
        << program.toStdString() << ": " << client.readAllStandardError().toStdString();
    return client.readAll().toStdString();
}

void PrintServer::stop() {
    // Does nothing if a test has already stopped the server and the destructor calls again.
    cupsd_.terminate();
    cupsd_.waitForFinished();
}

} // namespace pelmik

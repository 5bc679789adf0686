/*
 * Gives each job a detached thread that waits for the job before it, then writes its bytes to the
 * device in pieces. The outcome comes back through a future, which a timer polls until the queue
 * is empty. A shared byte counter lets the destructor tell a slow printer from a stalled one.
 */
#include "platform/files/ParallelPort.h"

#include <chrono>
#include <thread>
#include <utility>

#include <QFile>

#include "geodesy/Declare/Host.h"
#include "geodesy/genSub/Text.h"

namespace pelmik {
namespace {

using namespace std::chrono_literals;

/// Returns why it failed, or nothing.
std::string copyToDevice(const std::string& device, std::string_view bytes,
                         std::atomic<std::size_t>& bytesTaken) {
    QFile port(QString::fromStdString(device));
    if (!port.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return port.errorString().toStdString();
    while (!bytes.empty()) {
        // Small pieces, so that progress shows even with a slow printer.
        const std::string_view piece = bytes.substr(0, 128);
        if (port.write(piece.data(), std::ssize(piece)) != std::ssize(piece))
            return port.errorString().toStdString();
        bytesTaken += piece.size();
        bytes.remove_prefix(piece.size());
    }
    return {};
}

} // namespace

std::string ParallelPort::firstDevice() {
#ifdef Q_OS_WIN
    return "\\\\.\\LPT1";
#else
    return "/dev/lp0";
#endif
}

ParallelPort::ParallelPort(std::string device) : device_(std::move(device)) {
    poll_.callOnTimeout([this] { reportFinishedJobs(); });
}

ParallelPort::~ParallelPort() {
    // Waiting for the newest job covers them all, since each waits for its predecessor. A round of
    // 3 seconds in which no piece was finished ends the wait.
    while (!jobs_.empty()) {
        const std::size_t before = *bytesTaken_;
        if (jobs_.back().wait_for(3s) == std::future_status::ready || *bytesTaken_ == before)
            break;
    }
}

void ParallelPort::send(std::string bytes) {
    std::shared_future<std::string> previous =
        jobs_.empty() ? std::shared_future<std::string>() : jobs_.back();
    std::promise<std::string> outcome;
    // The future has to be taken here, before the promise moves into the thread.
    jobs_.push_back(outcome.get_future());
    // Detached, and owning all it uses: a write to a stalled device cannot be called off.
    std::thread([device = device_, bytes = std::move(bytes), bytesTaken = bytesTaken_,
                 previous = std::move(previous), outcome = std::move(outcome)]() mutable {
        if (previous.valid())
            previous.wait();
        outcome.set_value(copyToDevice(device, bytes, *bytesTaken));
    }).detach();
    poll_.start(20ms);
}

void ParallelPort::reportFinishedJobs() {
    while (!jobs_.empty() && jobs_.front().wait_for(0s) == std::future_status::ready) {
        const std::string failure = jobs_.front().get();
        // Removed before the message, so that a timer tick while it shows cannot report the job
        // twice.
        jobs_.pop_front();
        if (!failure.empty())
            showMessage(concat("프린터 포트 ", device_, " 로 인쇄할 수 없습니다.", CrLf, failure));
    }
    if (jobs_.empty())
        poll_.stop();
}

} // namespace pelmik

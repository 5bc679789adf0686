#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <future>
#include <memory>
#include <string>

#include <QTimer>

namespace pelmik {

/// Copies bytes to a line printer's device in the background: a printer takes minutes over a
/// report, and one that is out of paper takes nothing at all.
class ParallelPort {
public:
    /// The first parallel port of this system.
    static std::string firstDevice();

    explicit ParallelPort(std::string device);

    /// Waits for the jobs in hand, but only while the printer goes on taking them.
    ~ParallelPort();

    /// Returns at once; jobs go out in order. A device that is missing (it is never created) or
    /// fails shows a message later, from the event loop.
    void send(std::string bytes);

private:
    void reportFinishedJobs();

    std::string device_;
    std::deque<std::shared_future<std::string>> jobs_; ///< Each gives why it failed, if it did.
    std::shared_ptr<std::atomic<std::size_t>> bytesTaken_ =
        std::make_shared<std::atomic<std::size_t>>();
    QTimer poll_;
};

} // namespace pelmik

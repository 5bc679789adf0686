#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "geodesy/Declare/Host.h"

namespace pelmik {

/// The Host for as long as it lives. A message that the test has not taken fails the test.
class RecordingHost : public Host {
public:
    ~RecordingHost() override { EXPECT_THAT(messages_, testing::IsEmpty()); }

    void show(const Message& message) override { messages_.push_back(message.text); }

    std::error_code start(const std::string& commandLine) override {
        started.push_back(commandLine);
        return startResult;
    }

    std::vector<std::string> takeMessages() { return std::exchange(messages_, {}); }

    std::vector<std::string> started;
    std::error_code startResult;

private:
    std::vector<std::string> messages_;
    HostScope scope_{*this};
};

} // namespace pelmik

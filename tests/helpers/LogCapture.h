#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace test {

// While it lives, log lines are kept here instead of going to stderr.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            (level == engine::LogLevel::Info ? infos : problems).emplace_back(message);
            if (level == engine::LogLevel::Error) errors.emplace_back(message);
        });
    }
    ~LogCapture() { engine::Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> problems;  // warnings and errors
    std::vector<std::string> errors;

private:
    engine::Log::Sink previous_;
};

}  // namespace test

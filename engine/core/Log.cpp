/*
 * Sends messages to an installed sink or, without one, to stderr. One mutex guards the sink and
 * the minimum level, both held in function-local statics that are ready on first use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        // The sink runs with the mutex held, so it must not log itself. It receives every level,
        // as the minimum applies to stderr alone.
        CurrentSink()(level, message);
        return;
    }
    if (static_cast<int>(level) < static_cast<int>(MinimumLevel())) return;
    // The explicit length is needed because a string_view may lack a terminating null.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    // Lets the caller restore the old sink later; an empty one brings stderr back.
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(SinkMutex());
    MinimumLevel() = level;
}

}  // namespace engine

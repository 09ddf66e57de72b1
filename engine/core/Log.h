#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Everything the game logs goes to stderr as "[info] ...", "[warn] ...", "[error] ...".
// Tests install a sink to read what was logged.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the stderr writer; pass nullptr to restore it. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Silences Info lines (headless runs keep stderr for warnings).
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace engine

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "services/EventParameter.h"

namespace hexpop {

// Where the game's analytics events go. Until the analytics service is connected they
// are written to the log as "Analytics: <event> [<parameter>=<value>]", so a run can
// still be followed event by event.
class Analytics {
public:
    Analytics() = delete;

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameter, int value);
    static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    static void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters);

    // "level_" followed by the level with at least three digits: level_007, level_1234.
    static std::string LevelName(int level);
    // The level with at least three digits: 007.
    static std::string ThreeDigits(int level);

    // The per-level start event is sent only below this level (a remote value, built-in 256).
    static inline int game_play_level_logevent_name_value = 256;
    // Level starts of this run (counted for the remote-configuration service).
    static inline int countPlay = 0;

    static void Reset();
};

}  // namespace hexpop

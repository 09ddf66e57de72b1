#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/AnalyticsSender.h"
#include "services/FireBaseController.h"

namespace hexpop {

// Where the game's analytics events go. Every event is written to the log as
// "Analytics: <event> [<parameter>=<value>]". Once connected, and while the player's
// setting allows it, it is also stored in the outbox beside the profile and, when an
// endpoint is configured, sent there in batches. An event carries its name, its one
// parameter, the time, a random event id and the random install id; nothing else about
// the player or the device.
struct AnalyticsParameter {
    std::string name;
    std::variant<int, float, std::string> value;
};

class Analytics {
public:
    Analytics() = delete;

    // The player's setting (profile key, 1 on / 0 off; on when absent).
    static constexpr const char* kEnabledKey = "ANALYTICS_ENABLED";
    // The random install id, made once at the first stored event.
    static constexpr const char* kInstallIdKey = "ANALYTICS_INSTALL_ID";

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameter, int value);
    static void LogEvent(std::string_view name, std::string_view parameter, float value);
    static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    static void LogEvent(std::string_view name, std::string_view parameter, const char* value) {
        LogEvent(name, parameter, std::string_view(value));
    }
    // An event with several parameters (the advert revenue report).
    static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

    // Opens the outbox at `outboxFile` and, with an endpoint, starts sending. Main thread.
    // `senderSettings` tunes the sender; its endpoint and file are taken from here.
    static bool Connect(const std::filesystem::path& outboxFile, std::optional<std::string> endpoint,
                        AnalyticsSenderSettings senderSettings = {});
    // Stops sending and closes the outbox. With `flushSeconds`, first gives the sender that
    // long at most to send what is waiting (at quit, so the last session is not held back
    // until the next launch). A transfer still in flight is stopped; its events stay.
    static void Disconnect(double flushSeconds = 0.0);
    static bool Connected();

    // The player's choice. Turning it off stops sending and empties the outbox.
    static bool Enabled();
    static void SetEnabled(bool enabled);
    static std::string InstallId();

    // "level_" followed by the level with at least three digits: level_007, level_1234.
    static std::string LevelName(int level);
    // The level with at least three digits: 007.
    static std::string ThreeDigits(int level);

    // The per-level start event is sent only below this level (the remote value).
    static inline int& game_play_level_logevent_name_value = FireBaseController::game_play_level_logevent_name_value;
    // Level starts of this run.
    static inline int& countPlay = FireBaseController::countPlay;

    // Process-start values of the two fields above (tests).
    static void Reset();
};

}  // namespace hexpop

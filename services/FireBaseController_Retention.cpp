/*
 * Sends the daily retention events and forwards the LogEvent overloads to Analytics. The check
 * works from two saved stamps: the first launch gives the day number, and the last report decides
 * whether a full day has passed. A report moves the second stamp to now, so a gap of three days
 * yields one report, not three.
 */
#include "engine/device/Device.h"
#include "foundation/PlayerData.h"
#include "foundation/TickMath.h"
#include "services/Analytics.h"
#include "services/FireBaseController.h"

namespace hexpop {
namespace {

constexpr int kRetentionDays = 30;

// Pads to two digits, so day 7 gives users_retention_day_07 and day 30 gives
// users_retention_day_30.
std::string TwoDigits(int64_t day) {
    std::string text = std::to_string(day);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

void FireBaseController::DailyRetentionCheck() {
    const int64_t now = engine::Device::NowTicks();
    if (PlayerData::GetString(LAST_TIME_STAMP_KEY, "").empty()) PlayerData::SetTicks(LAST_TIME_STAMP_KEY, now);
    const int64_t first = PlayerData::GetTicks(FIRST_TIME_STAMP_KEY, now);
    const int64_t last = PlayerData::GetTicks(LAST_TIME_STAMP_KEY, now);
    // A very first check has just stamped now, so the difference is 0 and nothing is sent. A clock
    // set back gives a negative difference and also ends here.
    if (SaturatingSub(now, last) < TICK_IN_DAY) return;
    PlayerData::SetTicks(LAST_TIME_STAMP_KEY, now);

    const int currentLevel = PlayerData::CurrentLevel();
    const int lastLevel = PlayerData::GetInt(LAST_LEVEL_PLAY_KEY, currentLevel);
    const int64_t day = SaturatingSub(now, first) / TICK_IN_DAY;
    // Going from level 5 to 9 counts 4; a lower level than last time counts 0.
    const int played = currentLevel > lastLevel ? currentLevel - lastLevel : 0;
    // A clock set back before the first launch gives no day to report.
    if (day >= 0 && day <= kRetentionDays) {
        const std::string name = "users_retention_day_" + TwoDigits(day);
        LogEvent(name, "current_level", currentLevel);
        LogEvent(name, "number_level_in_day", played);
    }
    // Saved after day 30 as well, when events are no longer sent.
    PlayerData::SetInt(LAST_LEVEL_PLAY_KEY, currentLevel);
}

void FireBaseController::LogEvent(std::string_view eventName) { Analytics::LogEvent(eventName); }

void FireBaseController::LogEvent(std::string_view eventName, std::string_view paramName,
                                  std::string_view paramValue) {
    Analytics::LogEvent(eventName, paramName, paramValue);
}

void FireBaseController::LogEvent(std::string_view eventName, std::string_view paramName, int paramValue) {
    Analytics::LogEvent(eventName, paramName, paramValue);
}

void FireBaseController::LogEvent(std::string_view eventName, std::string_view paramName, float paramValue) {
    Analytics::LogEvent(eventName, paramName, paramValue);
}

}  // namespace hexpop

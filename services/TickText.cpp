/*
 * Splits a tick count into whole days and the second within the day by integer division, then lets
 * chrono turn the days into a calendar date; fractions of a second are dropped.
 */
#include "services/TickText.h"

#include <chrono>
#include <cstdio>

namespace hexpop {

std::string TickText::Format(int64_t ticks) {
    using namespace std::chrono;
    constexpr int64_t kTicksPerSecond = 10'000'000;
    // Days from 0001-01-01 to 1970-01-01.
    constexpr int64_t kDaysBeforeEpoch = 719'162;
    // Negative input prints as the first instant, 0001-01-01 00:00:00.
    if (ticks < 0) ticks = 0;
    const int64_t seconds = ticks / kTicksPerSecond;
    const int64_t dayCount = seconds / 86'400;
    // 90,061 s gives day 1 and 3,661 s here, printed as 0001-01-02 01:01:01.
    const int64_t inDay = seconds % 86'400;
    const year_month_day date{sys_days{days{dayCount - kDaysBeforeEpoch}}};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(inDay / 3600), static_cast<long long>(inDay / 60 % 60),
                  static_cast<long long>(inDay % 60));
    return text;
}

}  // namespace hexpop

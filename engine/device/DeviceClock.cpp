/*
 * Produces local time in ticks, from an installed override when there is one and from the system
 * clock otherwise.
 */
#include <chrono>
#include <ctime>

#include "engine/device/Device.h"

namespace engine {
namespace {
std::function<int64_t()>& ClockOverride() {
    static std::function<int64_t()> clock;
    return clock;
}

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kDaysToUnixEpoch = 719162;

int64_t RealLocalTicks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    auto sinceEpoch = duration_cast<microseconds>(now.time_since_epoch()).count();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    int64_t offsetSeconds = local.tm_gmtoff;
    // A microsecond is ten ticks. At the Unix epoch in a zone one hour ahead, sinceEpoch is 0 and
    // offsetSeconds is 3600, which gives 01:00 on 1970-01-01.
    return (kDaysToUnixEpoch * 86400 + offsetSeconds) * Device::kTicksPerSecond + sinceEpoch * 10;
}
}  // namespace

int64_t Device::NowTicks() { return ClockOverride() ? ClockOverride()() : RealLocalTicks(); }

void Device::SetClock(std::function<int64_t()> clock) { ClockOverride() = std::move(clock); }

}  // namespace engine

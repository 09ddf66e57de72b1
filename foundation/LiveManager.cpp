/*
 * Keeps the lives count in step with the wall clock, using one stored start stamp. Update polls
 * CheckLive, which either runs down an unlimited period or turns elapsed time into lives, and
 * MinusLive restarts the stamp when a full count is broken. The static time fields hold the
 * results of the latest check.
 */
#include "foundation/LiveManager.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/device/Device.h"
#include "foundation/GameDefine.h"
#include "foundation/PlayerData.h"
#include "foundation/TickMath.h"

namespace hexpop {
namespace {

constexpr const char* kTimeStampKey = "time_stamp";

// Division rounding toward minus infinity, and the matching non-negative remainder:
// with the clock set back before the stamp the countdown still runs within one period.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
// For a = -1 and b = 5 the raw remainder -1 becomes 4, which matches FloorDiv's -1: -1 * 5 + 4 =
// -1.
int64_t FloorMod(int64_t a, int64_t b) {
    const int64_t r = a % b;  // b > 0 here; never multiplies back, so no overflow at the range ends
    return r < 0 ? r + b : r;
}

}  // namespace

void LiveManager::Awake() { engine::ClaimSingleton(this, Instance); }

void LiveManager::OnDestroy() { engine::ReleaseSingleton(this, Instance); }

void LiveManager::Update() {
    if (!active) return;
    if (++count <= FRAME_TO_UPDATE) return;
    count = 0;
    CheckLive();
}

int64_t LiveManager::GetTimeStamp() {
    int64_t stored = PlayerData::GetTicks(kTimeStampKey, 0);
    if (stored == 0) {
        stored = engine::Device::NowTicks();
        PlayerData::SetTicks(kTimeStampKey, stored);
    }
    return stored;
}

void LiveManager::CheckLive() {
    timeStamp = GetTimeStamp();
    currentTime = engine::Device::NowTicks();

    if (PlayerData::GetUnLimitLive()) {
        // The stored unlimited time is a length counted from the stamp: length 100, stamp 1000 and
        // now 1030 leave 70.
        timeUnLimitLive = SaturatingSub(SaturatingAdd(PlayerData::GetTimeUnLimitLive(), timeStamp), currentTime);
        if (timeUnLimitLive < 0) {
            PlayerData::SetUnLimitLive(0);
            PlayerData::SetTimeUnLimitLive(0);
        }
        return;
    }

    const int lives = PlayerData::GetLives();
    // At a full count the fields below are not refreshed and keep their last values.
    if (lives >= PlayerData::GetMaxLive()) return;

    const int64_t elapsed = SaturatingSub(currentTime, timeStamp);
    // The lower bound of one minute keeps the divisor above zero.
    const int64_t period = std::max(1, minutes_to_bonus_live_value) * TICK_IN_MINUTES;
    timeLeftLimitLive = elapsed;
    liveBonus = FloorDiv(elapsed, period);
    // With a 5-minute period, 7 minutes elapsed give liveBonus 1 and 3 minutes left; -1 minute
    // gives liveBonus -1, so no life, and 1 minute left.
    timeLeftBonus = period - FloorMod(elapsed, period);
    if (liveBonus >= 1) {
        // The part of a period already elapsed is not carried over.
        const int64_t gained = std::min<int64_t>(liveBonus, GameDefine::MAX_LIVE);
        // The gain was capped before this cast, so a very long absence cannot overflow the int.
        PlayerData::SetLives(lives + static_cast<int>(gained));
        PlayerData::SetTicks(kTimeStampKey, currentTime);
    }
}

void LiveManager::MinusLive() {
    if (PlayerData::GetUnLimitLive()) return;
    const int lives = PlayerData::GetLives();
    PlayerData::SetLives(lives - 1);
    // Here lives is still the count before the loss: with a maximum of 5, going from 5 to 4
    // restarts the stamp, while going from 4 to 3 keeps the time already waited.
    if (lives >= PlayerData::GetMaxLive()) PlayerData::SetTicks(kTimeStampKey, engine::Device::NowTicks());
}

void LiveManager::Reset() {
    timeStamp = 0;
    currentTime = 0;
    liveBonus = 0;
    timeLeftBonus = 0;
    timeLeftLimitLive = 0;
    timeUnLimitLive = 0;
    minutes_to_bonus_live_value = 5;
    active = true;
}

}  // namespace hexpop

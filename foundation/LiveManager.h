#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace hexpop {

// The lives refill timer. One life comes back every `minutes_to_bonus_live_value`
// minutes of wall-clock time while the count is below the maximum, also while the game
// is closed: only the start of the running period is stored ("time_stamp"), so lives
// earned while closed are added on the first update after launch.
// A single object for the whole run: a second copy destroys itself.
class LiveManager : public engine::Cloneable<LiveManager> {
public:
    static constexpr int64_t TICKS_IN_SECONDS = 10'000'000;
    static constexpr int64_t TICK_IN_MINUTES = 600'000'000;
    static constexpr int FRAME_TO_UPDATE = 6;

    static inline LiveManager* Instance = nullptr;
    static inline int64_t timeStamp = 0;          // start of the running refill period
    static inline int64_t currentTime = 0;        // now, at the last update
    static inline int64_t liveBonus = 0;          // whole periods elapsed at the last update
    static inline int64_t timeLeftBonus = 0;      // ticks until the next life
    static inline int64_t timeLeftLimitLive = 0;  // ticks elapsed since timeStamp
    static inline int64_t timeUnLimitLive = 0;    // ticks of unlimited lives left
    static inline int minutes_to_bonus_live_value = 5;
    static inline bool active = true;

    int count = 0;

    void Awake() override;
    void OnDestroy() override;
    // Per frame: the work runs every seventh frame while `active`.
    void Update() override;

    // The refill check itself.
    static void CheckLive();
    // Takes one life (none during an unlimited period). Leaving the full count starts
    // the refill clock; below full the running period goes on.
    static void MinusLive();
    // The stored period start; absent or "0" stores now first.
    static int64_t GetTimeStamp();

    // Process-start values (tests); the singleton slot is left alone.
    static void Reset();
};

}  // namespace hexpop

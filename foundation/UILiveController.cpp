/*
 * Works out the lives, countdown and coin texts from PlayerData and LiveManager. Start fills in
 * the first values, then Update calls SetLiveDisplay at a reduced rate. That method rewrites texts
 * only on a change, remembered in lastLives, lastTime and countdownStale. Coins are refreshed only
 * through RefreshCoins, not by the periodic update.
 */
#include "foundation/UILiveController.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/LiveManager.h"
#include "foundation/PlayerData.h"
#include "foundation/TickMath.h"
#include "services/Localization.h"

namespace hexpop {
namespace {

constexpr const char* kFullTerm = "txt_full";

struct Components {
    int64_t hours, minutes, seconds;
};

// Hours wrap at a day, so 25 hours gives 1 hour, and partial seconds are cut off.
Components Split(int64_t ticks) {
    if (ticks < 0) ticks = 0;
    const int64_t totalSeconds = ticks / LiveManager::TICKS_IN_SECONDS;
    return {(totalSeconds / 3600) % 24, (totalSeconds / 60) % 60, totalSeconds % 60};
}

std::string TwoDigits(int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

// Exactly one second does not count as a move. The saturating difference keeps extreme stored
// times from wrapping and looking like a small change.
bool MovedMoreThanASecond(int64_t a, int64_t b) {
    const int64_t change = SaturatingSub(a, b);
    return change > LiveManager::TICKS_IN_SECONDS || change < -LiveManager::TICKS_IN_SECONDS;
}

}  // namespace

std::string UILiveController::FormatMinutesSeconds(int64_t ticks) {
    Components t = Split(ticks);
    return TwoDigits(t.minutes) + ":" + TwoDigits(t.seconds);
}

std::string UILiveController::FormatHoursMinutesSeconds(int64_t ticks) {
    Components t = Split(ticks);
    return TwoDigits(t.hours) + ":" + TwoDigits(t.minutes) + ":" + TwoDigits(t.seconds);
}

void UILiveController::ShowFull() {
    timeLeftText = Localization::Get(kFullTerm);
    addLiveBtnEnabled = false;
}

void UILiveController::RefreshCoins() { coinText = std::to_string(PlayerData::CurrentCoin()); }

void UILiveController::Start() {
    lives = PlayerData::GetLives();
    // Keeps the first refresh from treating the initial number of lives as a change.
    lastLives = lives;
    liveText = std::to_string(lives);
    RefreshCoins();
    if (lives >= PlayerData::GetMaxLive()) {
        ShowFull();
    } else {
        addLiveBtnEnabled = true;
    }
}

void UILiveController::Update() {
    // Skipped frames only advance the counter, which restarts after each refresh.
    if (++count <= LiveManager::FRAME_TO_UPDATE) return;
    count = 0;
    SetLiveDisplay();
}

void UILiveController::SetLiveDisplay() {
    if (PlayerData::GetUnLimitLive()) {
        isUnLimitSet = true;
        timeLeft = LiveManager::timeUnLimitLive;
        if (MovedMoreThanASecond(timeLeft, lastTime)) {
            lastTime = timeLeft;
            timeLeftText = FormatHoursMinutesSeconds(timeLeft);
        }
    } else {
        if (isUnLimitSet) {
            // The unlimited period just ended: show the ordinary counter straight away.
            isUnLimitSet = false;
            // GetLives never returns a negative number, so -1 guarantees a mismatch below and the
            // lives text and button are set again.
            lastLives = -1;
            countdownStale = true;
        }
        lives = PlayerData::GetLives();
        const bool full = lives >= PlayerData::GetMaxLive();
        if (lives != lastLives) {
            lastLives = lives;
            liveText = std::to_string(lives);
            if (full) {
                ShowFull();
            } else {
                addLiveBtnEnabled = true;
                countdownStale = true;  // it may still say "full"
            }
        }
        timeLeft = LiveManager::timeLeftBonus;
        // The flag forces a rewrite when the text is outdated although the time has barely moved,
        // such as after "full" was shown.
        if (countdownStale || MovedMoreThanASecond(timeLeft, lastTime)) {
            countdownStale = false;
            lastTime = timeLeft;
            if (!full) {
                timeLeftText = FormatMinutesSeconds(timeLeft);
            } else if (addLiveBtnEnabled) {
                ShowFull();
            }
        }
    }
    // Runs after both branches, so the popup gets the unlimited countdown as well as the ordinary
    // one.
    if (popupVisible) timeLeftTextPopup = timeLeftText;
}

}  // namespace hexpop

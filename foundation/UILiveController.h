#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// The lives and coins counter of the map screen: what its texts say and whether the
// add-life button can be pressed. The screen binds these values to its widgets.
class UILiveController : public engine::Cloneable<UILiveController> {
public:
    std::string liveText;
    std::string timeLeftText;
    std::string timeLeftTextPopup;  // copy of the countdown inside the more-lives popup
    std::string coinText;
    bool addLiveBtnEnabled = true;
    bool popupVisible = false;  // the more-lives popup is showing its copy

    int lives = -1;
    int lastLives = -1;
    int count = 0;
    int64_t timeLeft = 0;
    int64_t lastTime = 0;
    bool isUnLimitSet = false;

    void Start() override;
    // Per frame: the display refreshes every seventh frame.
    void Update() override;
    void SetLiveDisplay();
    void RefreshCoins();

    // "mm:ss" of the minutes and seconds components; negative times show as 00:00.
    static std::string FormatMinutesSeconds(int64_t ticks);
    // "hh:mm:ss" of the hours, minutes and seconds components.
    static std::string FormatHoursMinutesSeconds(int64_t ticks);

private:
    void ShowFull();

    bool countdownStale = false;
};

}  // namespace hexpop

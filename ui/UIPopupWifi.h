#pragma once

#include "ui/UIPopupBase.h"

namespace engine {
class Button;
}  // namespace engine

namespace hexpop {

// Says that an advert offer needs a connection; the level waits paused until it closes.
class UIPopupWifi : public UIPopupBase {
public:
    engine::Button* okBtn = nullptr;
    bool click = false;

    void ShowPopup(bool doFadeIn) override;
    void HidePopup(bool doFadeOut) override;

protected:
    void WireButtons() override;

};

}  // namespace hexpop

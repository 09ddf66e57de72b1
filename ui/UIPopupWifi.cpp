/*
 * Holds the game state at Pause while the popup is up: ShowPopup sets it, and the OK button leads
 * through HidePopup, whose end callback sets Ingame again.
 */
#include "ui/UIPopupWifi.h"

#include "engine/ui/Button.h"
#include "foundation/GameState.h"
#include "ui/UIPopupController.h"

namespace hexpop {

void UIPopupWifi::WireButtons() {
    if (okBtn) {
        okBtn->onClick.AddListener([this] {
            if (!TakePress()) return;
            if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
            HidePopup(true);
        });
    }
}

void UIPopupWifi::ShowPopup(bool doFadeIn) {
    if (IsOpenAndSteady()) return;
    if (popupCtr) popupCtr->showPopup = UIPopupController::Wifi;
    GameState::state = State::Pause;
    OpenWithContent(doFadeIn, {}, PopInStyles::None());
}

void UIPopupWifi::HidePopup(bool doFadeOut) {
    // The flag stays set until the closing callback runs, so further calls in between are dropped.
    if (click) return;
    click = true;
    CloseWithContent(doFadeOut, [this] {
        click = false;
        if (popupCtr) popupCtr->showPopup = UIPopupController::None;
        GameState::state = State::Ingame;
    });
}

}  // namespace hexpop

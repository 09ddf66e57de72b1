/*
 * Keeps the out-of-lives popup in step with the player's lives. One test, CanStartLevel, decides
 * the text, whether the play button can be pressed and whether a press is acted on, so the three
 * agree. Refresh runs before the popup opens and again on each Update, which moves the countdown
 * and enables the button without the popup being reopened.
 */
#include "ui/UIPopupNoLives.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GameManager.h"
#include "foundation/LiveManager.h"
#include "foundation/PlayerData.h"
#include "foundation/UILiveController.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupController.h"

namespace hexpop {

bool UIPopupNoLives::CanStartLevel() { return PlayerData::GetLives() > 0 || PlayerData::GetUnLimitLive(); }

void UIPopupNoLives::WireButtons() {
    if (playBtn) {
        playBtn->onClick.AddListener([this] {
            // Tested again at the press, because the button's state dates from the last Refresh;
            // with no life the lambda returns before TakePress is called.
            if (!CanStartLevel() || !TakePress()) return;
            if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
            if (UIInGameController::Instance) UIInGameController::Instance->LoadScene(GameManager::SCENE_MAINSCENE);
        });
    }
    if (mapBtn) {
        mapBtn->onClick.AddListener([this] {
            if (!TakePress()) return;
            if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
            if (UIInGameController::Instance) UIInGameController::Instance->LoadScene(GameManager::SCENE_SELECTMAP);
        });
    }
}

void UIPopupNoLives::ShowPopup(bool doFadeIn) {
    if (mapBtn) mapBtn->gameObject().SetActive(engine::SceneManager::IsRegistered(GameManager::SCENE_SELECTMAP));
    Refresh();
    OpenWithContent(doFadeIn, {}, PopInStyles::None());
}

void UIPopupNoLives::Update() { Refresh(); }

void UIPopupNoLives::Refresh() {
    const bool ready = CanStartLevel();
    if (countdownText) {
        countdownText->SetText(ready ? std::string("A life is back!")
                                     : "Next life in " + UILiveController::FormatMinutesSeconds(LiveManager::timeLeftBonus));
    }
    if (playBtn) playBtn->SetInteractable(ready);
}

}  // namespace hexpop

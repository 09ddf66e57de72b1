/*
 * Confirms that the player wants to give up a level and animates the heart at stake. ShowPopup
 * resets the hearts, then RockHearts waits for the opening to pass. From there control splits:
 * HidePopup resumes a paused level, while BtnQuitLevel gives the level up at once and leaves the
 * scene change to LeaveAfterHide. The replay and home flags on the popup controller decide there
 * whether a scene is loaded.
 */
#include "ui/UIPopupQuitLevel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "services/Orvo_AdManager.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupController.h"

namespace hexpop {

void UIPopupQuitLevel::WireButtons() {
    if (quitBtn) quitBtn->onClick.AddListener([this] { BtnQuitLevel(); });
    if (closeBtn) {
        closeBtn->onClick.AddListener([this] {
            if (!TakePress()) return;
            if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
            HidePopup(true);
        });
    }
}

void UIPopupQuitLevel::ShowPopup(bool doFadeIn) {
    if (IsOpenAndSteady()) return;
    if (popupCtr) popupCtr->showPopup = UIPopupController::QuitLevel;
    const int lives = PlayerData::GetLives();
    for (int i = 0; i < static_cast<int>(heartImgs.size()); ++i) {
        engine::Image* heart = heartImgs[i];
        if (!heart) continue;
        // The scale and the fade are killed through separate targets, the transform and the
        // AlphaTarget base. A tween left over from an earlier opening would overwrite the values
        // set below.
        engine::TweenManager::Kill(&heart->transform());
        engine::TweenManager::Kill(static_cast<engine::AlphaTarget*>(heart));
        heart->transform().SetLocalScale({1, 1, 1});
        if (hearts[0]) heart->SetSprite(hearts[0]);
        // With 3 lives, hearts 0 to 2 are opaque and hearts 3 and 4 are at half alpha.
        heart->SetAlpha(i < lives ? 1.0f : 0.5f);
    }
    if (heartContent) heartContent->SetLocalRotation(0);
    OpenWithContent(doFadeIn, scaleObjects, PopInStyles::QuitLevel());
    StartCoroutine(RockHearts());
}

engine::Routine UIPopupQuitLevel::RockHearts() {
    co_await engine::WaitRealSeconds(timeShowPopup);
    // Index of the last lit heart: 3 lives give 2, 8 lives are capped by the five images and give
    // 4, and 0 lives give -1, so no heart is animated.
    const int last = std::min(PlayerData::GetLives(), static_cast<int>(heartImgs.size())) - 1;
    if (heartContent) {
        auto rock = engine::Tweens::Sequence(*this);
        // Each tilt goes out and back in two loops of 0.125 s: up to 15, back, to -15, back, level
        // again after 0.5 s.
        rock->Append(engine::Tweens::LocalRotate(*heartContent, 15, 0.125f)->SetLoops(2, engine::LoopType::Yoyo));
        rock->Append(engine::Tweens::LocalRotate(*heartContent, -15, 0.125f)->SetLoops(2, engine::LoopType::Yoyo));
        rock->SetUpdate(true);
    }
    if (last < 0 || !heartImgs[last]) co_return;
    // The life that leaving costs beats, fades and breaks.
    engine::Image* heart = heartImgs[last];
    engine::Tweens::Scale(heart->transform(), 2, 0.25f)->SetLoops(2, engine::LoopType::Yoyo)->SetUpdate(true);
    engine::Tweens::Fade(*heart, 0.5f, 0.5f)->SetUpdate(true);
    // The sprite changes once the beat (two loops of 0.25 s) and the 0.5 s fade have both run.
    co_await engine::WaitRealSeconds(0.5f);
    if (hearts[1]) heart->SetSprite(hearts[1]);
}

void UIPopupQuitLevel::HidePopup(bool doFadeOut) {
    CloseWithContent(doFadeOut, [this] {
        if (popupCtr) popupCtr->showPopup = UIPopupController::None;
        // Leaving was not chosen: the level resumes.
        if (GameState::state == State::Pause) GameState::state = State::Ingame;
    });
}

void UIPopupQuitLevel::BtnQuitLevel() {
    if (!TakePress()) return;
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
    // Closed directly and not through HidePopup, whose callback would put a paused level back to
    // Ingame.
    CloseWithContent(true);
    if (popupCtr && popupCtr->stopMusic) popupCtr->stopMusic();
    if (UIInGameController::Instance) UIInGameController::Instance->GiveUpLevel();
    // The popup hides before this is done: the controller runs it.
    if (popupCtr) popupCtr->StartCoroutine(LeaveAfterHide());
}

engine::Routine UIPopupQuitLevel::LeaveAfterHide() {
    co_await engine::WaitRealSeconds(timeHidePopup);
    UIPopupController* ctr = popupCtr;
    if (!ctr) co_return;
    if (ctr->panelPopup) ctr->panelPopup->SetActive(false);
    ctr->showPopup = UIPopupController::None;
    // Copied to locals so that the ad callback needs neither this popup nor the popup controller
    // when it runs.
    const bool replay = ctr->isReplaySetting;
    const bool home = ctr->isHomeSetting;
    Orvo_AdManager::ShowIntertitial(
        false,
        [replay, home] {
            if (replay) PlayerData::retryOnLose = true;
            if ((replay || home) && UIInGameController::Instance) UIInGameController::Instance->LoadMapOrLevel();
        },
        "BtnQuitLevel");
}

}  // namespace hexpop

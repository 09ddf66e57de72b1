/*
 * Shows the level, pops in the play button and, on request, lands up to three stars one by one.
 * ShowPopup hides the stars first, and FlyInStars may be called before the popup is shown because
 * its routine waits for that. PlayNextLevel moves the stored current level on and then has the
 * in-game controller load.
 */
#include "ui/UIPopupWin.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "services/Localization.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupController.h"

namespace hexpop {

void UIPopupWin::WireButtons() {
    if (playBtn) playBtn->onClick.AddListener([this] { PlayNextLevel(); });
}

void UIPopupWin::ShowPopup(bool doFadeIn) {
    if (IsShown()) return;
    for (engine::Image* star : starSlots) {
        if (star) star->gameObject().SetActive(false);
    }
    if (levelText && UIInGameController::Instance) {
        levelText->SetText(Localization::Get("txt_level") + " " + std::to_string(UIInGameController::Instance->Level()));
    }
    OpenWithContent(doFadeIn, {}, PopInStyles::None());
    if (popupCtr) popupCtr->showPopup = UIPopupController::Win;
    if (playBtn) {
        engine::Transform& t = playBtn->transform();
        t.SetLocalScale({0, 0, 1});
        // The button starts at zero size and grows after a 0.3 s delay, so it is at full size 0.65
        // s after this call.
        engine::Tweens::Scale(t, engine::Vector3{1, 1, 1}, 0.35f)->SetEase(engine::Ease::OutBack)->SetDelay(0.3f)->SetUpdate(true);
    }
}

void UIPopupWin::HidePopup(bool) {}

// The count is held to 0..3, the number of slots and cues: 5 flies three stars in, -1 none.
void UIPopupWin::FlyInStars(int count) {
    // The popup may still wait for another to close: the controller runs the stars.
    if (popupCtr) popupCtr->StartCoroutine(FlyInStarsRoutine(std::clamp(count, 0, 3)));
}

engine::Routine UIPopupWin::FlyInStarsRoutine(int count) {
    // Stars switched on before the popup is shown would be switched off again by ShowPopup.
    co_await engine::WaitUntil([this] { return IsShown(); });
    co_await engine::WaitRealSeconds(timeShowPopup);
    static constexpr TypeAudio kCues[] = {TypeAudio::Eff_UIStar_1, TypeAudio::Eff_UIStar_2, TypeAudio::Eff_UIStar_3};
    for (int i = 0; i < count; ++i) {
        engine::Image* star = starSlots[i];
        // An empty slot costs no time, and the stars after it keep the cue of their own index.
        if (!star) continue;
        engine::Transform& t = star->transform();
        // From high above and turned away, each star lands in its slot.
        star->gameObject().SetActive(true);
        star->SetAlpha(0.2f);
        t.SetLocalScale({5, 5, 1});
        t.SetLocalRotation(250);
        engine::Tweens::Scale(t, engine::Vector3{1, 1, 1}, starFlyTime)->SetEase(engine::Ease::InQuad)->SetUpdate(true);
        engine::Tweens::LocalRotate(t, 0, starFlyTime)->SetEase(engine::Ease::InQuad)->SetUpdate(true);
        engine::Tweens::Fade(*star, 1, starFlyTime)->SetEase(engine::Ease::InQuad)->SetUpdate(true);
        co_await engine::WaitRealSeconds(starFlyTime);
        if (popupCtr) popupCtr->PlaySound(kCues[i]);
        // With the default times a star sets out every 0.35 + 0.15 = 0.5 s, so the third lands
        // 1.35 s after the first set out.
        co_await engine::WaitRealSeconds(starDelayTime);
    }
}

void UIPopupWin::PlayNextLevel() {
    if (!TakePress()) return;
    if (GameManager::UNLOCK_NEW_LEVEL) GameManager::NEXT_LEVEL = true;
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
    UIInGameController* game = UIInGameController::Instance;
    const int level = game ? game->Level() : PlayerData::CurrentLevel();
    // The last level that ships stays the current one: there is nothing after it to open.
    if (UIInGameController::NextLevelExists(level)) {
        // Level 12 stores 13 when 13 exists, and the min keeps the stored number within MAX_LEVEL.
        PlayerData::SetCurrentLevel(std::min(level + 1, GameDefine::MAX_LEVEL));
    }
    if (game) game->LoadMapOrLevel();
}

}  // namespace hexpop

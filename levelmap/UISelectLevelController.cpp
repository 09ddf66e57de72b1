/*
 * Drives the map screen's select-level popup, its dimming panel, the finger hint and the start of
 * a level. ShowPopupSelectLevel stores the chosen level, works out its mode, dresses the popup and
 * slides it in; PlayButtonClick slides it out and then either starts the level or offers more
 * lives. showPopup names the one open popup and isHiding covers its way out, so the methods test
 * both before acting. Work that must follow a closing is passed as a callback, which runs once
 * those two fields are free again.
 */
#include "levelmap/UISelectLevelController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "presentation/LoadingManager.h"
#include "services/Analytics.h"
#include "services/FireBaseController.h"

namespace hexpop {
namespace {

constexpr float kPanelFadeTime = 0.35f;
constexpr float kPopupBelowY = -1800;
constexpr float kPopupAboveY = 1800;
constexpr float kFingerHintDelay = 6.0f;
constexpr float kBottomAdsY = -395;

// The level from which each mode's in-level booster exists (mode 1, 2, 3).
bool HelperShown(int mode, int level) {
    // The comparisons are strict, so the helpers first appear at level 8 in mode 1, level 18 in
    // mode 2 and level 14 in mode 3.
    return (mode == 1 && level > 7) || (mode == 2 && level > 17) || (mode == 3 && level > 13);
}

}  // namespace

void UISelectLevelController::Awake() {
    Instance = this;
    showPopup = ShowPopup::None;
    GameManager::ResetVideoFlag();
    const int w = engine::Screen::width();
    const float ratio = w > 0 ? static_cast<float>(engine::Screen::height()) / static_cast<float>(w) : 0;
    // A 1080 x 1920 screen has a ratio of 1.78 and gets 0.5; 1536 x 2048 has 1.33 and gets 1. A
    // width of zero yields ratio 0, so it gets 1 as well.
    if (canvasScaler) canvasScaler->SetMatchWidthOrHeight(ratio > 1.67f ? 0.5f : 1.0f);
    if (panelPopup) panelPopup->SetActive(false);
    if (giftObj) giftObj->SetActive(false);
    if (tutFinger) tutFinger->SetActive(false);
    Analytics::LogEvent("select_level_scene");
}

void UISelectLevelController::Start() {
    // The map is up: the loading screen lifts (the map's own controller asks too).
    if (LoadingManager::Instance) LoadingManager::Instance->ActiveScene();
    UpdateBottomAdsView();
    if (FireBaseController::showUpdatePopup) {
        // Cleared before opening, so one request shows the notice once and not on each return to
        // the map.
        FireBaseController::showUpdatePopup = false;
        OpenUpdatePopup();
    }
}

void UISelectLevelController::OnDestroy() {
    // Another controller may already have taken Instance over; only its present holder may clear
    // it.
    if (Instance == this) Instance = nullptr;
}

void UISelectLevelController::Play(TypeAudio cue) const {
    if (playSound) playSound(cue);
}

int UISelectLevelController::ModeOf(int level) const {
    // The map's own mode data comes first. Without it the level file is loaded, and an unreadable
    // file falls back to mode 1, so the popup can still open.
    if (gameModeOf) return gameModeOf(level);
    // Without the map's mode data, the level file says.
    std::string error;
    const auto map = MapLoader::GetMap(level, &error);
    if (!map) {
        engine::Log::Warning("Level " + std::to_string(level) + " has no readable mode (" + error + "); mode 1 shown");
        return 1;
    }
    return map->levelMode;
}

bool UISelectLevelController::IsHaveAnyPopupOrAnimShow() const {
    // leaving_ counts as busy too: once the scene change has begun, no further popup should open
    // over it.
    if (showPopup != ShowPopup::None || leaving_) return true;
    return avatarMoving && avatarMoving();
}

void UISelectLevelController::FadeInPanelBG() {
    if (!panelPopup || !panelPopupImg) return;
    // A fade-out still running would end by switching the panel off underneath the popup that is
    // opening now.
    engine::TweenManager::Kill(panelPopupImg);
    panelPopupImg->SetAlpha(0);
    panelPopup->SetActive(true);
    engine::Tweens::Fade(*panelPopupImg, panelAlpha, kPanelFadeTime)->SetUpdate(true);
}

void UISelectLevelController::FadeOutPanelBG() {
    if (!panelPopup || !panelPopupImg) return;
    engine::TweenManager::Kill(panelPopupImg);
    engine::Object* panel = panelPopup;
    // The panel is switched off only after the fade has ended; doing it at once would cut the fade
    // short.
    engine::Tweens::Fade(*panelPopupImg, 0, kPanelFadeTime)->SetUpdate(true)->OnComplete([panel] {
        panel->SetActive(false);
    });
}

void UISelectLevelController::UpdateBottomAdsView() {
    if (!bottomAds) return;
    float y = kBottomAdsY;
    const int screenHeight = engine::Screen::height();
    if (bannerHeightPixels > 0 && screenHeight > 0 && canvasScaler) {
        // Converts the banner's height from screen pixels to canvas units. With a canvas 1920 high
        // on a 1280 pixel screen the factor is 1.5, so a 150 pixel banner adds 225 and y becomes
        // -395 + 225 = -170.
        y += bannerHeightPixels * (canvasScaler->rect().height / static_cast<float>(screenHeight));
    }
    bottomAds->SetAnchoredPosition({bottomAds->anchoredPosition().x, y});
}

// ---- the finger hint ---------------------------------------------------------------------

bool UISelectLevelController::FingerShowing() const { return tutFinger && tutFinger->activeSelf(); }

bool UISelectLevelController::GiftShowing() const { return giftObj && giftObj->activeSelf(); }

// `at` indexes fingerPos unchecked, so it must be 0 or 1. The old tap tween is killed first, since
// it loops without end and would go on moving the finger away from its new place.
void UISelectLevelController::ShowFinger(int at) {
    if (!tutFinger) return;
    engine::Transform& t = tutFinger->transform();
    engine::TweenManager::Kill(&t);
    const engine::Vector2 p = fingerPos[static_cast<size_t>(at)];
    t.SetLocalPosition({p.x, p.y, 0});
    tutFinger->SetActive(true);
    // The finger taps at what it points to.
    engine::Tweens::LocalMove(t, {p.x + 18, p.y - 22, 0}, 0.45f)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        ->SetUpdate(true);
}

void UISelectLevelController::HideFinger() {
    if (!tutFinger) return;
    engine::TweenManager::Kill(&tutFinger->transform());
    tutFinger->SetActive(false);
}

// The pending hint is stopped as well as the visible finger; otherwise the timer could bring the
// finger back after the popup has started to close.
void UISelectLevelController::CancelFinger() {
    if (delayShowFinger) delayShowFinger->Kill();
    delayShowFinger.reset();
    HideFinger();
}

// ---- the select-level popup ----------------------------------------------------------------

engine::TweenPtr UISelectLevelController::SlidePopup(float toY, float duration) {
    // Needs popupSelectLevel to be set, which both callers check. The tween is targeted at the
    // popup's transform, so the kill on the next line finds an earlier slide and two slides never
    // pull on y together. Only y is animated; x is read back and kept.
    engine::RectTransform* popup = popupSelectLevel;
    engine::TweenManager::Kill(&popup->transform());
    return engine::Tweens::To(
               *this, [popup] { return popup->anchoredPosition().y; },
               [popup](float y) { popup->SetAnchoredPosition({popup->anchoredPosition().x, y}); }, toY, duration)
        ->SetTarget(&popup->transform())
        ->SetUpdate(true);
}

// Hides all helpers, then shows at most one. currentBoosterChar left null tells the caller that
// this level has none: mode 2 at level 17 shows nobody, at level 18 boosterChars[1].
void UISelectLevelController::ShowHelper(int level, int mode, bool chestShown) {
    for (engine::SkeletonAnimation* helper : boosterChars) {
        if (helper) helper->gameObject().SetActive(false);
    }
    currentBoosterChar = nullptr;
    if (mode < 1 || mode > 3 || !HelperShown(mode, level)) return;
    currentBoosterChar = boosterChars[static_cast<size_t>(mode - 1)];
    if (!currentBoosterChar) return;
    currentBoosterChar->gameObject().SetActive(true);
    engine::Transform& t = currentBoosterChar->transform();
    const float x = chestShown ? boosterCharsXPos[static_cast<size_t>(mode - 1)] : boosterCharNoChestX;
    t.SetLocalPosition({x, t.localPosition().y, t.localPosition().z});
    const char* idle = chestShown ? "Idle_gift" : (mode == 1 ? "Idle1" : mode == 2 ? "Idle" : "Idle_nobooster");
    // A helper drawn without this pose keeps its plain idle.
    currentBoosterChar->SetAnimation(0, currentBoosterChar->FindAnimation(idle) ? idle : "Idle", true);
}

void UISelectLevelController::ShowPopupSelectLevel(int numberLevel, bool doFadeIn) {
    if (!popupSelectLevel || leaving_) return;
    if (showPopup == ShowPopup::SelectLevel) return;  // already open
    if (showPopup != ShowPopup::None) {
        engine::Log::Warning("Select-level popup of level " + std::to_string(numberLevel) +
                             " not opened: another popup shows");
        return;
    }
    // A hint left from an earlier opening must not point into this one.
    CancelFinger();
    showPopup = ShowPopup::SelectLevel;
    shownLevel_ = numberLevel;
    if (levelNumberTxt) levelNumberTxt->SetText("Level " + std::to_string(numberLevel));
    // The queue belongs to one opening of the popup. StartLevel takes a non-empty queue to mean
    // that the chest was opened, so a leftover entry would count for the wrong play.
    PlayerData::currentMapBoosters.clear();
    // Stored at once, because the more-lives popup returns to this level by reading it from
    // PlayerData.
    PlayerData::SetCurrentLevel(numberLevel);
    shownMode_ = ModeOf(numberLevel);
    // A badge still showing would make OpenChest refuse, as it takes the badge for a chest already
    // opened.
    if (giftObj) giftObj->SetActive(false);

    chestShown_ = numberLevel >= GameDefine::MAP_BOOSTER_LEVEL;
    const int stored = PlayerData::CurrentBoosterProgress();
    // The bar shows the progress already stored, while the text promises what the next chest
    // gives: stored 1 lights one mark and reads "+5".
    SetBoosterProgress(stored);
    if (bonusCountTxt) {
        std::string text = bonusCountFormat;
        const size_t at = text.find("{}");
        const std::string bonus = "+" + std::to_string(ChestStepFor(stored).bonusMoves);
        // Only the first "{}" is replaced; a format without one is shown unchanged.
        bonusCountTxt->SetText(at == std::string::npos ? text : text.replace(at, 2, bonus));
    }
    if (chestButton) chestButton->gameObject().SetActive(chestShown_);
    if (chestObj) chestObj->SetActive(chestShown_);
    if (giftBar) giftBar->SetActive(chestShown_);
    ShowHelper(numberLevel, shownMode_, chestShown_);
    // The cover fills the space only when neither the chest nor a helper stands there.
    if (coverObj) coverObj->SetActive(!chestShown_ && !currentBoosterChar);
    if (numberLevel == GameDefine::MAP_BOOSTER_LEVEL) ShowFinger(0);  // the chest is free here: show how

    if (doFadeIn) FadeInPanelBG();
    Play(TypeAudio::Eff_UIOpenClosePopup);
    popupSelectLevel->gameObject().SetActive(true);
    // Closing leaves the popup above the screen, so each opening first puts it back below; it
    // rises in from there and later leaves upwards.
    popupSelectLevel->SetAnchoredPosition({popupSelectLevel->anchoredPosition().x, kPopupBelowY});
    SlidePopup(popupShownY, 0.5f)->SetEase(engine::Ease::OutBack);
    if (chestShown_ && chestAnim) chestAnim->SetAnimation(0, chestAnimNames[0], true);

    delayShowFinger = engine::Tweens::DelayedCall(*this, kFingerHintDelay, [this] {
        delayShowFinger.reset();
        // The finger moves to the play button only if the popup is still open and no finger is up,
        // so the hint on the chest is not taken away from a player who has yet to follow it.
        if (showPopup == ShowPopup::SelectLevel && !isHiding && !FingerShowing()) ShowFinger(1);
    });
    isHiding = false;
}

void UISelectLevelController::HidePopupSelectLevel(bool doFadeOut) { HideSelectLevel(doFadeOut, {}); }

void UISelectLevelController::HideSelectLevel(bool doFadeOut, std::function<void()> then) {
    // A refused call drops `then`, so the second of two quick clicks cannot start the level twice.
    if (isHiding || showPopup != ShowPopup::SelectLevel || !popupSelectLevel) return;
    isHiding = true;
    CancelFinger();
    SlidePopup(kPopupAboveY, 0.4f)->SetEase(engine::Ease::InBack);
    Play(TypeAudio::Eff_UIOpenClosePopup);
    engine::Tweens::DelayedCall(*this, timeHidePopup, [this, doFadeOut, then = std::move(then)] {
        isHiding = false;
        fromPopupPlay = false;
        showPopup = ShowPopup::None;
        popupSelectLevel->gameObject().SetActive(false);
        if (doFadeOut) FadeOutPanelBG();
        if (giftObj) giftObj->SetActive(false);
        // Runs last, with showPopup already None and isHiding false, so `then` can open another
        // popup. fromPopupPlay has been cleared by now too, which lets `then` set it afresh.
        if (then) then();
    });
}

void UISelectLevelController::PlayButtonClick() {
    if (isHiding || showPopup != ShowPopup::SelectLevel) return;
    Play(TypeAudio::Eff_ButtonClick);
    if (PlayerData::GetLives() <= 0) {
        HideSelectLevel(false, [this] {
            AddLive(true);
            // AddLive may refuse, for instance when a life has come back and the count is full.
            // The flag is set only if its popup did open, and sends the player back to this level
            // when that popup closes.
            if (showPopup == ShowPopup::MoreLives) fromPopupPlay = true;
        });
        return;
    }
    HideSelectLevel(true, [this] { StartLevel(); });
}

void UISelectLevelController::StartLevel() {
    if (stopSound) stopSound(TypeAudio::BG_SelectLevel);
    // The bonus grows only over consecutive plays with the chest opened.
    const bool queued = !PlayerData::currentMapBoosters.empty();
    // With 0 stored, a play with the chest opened stores 1, so the next chest gives +5; a play
    // without it stores 0 and the next gives +3 again.
    PlayerData::SetCurrentBoosterProgress(queued ? PlayerData::CurrentBoosterProgress() + 1 : 0);
    leaving_ = true;
    LoadingManager::ChangeScene(GameManager::SCENE_MAINSCENE, shownMode_);
}

}  // namespace hexpop

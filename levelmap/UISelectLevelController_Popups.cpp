/*
 * Runs the more-lives, settings and update popups over the map. Each opening refuses while another
 * popup shows, claims showPopup and then brings up its popup. Each closing raises isHiding, hands
 * over to ClosePopup and frees showPopup only in the callback, so nothing else opens while a popup
 * is still shrinking. Lives come from a video or from coins; both ways end in Reward, which plays
 * the hearts, fills the lives and closes the popup.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/LiveBonus.h"
#include "foundation/PlayerData.h"
#include "foundation/UILiveController.h"
#include "levelmap/UIMapPopup.h"
#include "levelmap/UIPopupSettingsMap.h"
#include "levelmap/UISelectLevelController.h"
#include "presentation/LoadingManager.h"
#include "services/Analytics.h"
#include "services/Orvo_AdManager.h"

// The map's other popups: more lives, settings and the update notice.
namespace hexpop {

// The callers clear isHiding and showPopup inside `then`, so it has to run on either branch; if it
// were skipped, the map would stay blocked. A popup of another type, or none, has no closing
// animation to wait for, so `then` runs at once.
void UISelectLevelController::ClosePopup(UIPopupBase* popup, std::function<void()> then) {
    Play(TypeAudio::Eff_UIPopupClose_2);
    if (auto* mapPopup = dynamic_cast<UIMapPopup*>(popup)) {
        mapPopup->Close(std::move(then));
    } else {
        if (popup) popup->gameObject().SetActive(false);
        if (then) then();
    }
}

// ---- more lives ------------------------------------------------------------------------------

void UISelectLevelController::RefreshLivesButtons() {
    if (moreliveBtn) moreliveBtn->SetInteractable(true);
    // Having exactly the price is enough to buy.
    if (buyLiveBtn) buyLiveBtn->SetInteractable(PlayerData::CurrentCoin() >= GameDefine::BUY_LIVES_PRICE);
}

void UISelectLevelController::AddLive(bool doFadeIn) {
    // With full lives there is nothing to offer. The last test also covers a walking avatar and a
    // scene change under way.
    if (PlayerData::GetLives() >= GameDefine::MAX_LIVE || onAnimSelectButton || IsHaveAnyPopupOrAnimShow()) return;
    if (!popupMoreLives) return;
    showPopup = ShowPopup::MoreLives;
    if (doFadeIn) FadeInPanelBG();
    RefreshLivesButtons();
    if (uiLiveCtr) uiLiveCtr->popupVisible = true;
    popupMoreLives->ShowPopup(false);
    Play(TypeAudio::Eff_UIPopupOpen_2);
    Analytics::LogEvent("select_level_popup_more_lives");
}

void UISelectLevelController::WatchVideo() {
    if (showPopup != ShowPopup::MoreLives || isHiding || rewardProcessing) return;
    GameManager::ResetVideoFlag();
    GameManager::showReFillVideo = true;
    engine::LifeWatch alive = Watch();
    Orvo_AdManager::ShowVideo(
        "AddMoreLive",
        [this, alive] {
            // The video may finish after the map has been destroyed, and Reward must not run on a
            // dead controller.
            if (!alive.expired()) Reward();
        },
        {});
    Analytics::LogEvent("select_level_watch_video_more_lives");
}

void UISelectLevelController::BuyLives() {
    if (showPopup != ShowPopup::MoreLives || isHiding || rewardProcessing) return;
    // The coins are counted again at the click, because the button's state is set only when the
    // popup opens.
    if (PlayerData::CurrentCoin() < GameDefine::BUY_LIVES_PRICE) return;
    Play(TypeAudio::Eff_ButtonClick);
    PlayerData::AddCoins(-GameDefine::BUY_LIVES_PRICE);
    if (uiLiveCtr) uiLiveCtr->RefreshCoins();
    Reward();
}

void UISelectLevelController::Reward() {
    if (rewardProcessing) return;
    // Held until the delayed call has finished, so that no second video or purchase can begin
    // while the hearts are flying.
    rewardProcessing = true;
    // Only the missing lives fly: were the maximum 5 with 2 left, 3 hearts would be sent.
    const int hearts = GameDefine::MAX_LIVE - PlayerData::GetLives();
    engine::Object* effect = nullptr;
    // Stays 0 when there is no effect to play; the lives are still granted through the same
    // delayed call.
    float duration = 0;
    if (liveBonusEffect) {
        effect = engine::Object::Instantiate(*liveBonusEffect, effectParent);
        effect->transform().SetLocalPosition({0, 0, 0});
        effect->SetActive(true);
        if (auto* bonus = effect->GetComponent<LiveBonus>()) duration = bonus->StartEffect(livesTarget, hearts);
    }
    Play(TypeAudio::Eff_UIHeartGift);
    // The effect could be destroyed before the delay ends; the watch keeps it from being destroyed
    // a second time.
    engine::LifeWatch effectAlive = effect ? effect->Watch() : engine::LifeWatch{};
    engine::Tweens::DelayedCall(*this, duration, [this, effect, effectAlive] {
        // Filled before the popup closes, since closing can lead back to the level's popup, whose
        // play button checks the lives.
        PlayerData::SetLives(GameDefine::MAX_LIVE);
        ExitPopupMoreLive(true);
        if (effect && !effectAlive.expired()) engine::Object::Destroy(effect);
        rewardProcessing = false;
    });
}

void UISelectLevelController::ExitPopupMoreLive(bool doFadeOut) {
    if (isHiding || showPopup != ShowPopup::MoreLives) return;
    isHiding = true;
    ClosePopup(popupMoreLives, [this, doFadeOut] {
        if (uiLiveCtr) uiLiveCtr->popupVisible = false;
        isHiding = false;
        // Must be None before the code below, because ShowPopupSelectLevel refuses while another
        // popup is registered.
        showPopup = ShowPopup::None;
        if (fromPopupPlay) {
            // The player came from a play without lives: back to that level's popup. The
            // panel is still up, so it stays rather than dipping and fading in again.
            fromPopupPlay = false;
            ShowPopupSelectLevel(PlayerData::CurrentLevel(), false);
        } else if (doFadeOut) {
            FadeOutPanelBG();
        }
    });
}

// ---- settings ------------------------------------------------------------------------------

void UISelectLevelController::ButtonSetting() {
    if (GameManager::NEXT_LEVEL || onAnimSelectButton || IsHaveAnyPopupOrAnimShow() || !popupSettings) return;
    showPopup = ShowPopup::Settings;
    FadeInPanelBG();
    popupSettings->ShowPopup(false);
    Play(TypeAudio::Eff_UIPopupOpen_2);
}

void UISelectLevelController::HideSetting() {
    if (isHiding || showPopup != ShowPopup::Settings) return;
    isHiding = true;
    // Nothing follows the settings, so the panel always fades out here, unlike after the
    // more-lives popup.
    ClosePopup(popupSettings, [this] {
        showPopup = ShowPopup::None;
        FadeOutPanelBG();
        isHiding = false;
    });
}

void UISelectLevelController::OpenPolicyWeb() {
    if (LoadingManager::Instance) {
        // The loading manager opens the policy when there is one. Otherwise the address is tried
        // directly; an empty one is not passed to the device and ends in the same warning as a
        // failed attempt.
        LoadingManager::Instance->OpenPolicyClick();
    } else if (GameDefine::POLICY_URL.empty() || !engine::Device::OpenURL(GameDefine::POLICY_URL)) {
        engine::Log::Warning("The privacy policy address could not be opened: '" + GameDefine::POLICY_URL + "'");
    }
}

void UISelectLevelController::OpenRatingStore() { Orvo_AdManager::Rate(); }

void UISelectLevelController::QuitGame() { engine::Device::Quit(); }

// ---- the update notice -------------------------------------------------------------------

void UISelectLevelController::OpenUpdatePopup() {
    // Only an open popup holds the notice back; a walking avatar does not. When it is refused from
    // Start, the request flag is already cleared.
    if (showPopup != ShowPopup::None || !popupUpdate) return;
    showPopup = ShowPopup::Update;
    FadeInPanelBG();
    Play(TypeAudio::Eff_UIPopupOpen_2);
    popupUpdate->ShowPopup(false);
}

void UISelectLevelController::OnUpdateClick() { Orvo_AdManager::Rate(); }

void UISelectLevelController::CloseUpdatePopup() {
    if (isHiding || showPopup != ShowPopup::Update) return;
    isHiding = true;
    ClosePopup(popupUpdate, [this] {
        showPopup = ShowPopup::None;
        FadeOutPanelBG();
        isHiding = false;
    });
}

}  // namespace hexpop

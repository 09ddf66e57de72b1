/*
 * Charges the booster bar and releases the finished booster. RefillBoosterBar adds charge, slides
 * the fill to its new height and, at the top, calls SetBoosterEquipment to give the helper its
 * ball. UseAdsBooster then leads, directly or through an advert, to CBUseAdsBooster, which empties
 * the bar and has the ball thrown. boosterReady links the two halves: it is set when the bar
 * fills, and the grant clears it before charging starts over.
 */
#include "ui/BoosterAdsController.h"

#include <algorithm>

#include "board/boosters/BoosterPrefab.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "services/AdPlacement.h"
#include "services/Analytics.h"
#include "services/FireBaseController.h"
#include "services/Orvo_AdManager.h"
#include "shooter/BoosterCharacterController.h"
#include "shooter/SubCharacterController.h"

namespace hexpop {

namespace {

// The mode-to-booster pairing here has to agree with GetBoosterType and TypeOf: HelpGhostBuddied,
// for example, takes the water ball's level here, type 2 there and BulletType::WaterBall in the
// end.
int BoosterLevelOf(ModeGame mode) {
    switch (mode) {
        case ModeGame::HelpGhostBuddied: return GameDefine::INGAME_BOOSTER_WATERBALL_LEVEL;
        case ModeGame::ClearAllBubbles: return GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL;
        default: return GameDefine::INGAME_BOOSTER_RAINBOW_LEVEL;
    }
}

bool IsBoosterIntroLevel(int level) {
    return level == GameDefine::INGAME_BOOSTER_RAINBOW_LEVEL || level == GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL ||
           level == GameDefine::INGAME_BOOSTER_WATERBALL_LEVEL;
}

}  // namespace

void BoosterAdsController::Awake() {
    Instance = this;
    // With the default positions a step is (1.65 + 1.65) / 8 = 0.4125 units.
    stepPos = (fullPos - emptyPos) / kSteps;
    if (refillBoostMask) vRefillBoostMask = refillBoostMask->localPosition();
    GameDefine::INGAME_BOOSTER_LEVEL = BoosterLevelOf(GameManager::eMode);
}

void BoosterAdsController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool BoosterAdsController::LevelHasBooster(int level) { return level >= BoosterLevelOf(GameManager::eMode); }

void BoosterAdsController::Start() {
    // Worked out again, so that a mode set between Awake and Start counts.
    GameDefine::INGAME_BOOSTER_LEVEL = BoosterLevelOf(GameManager::eMode);
    // Needs the mask position saved in Awake, because SetFill takes x and z from it.
    SetFill(emptyPos);
    if (booterReadyEffect) booterReadyEffect->SetActive(false);
    if (!LevelHasBooster(PlayerData::CurrentLevel())) {
        if (boosterMana) boosterMana->SetActive(false);
        if (subCharCtr) subCharCtr->HideAll();
        return;
    }
    if (boosterMana) boosterMana->SetActive(true);
    InitBoosterCharacter();
}

void BoosterAdsController::InitBoosterCharacter() {
    if (subCharCtr) subCharCtr->Choose(GameManager::eMode);
}

void BoosterAdsController::SetFill(float y) {
    // Remembered on each tween step, so a refill that interrupts a running tween goes on from the
    // height on screen.
    shownY_ = y;
    if (refillBoostMask) refillBoostMask->SetLocalPosition({vRefillBoostMask.x, y, vRefillBoostMask.z});
    if (!fillRender) return;
    // The fill reaches from the bar's bottom up to the mask.
    const float height = std::max(0.0f, y - emptyPos);
    // The size never drops to zero, and a fill this thin is switched off by the next line.
    fillRender->SetSize({fillWidth, std::max(height, 0.001f)});
    fillRender->SetEnabled(height > 0.01f);
    engine::Transform& t = fillRender->transform();
    // The sprite is placed by its middle, so it moves up by half its height. At three steps y is
    // -0.4125, the height 1.2375 and the middle -1.03125.
    t.SetLocalPosition({t.localPosition().x, emptyPos + height * 0.5f, t.localPosition().z});
}

void BoosterAdsController::RefillBoosterBar(int numRefill) {
    const int level = PlayerData::CurrentLevel();
    if (!LevelHasBooster(level)) return;
    if (GameManager::HELP_GAME || IsBoosterIntroLevel(level)) inTutorialLevel = true;
    // Charge beyond the eighth step is lost: 7 plus 3 gives 8.
    currentRefillNum = std::min(currentRefillNum + static_cast<float>(numRefill), kSteps);
    const float to = emptyPos + currentRefillNum * stepPos;
    if (fillTween_) fillTween_->Kill();
    fillTween_ = engine::Tweens::Value(*this, shownY_, to, 0.25f, [this](float y) { SetFill(y); });
    // A ready booster has already been handed over, so later shots must not equip the helper a
    // second time.
    if (boosterReady) return;
    const bool full = currentRefillNum >= kSteps;
    if (full) SetBoosterEquipment();
    if (fillRender) {
        const std::string& sprite = fillSprites[full ? 1 : 0];
        if (!sprite.empty()) fillRender->SetSprite(engine::SpriteLibrary::Load(sprite));
    }
    if (booterReadyEffect) booterReadyEffect->SetActive(full);
}

int BoosterAdsController::GetBoosterType() const {
    switch (GameManager::eMode) {
        case ModeGame::ClearAllBubbles: return 3;
        case ModeGame::HelpGhostBuddied: return 2;
        default: return 1;
    }
}

BulletType BoosterAdsController::TypeOf(int boosterType) {
    switch (boosterType) {
        case 1: return BulletType::Rainbow;
        case 2: return BulletType::WaterBall;
        case 3: return BulletType::Lightning;
        default: return BulletType::None;
    }
}

void BoosterAdsController::SetBoosterEquipment() {
    // Set even when there is no helper to take the ball; CanUseBooster then still answers no, and
    // the bar stays full.
    boosterReady = true;
    currentBoosterType = GetBoosterType();
    BoosterCharacterController* helper = subCharCtr ? subCharCtr->currentCharCtr : nullptr;
    if (!helper) return;
    const BulletType type = TypeOf(currentBoosterType);
    engine::Object* ball = takeFromPool ? takeFromPool(BoosterPrefab::BallOf(type)) : nullptr;
    helper->TakeBooster(ball, type);
}

bool BoosterAdsController::CanUseBooster() const {
    const BoosterCharacterController* helper = subCharCtr ? subCharCtr->currentCharCtr : nullptr;
    return boosterReady && helper && helper->inUse && !helper->playingAnim &&
           helper->state != BoosterCharacterController::CharacterState::Win;
}

void BoosterAdsController::UseAdsBooster() {
    if (!CanUseBooster()) return;
    if (playSound) playSound(TypeAudio::Eff_ButtonClick);
    Analytics::LogEvent("game_scene_watch_ads_for_booster");
    // Tutorial use skips the connection check as well as the advert, so the lesson also works
    // offline.
    if (GameManager::HELP_GAME || inTutorialLevel) {
        CBUseAdsBooster();
        return;
    }
    if (!Orvo_AdManager::IsInternetConnection()) {
        engine::Log::Info("Booster: no connection, the booster stays ready");
        if (showWifiPopup) showWifiPopup();
        return;
    }
    ShowBoosterAdvert();
}

void BoosterAdsController::ShowBoosterAdvert() {
    // The grant comes when the advert closes, which may be after this level has gone.
    auto grant = [this, alive = Watch()] {
        // The lambda holds a plain this pointer, so the watch has to be tested before the call;
        // once the component is gone, the grant is dropped.
        if (!alive.expired()) CBUseAdsBooster();
    };
    if (FireBaseController::rewarded_ad_booster_click_value && Orvo_AdManager::IsVideoLoaded()) {
        GameManager::ResetVideoFlag();
        GameManager::showRewardBoosterInGame = true;
        Orvo_AdManager::ShowVideo(AdPlacement::UseAdsBooster, grant, nullptr);
        return;
    }
    // Reached when the remote switch is off or no video is loaded.
    if (Orvo_AdManager::IsInterstitialLoaded()) {
        Orvo_AdManager::ShowIntertitial(true, grant, AdPlacement::UseAdsBooster);
        return;
    }
    // The grant does not wait for this request, so a player with no advert loaded gets the booster
    // straight away.
    Orvo_AdManager::RequestIntertitial();
    grant();
}

void BoosterAdsController::CBUseAdsBooster() {
    if (!boosterReady) return;  // an advertisement closing twice grants once
    // Both resets must come before RefillBoosterBar(0). With boosterReady still set it would
    // return before restoring the charging sprite and hiding the ready effect; with the old charge
    // it would find the bar full and equip the helper again.
    boosterReady = false;
    currentRefillNum = 0;
    RefillBoosterBar(0);
    if (subCharCtr && subCharCtr->currentCharCtr) subCharCtr->currentCharCtr->ThrowBallToGun();
    if (GameManager::HELP_GAME && hideTutorialHighlight) hideTutorialHighlight();
}

// Hides the display only; the charge and boosterReady keep their values.
void BoosterAdsController::HideBoosterMana() {
    if (boosterMana) boosterMana->SetActive(false);
    if (booterReadyEffect) booterReadyEffect->SetActive(false);
}

}  // namespace hexpop

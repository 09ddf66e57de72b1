/*
 * Pauses a level behind the settings popup and gives it back when the popup closes. Each switch
 * flips a stored setting and then redraws from it, so the pictures follow the stored state. The
 * replay and home buttons only record the choice on the popup controller, then pass to the quit
 * popup with the game still paused. HidePopup is the path here that returns the state to Ingame.
 */
#include "ui/UIPopupSettings.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "presentation/ColourBlindMode.h"
#include "presentation/SoundManager.h"
#include "services/Localization.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupController.h"

namespace hexpop {

namespace {

// Only a stored 1 counts as on; any other value reads as off.
bool SoundOn() { return PlayerData::GetSound() == 1; }
bool MusicOn() { return PlayerData::GetMusic() == 1; }

void ShowSwitch(engine::Button* button, const std::array<engine::SpritePtr, 2>& sprites, bool on) {
    if (!button) return;
    auto* image = button->gameObject().GetComponent<engine::Image>();
    if (image && sprites[on ? 0 : 1]) image->SetSprite(sprites[on ? 0 : 1]);
}

}  // namespace

void UIPopupSettings::WireButtons() {
    // The switches may be pressed any number of times; only the ways out act once.
    if (musicBtn) musicBtn->onClick.AddListener([this] { ToggleMusic(); });
    if (soundFxBtn) soundFxBtn->onClick.AddListener([this] { ToggleSound(); });
    if (colourMarksBtn) colourMarksBtn->onClick.AddListener([this] { ToggleColourMarks(); });
    if (replayBtn) replayBtn->onClick.AddListener([this] { BtnReplaySetting(); });
    if (homeBtn) homeBtn->onClick.AddListener([this] { BtnHomeSetting(); });
    if (closeBtn) {
        closeBtn->onClick.AddListener([this] {
            if (!TakePress()) return;
            if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
            HidePopup(true);
        });
    }
}

void UIPopupSettings::ShowPopup(bool doFadeIn) {
    if (GameState::state != State::Ingame && GameState::state != State::Pause) return;
    // Not while a shot is on its way: the turn it starts must end with the level running.
    const bool shotOut = popupCtr && popupCtr->shotInFlight && popupCtr->shotInFlight();
    // A level already in Pause skips this test, which concerns only one that is still running.
    if (GameState::state == State::Ingame && (GameState::stateIngame != StateIngame::Free || shotOut)) return;
    if (IsOpenAndSteady()) return;
    if (popupCtr) popupCtr->showPopup = UIPopupController::Settings;
    // Set after the guards, so a refused call never leaves the level paused with no popup to
    // resume it.
    GameState::state = State::Pause;
    if (levelTxt) {
        // Without an in-game controller the number falls back to the stored current level.
        const int level = UIInGameController::Instance ? UIInGameController::Instance->Level() : PlayerData::CurrentLevel();
        levelTxt->SetText(Localization::Get("txt_level") + " " + std::to_string(level));
    }
    ShowSwitches();
    OpenWithContent(doFadeIn, scaleObjects, PopInStyles::Settings());
}

void UIPopupSettings::HidePopup(bool doFadeOut) {
    CloseWithContent(doFadeOut, [this] {
        if (popupCtr) popupCtr->showPopup = UIPopupController::None;
        GameState::state = State::Ingame;
    });
}

void UIPopupSettings::ShowSwitches() {
    ShowSwitch(musicBtn, musicSprs, MusicOn());
    ShowSwitch(soundFxBtn, soundFxSprs, SoundOn());
    ShowSwitch(colourMarksBtn, colourMarksSprs, ColourBlindMode::Enabled());
}

void UIPopupSettings::ToggleColourMarks() {
    if (!IsOpenAndSteady()) return;
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
    ColourBlindMode::SetEnabled(!ColourBlindMode::Enabled());
    ShowSwitches();
}

void UIPopupSettings::ToggleSound() {
    if (!IsOpenAndSteady()) return;
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
    const bool on = !SoundOn();
    if (SoundManager::Instance) {
        on ? SoundManager::Instance->SetSoundOn() : SoundManager::Instance->SetSoundOff();
    } else {
        // Without a sound manager the choice is still stored, and ShowSwitches reads it back
        // through SoundOn.
        PlayerData::SetSound(on ? 1 : 0);
    }
    ShowSwitches();
}

void UIPopupSettings::ToggleMusic() {
    if (!IsOpenAndSteady()) return;
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
    const bool on = !MusicOn();
    if (SoundManager::Instance) {
        on ? SoundManager::Instance->SetMusicOn() : SoundManager::Instance->SetMusicOff();
    } else {
        // Stored directly for the same reason: MusicOn must see the new value at the redraw.
        PlayerData::SetMusic(on ? 1 : 0);
    }
    ShowSwitches();
}

void UIPopupSettings::BtnReplaySetting() {
    if (!TakePress()) return;
    // Read later by the quit popup's LeaveAfterHide, which turns it into PlayerData::retryOnLose
    // before loading.
    if (popupCtr) popupCtr->isReplaySetting = true;
    LeaveThroughQuitPopup();
}

void UIPopupSettings::BtnHomeSetting() {
    if (!TakePress()) return;
    // On its own, this flag makes LeaveAfterHide load without asking for a retry.
    if (popupCtr) popupCtr->isHomeSetting = true;
    LeaveThroughQuitPopup();
}

// Shared end of the replay and home buttons, which set their flag first. HidePopup is not used,
// because its callback would set the state to Ingame.
void UIPopupSettings::LeaveThroughQuitPopup() {
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
    // The level stays paused: the quit popup takes over the backdrop.
    CloseWithContent(false);
    if (UIPopupController* ctr = popupCtr) {
        // Waits out this popup's hide time before the quit popup is requested. The call is bound
        // to the controller and captures only that pointer, so it does not rely on this popup
        // while it is being hidden.
        engine::Tweens::DelayedCall(*ctr, timeHidePopup, [ctr] { ctr->DoShowPopup(UIPopupController::QuitLevel, false); });
    }
}

}  // namespace hexpop

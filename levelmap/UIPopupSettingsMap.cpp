/*
 * Shows the state of the settings switches and flips them on a click. No state is kept here: a
 * click writes the new value to whatever owns it (sound player, profile, advert manager,
 * analytics, colour mode or device), and RefreshSwitches then reads all of them back and redraws
 * the six buttons. Sound and music share Toggle, which acts only once the popup is open and
 * steady.
 */
#include "levelmap/UIPopupSettingsMap.h"

#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PlayerData.h"
#include "presentation/ColourBlindMode.h"
#include "presentation/SoundManager.h"
#include "services/Analytics.h"
#include "services/Orvo_AdManager.h"

namespace hexpop {
namespace {

void ShowCaption(engine::Button* button, const std::string& caption) {
    if (!button) return;
    if (auto* text = button->gameObject().GetComponentInChildren<engine::Text>()) text->SetText(caption);
}

// Sprite 0 is the "on" picture and 1 the "off" one. Without a button, an image or that sprite the
// display stays as it was.
void ShowState(engine::Button* button, const std::array<engine::SpritePtr, 2>& sprites, bool on) {
    if (!button) return;
    auto* image = button->gameObject().GetComponent<engine::Image>();
    const engine::SpritePtr& sprite = sprites[on ? 0 : 1];
    if (image && sprite) image->SetSprite(sprite);
}

}  // namespace

// The sound player's own state wins; the profile, where 1 means on, answers only when there is no
// player.
bool UIPopupSettingsMap::SoundOn() {
    if (SoundManager::Instance) return SoundManager::Instance->sound == SoundManager::State::On;
    return PlayerData::GetSound() == 1;
}

bool UIPopupSettingsMap::MusicOn() {
    if (SoundManager::Instance) return SoundManager::Instance->music == SoundManager::State::On;
    return PlayerData::GetMusic() == 1;
}

void UIPopupSettingsMap::ShowPopup(bool doFadeIn) {
    // The switches are redrawn before the popup grows in, so it never opens with pictures from an
    // earlier visit.
    RefreshSwitches();
    UIMapPopup::ShowPopup(doFadeIn);
}

void UIPopupSettingsMap::RefreshSwitches() {
    ShowState(soundFxBtn, soundFxSprs, SoundOn());
    ShowState(musicBtn, musicSprs, MusicOn());
    ShowState(colourMarksBtn, colourMarksSprs, ColourBlindMode::Enabled());
    ShowState(fullscreenBtn, fullscreenSprs, engine::Device::Fullscreen());
    ShowCaption(adsBtn, Orvo_AdManager::AdsDisabledInSettings() ? "Adverts: off" : "Adverts: on");
    ShowCaption(statsBtn, Analytics::Enabled() ? "Play statistics: on" : "Play statistics: off");
}

void UIPopupSettingsMap::ToggleAdverts() {
    if (playSound) playSound(TypeAudio::Eff_ButtonClick);
    Orvo_AdManager::SetAdsDisabledInSettings(!Orvo_AdManager::AdsDisabledInSettings());
    RefreshSwitches();
}

void UIPopupSettingsMap::ToggleStatistics() {
    if (playSound) playSound(TypeAudio::Eff_ButtonClick);
    Analytics::SetEnabled(!Analytics::Enabled());
    RefreshSwitches();
}

void UIPopupSettingsMap::ToggleColourMarks() {
    if (playSound) playSound(TypeAudio::Eff_ButtonClick);
    ColourBlindMode::SetEnabled(!ColourBlindMode::Enabled());
    RefreshSwitches();
}

void UIPopupSettingsMap::ToggleFullscreen() {
    if (playSound) playSound(TypeAudio::Eff_ButtonClick);
    engine::Device::SetFullscreen(!engine::Device::Fullscreen());
    RefreshSwitches();
}

void UIPopupSettingsMap::ToggleSound() { Toggle(false); }

void UIPopupSettingsMap::ToggleMusic() { Toggle(true); }

void UIPopupSettingsMap::Toggle(bool musicSwitch) {
    if (!IsOpenAndSteady()) return;
    if (playSound) playSound(TypeAudio::Eff_ButtonClick);
    // The wanted state is the opposite of the present one: with music on, MusicOn() gives true,
    // `on` becomes false and SetMusicOff runs.
    const bool on = !(musicSwitch ? MusicOn() : SoundOn());
    // The sound player stores the setting; without one the profile is written directly.
    if (auto* player = SoundManager::Instance) {
        if (musicSwitch) {
            on ? player->SetMusicOn() : player->SetMusicOff();
        } else {
            on ? player->SetSoundOn() : player->SetSoundOff();
        }
    } else {
        musicSwitch ? PlayerData::SetMusic(on ? 1 : 0) : PlayerData::SetSound(on ? 1 : 0);
    }
    RefreshSwitches();
}

}  // namespace hexpop

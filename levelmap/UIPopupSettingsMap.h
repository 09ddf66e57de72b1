#pragma once
#include <array>
#include <functional>

#include "engine/render/Sprite.h"
#include "levelmap/UIMapPopup.h"
#include "presentation/TypeAudio.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace hexpop {

// The map's settings: the sound-effect and music switches (stored in the profile at
// once), and the ways out to the privacy policy, the store page and the desktop.
class UIPopupSettingsMap : public UIMapPopup {
public:
    engine::Button* musicBtn = nullptr;
    engine::Button* soundFxBtn = nullptr;
    engine::Button* colourMarksBtn = nullptr;
    engine::Button* fullscreenBtn = nullptr;
    engine::Button* adsBtn = nullptr;    // adverts on or off
    engine::Button* statsBtn = nullptr;  // the play statistics sent, or not
    std::array<engine::SpritePtr, 2> musicSprs;    // 0 on, 1 off
    std::array<engine::SpritePtr, 2> soundFxSprs;  // 0 on, 1 off
    std::array<engine::SpritePtr, 2> colourMarksSprs;
    std::array<engine::SpritePtr, 2> fullscreenSprs;
    std::function<void(TypeAudio)> playSound;

    void ShowPopup(bool doFadeIn) override;
    void ToggleSound();
    void ToggleMusic();
    void ToggleColourMarks();
    void ToggleFullscreen();
    void ToggleAdverts();
    void ToggleStatistics();
    // Both switches as the sound player has them.
    void RefreshSwitches();

    static bool SoundOn();
    static bool MusicOn();

private:
    void Toggle(bool musicSwitch);
};

}  // namespace hexpop

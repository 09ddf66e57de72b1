#pragma once

namespace hexpop {

class SceneSettings;
class UIInGameController;
class UIPopupController;

// Builds the level scene's modal layer: the dimming panel, the start banner, the low-shots
// warning, the booster hint, the pause button and every popup, on a canvas over everything
// else. Sizes and positions come from the scene settings ("ui.popups.*"), in interface units
// of a 720 x 1280 reference screen. Every popup is made hidden.
class MainGamePopups {
public:
    MainGamePopups() = delete;

    struct Built {
        UIPopupController* popups = nullptr;
        UIInGameController* game = nullptr;
    };
    static Built Build(const SceneSettings& settings);
};

}  // namespace hexpop

#pragma once

namespace hexpop {

struct MainGameParts;
class SceneSettings;

// Builds the level scene's presentation: the effect controller with the board's
// darkening, the cheer after a big turn (sparks with a word, and for a bigger turn the
// banner that drops in), and makes sure the sound player exists.
class MainGameEffects {
public:
    MainGameEffects() = delete;
    static void Build(MainGameParts& parts, const SceneSettings& settings);
};

}  // namespace hexpop

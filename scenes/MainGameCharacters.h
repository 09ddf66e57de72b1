#pragma once

namespace hexpop {

class SceneSettings;
struct MainGameParts;

// Builds the two characters beside the launcher (the main cat and the mode's booster
// helper), the booster bar and its trigger, and connects them to the launcher, the
// board and the end of the level. Positions and clip names come from "characters.*"
// and "boosterBar.*" of the scene settings.
class MainGameCharacters {
public:
    MainGameCharacters() = delete;
    // After MainGameLinks::Connect: it chains onto links made there.
    static void Build(MainGameParts& parts, const SceneSettings& settings);
};

}  // namespace hexpop

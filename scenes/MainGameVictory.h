#pragma once

namespace hexpop {

class SceneSettings;
struct MainGameParts;
struct VictoryTuning;

// Builds what the victory sequence shows: the pipe's canvas over the board (pipe, stars,
// crown, tap-to-skip), and the celebration scenery the camera travels to (sky, clouds,
// birds, the three mode scenes, the ribbon). Hands it all to the level's UIInGameController
// with the authored values of the "victory" section. Everything starts hidden.
class MainGameVictory {
public:
    MainGameVictory() = delete;
    static void Build(MainGameParts& parts, const SceneSettings& settings);
    // The "victory" section read over the built-in values.
    static VictoryTuning ReadTuning(const SceneSettings& settings);
};

}  // namespace hexpop

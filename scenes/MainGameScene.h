#pragma once
#include <functional>
#include <optional>
#include <string>

#include "foundation/MapData.h"

namespace engine {
class Scene;
}

namespace hexpop {

class SceneSettings;

// The level scene "MainGame": the board and its scroller, the walls and the floor, the
// launcher, the camera fitted to the screen, the theme, the top bar with the goal and
// its count, and the plain result panel. Authored values come from
// resources/Scenes/MainGame.json.
class MainGameScene {
public:
    using LevelSource = std::function<std::optional<MapData>(int level, std::string* error)>;

    MainGameScene() = delete;

    static void Register();
    static void Build(engine::Scene& scene);
    // Builds with given settings (tests and benchmarks use built-in or tuned values).
    static void Build(engine::Scene& scene, const SceneSettings& settings);

    // Where levels are read from; the shipped level files when unset (tests point it at fixtures).
    static void SetLevelSource(LevelSource source);
};

}  // namespace hexpop

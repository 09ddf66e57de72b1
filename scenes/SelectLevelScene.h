#pragma once
#include <string>

namespace engine {
class Scene;
}

namespace hexpop {

class SceneSettings;

// The level map scene "SelectLevel": the map camera with its scroller, the spawner of
// chapters and level buttons, the avatar, the clouds over the locked top, the drifting
// sky, and the popup layer of the map screen. Authored values come from
// resources/Scenes/SelectLevel.json.
class SelectLevelScene {
public:
    SelectLevelScene() = delete;

    static void Register();
    static void Build(engine::Scene& scene);
    static void Build(engine::Scene& scene, const SceneSettings& settings);

    // Every scene change the map starts goes through here (behind the loading screen).
    static void LoadScene(const std::string& name, int mode = 1);
    // Plays a level of mode 1..3 straight from the map: it becomes the current level.
    static void PlayLevel(int level, int mode);
};

}  // namespace hexpop

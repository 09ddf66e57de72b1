#pragma once
#include <string>

namespace engine {
class Camera;
class Object;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class SceneSettings;
class UITopController;

// Builds the level scene's interface: the top bar with the goal and its count and the
// lives counter. Positions and sizes come from the scene settings ("ui.*"), in interface
// units of a 720 x 1280 reference screen. The popups are MainGamePopups'.
class MainGameUi {
public:
    MainGameUi() = delete;

    // A canvas filling the game camera's view, so its elements have world positions the
    // board's objects can fly to.
    static UITopController* BuildTopBar(const SceneSettings& settings, engine::Camera* camera);
    // The lives and the countdown to the next life, on the top bar.
    static void BuildLivesCounter(const SceneSettings& settings, engine::Transform* bar);
    // Shown only while progress is not being saved.
    static void BuildProgressNotice(const SceneSettings& settings, engine::Transform* canvas);
};

}  // namespace hexpop

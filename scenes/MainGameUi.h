#pragma once
#include <string>

namespace engine {
class Camera;
class Object;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class ResultPanel;
class SceneSettings;
class UITopController;

// Builds the level scene's interface: the top bar with the goal and its count, the move
// counter's label, and the plain result panel. Positions and sizes come from the scene
// settings ("ui.*"), in interface units of a 720 x 1280 reference screen.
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
    // Over everything, hidden until the level ends.
    static ResultPanel* BuildResultPanel(const SceneSettings& settings);
};

}  // namespace hexpop

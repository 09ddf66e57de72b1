#pragma once

namespace engine {
class Scene;
}

namespace hexpop {

// The title scene "Home": a tall picture the camera glides down, the cat, the logo and
// the play button. Authored values come from resources/Scenes/Home.json.
class HomeScene {
public:
    HomeScene() = delete;

    static void Register();
    static void Build(engine::Scene& scene);
};

}  // namespace hexpop

#pragma once

namespace hexpop {

class SceneSettings;

// The first scene "Loading": the run's persistent services, the scene loader with its
// three loading screens, and the controller that starts the first load (of "Home").
// Authored values come from resources/Scenes/Loading.json.
class LoadingScene {
public:
    LoadingScene() = delete;

    static void Register();
    // From here on every scene change of the run goes behind the loading screen, also when
    // the run did not start in "Loading" (the game does this at start; a test of one scene
    // leaves it off, so its scene changes happen at once).
    static void UseForEveryChange();
    // The scene loader, made once per run in the persistent scene; a later call makes nothing.
    static void EnsureLoadingManager();
    static void EnsureLoadingManager(const SceneSettings& settings);
};

}  // namespace hexpop

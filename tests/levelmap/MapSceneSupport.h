#pragma once
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/EngineModules.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "levelmap/LevelFileCheck.h"
#include "levelmap/LevelSelectButton.h"
#include "levelmap/LevelSelectButtonSpawner.h"
#include "levelmap/LevelSelectController.h"
#include "scenes/SceneRegistry.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace maptest {

// The real SelectLevel scene, headless, with its authored values and the shipped map data.
struct MapScene {
    coretest::RuntimeReset reset;
    foundationtest::FreshGame fresh;

    MapScene() {
        engine::AudioSystem::SetDeviceAllowed(false);
        // As the game does at start: the input poll and the tweens run every frame.
        engine::InstallEngineModules();
        engine::Input::Reset();
        engine::Controls::Reset();
        engine::EventSystem::Reset();
        hexpop::LevelFileCheck::Reset();
        hexpop::RegisterGameScenes();
    }
    ~MapScene() { engine::Runtime::Reset(); }

    // A profile that has won every level up to `best` with `remain` shots left each.
    static void WonUpTo(int best, int remain = 6) {
        for (int level = 1; level <= best; ++level) hexpop::PlayerData::SetNumberRemainBubbles(level, remain);
        hexpop::PlayerData::SetBestLevelFinish(best);
        hexpop::PlayerData::SetCurrentLevel(best + 1);
    }

    void Load(int frames = 2) {
        engine::SceneManager::LoadScene(hexpop::GameManager::SCENE_SELECTMAP);
        engine::Runtime::RunFrames(frames);
    }

    static hexpop::LevelSelectButtonSpawner* Spawner() { return hexpop::LevelSelectButtonSpawner::Instance; }
    static hexpop::LevelSelectController* Controller() { return hexpop::LevelSelectController::Instance; }
    static engine::Camera* Camera() { return Spawner()->mapCamera; }
    static float CameraY() { return Camera()->transform().position().y; }
    static hexpop::LevelSelectButton* Button(int level) { return Spawner()->GetActiveButtonByID(level); }

    // Screen pixel of a world point seen by the map camera.
    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        const engine::Vector3 p = Camera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    static void Run(engine::ScriptedInput& finger) {
        while (!finger.Finished()) {
            finger.Tick();
            engine::Runtime::RunFrames(1);
        }
        engine::Runtime::RunFrames(1);
    }

    template <class Pred>
    static int RunUntil(Pred done, int maxFrames = 600) {
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (done()) return frame;
            engine::Runtime::RunFrames(1);
        }
        return -1;
    }
};

}  // namespace maptest

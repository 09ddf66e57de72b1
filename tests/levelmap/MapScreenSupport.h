#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "levelmap/MapLinks.h"
#include "levelmap/UISelectLevelController.h"
#include "presentation/LoadingManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SelectLevelUi.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace maptest {

// A map scene holding only what this layer needs: a camera and the real popup layer built
// from its shipped values. The level scene is a stand-in that records which level it was
// asked for, so a play is quick to follow.
struct MapScreen {
    coretest::RuntimeReset reset;
    foundationtest::FreshGame fresh;
    hexpop::MapLinks links;
    std::vector<int> levelsStarted;
    bool avatarWalking = false;

    MapScreen() {
        engine::Input::Reset();
        engine::EventSystem::Reset();
        hexpop::RegisterGameScenes();
        hexpop::LoadingScene::UseForEveryChange();
        links.avatarMoving = [this] { return avatarWalking; };
        links.gameModeOf = [](int level) { return level % 3 + 1; };
        engine::SceneManager::Register("SelectLevel", [this](engine::Scene& scene) {
            engine::Object* cam = engine::Object::Create("MapCamera");
            cam->SetTag("MainCamera");
            cam->transform().SetLocalPosition({0, 0, -10});
            cam->AddComponent<engine::Camera>()->SetOrthographicSize(6.4f);
            hexpop::BuildSelectLevelUi(scene, links);
        });
        engine::SceneManager::Register("MainGame", [this](engine::Scene&) {
            levelsStarted.push_back(hexpop::PlayerData::CurrentLevel());
        });
    }
    ~MapScreen() {
        engine::Runtime::Reset();
        hexpop::LoadingManager::create = nullptr;  // other tests change scenes at once
    }

    // Frames until the level scene has been switched to (it is built a little earlier).
    void WaitForLevel() {
        for (int i = 0; i < 600 && engine::SceneManager::ActiveSceneName() != "MainGame"; ++i) {
            engine::Runtime::RunFrames(1);
        }
        engine::Runtime::RunFrames(2);
    }

    void Open() {
        engine::SceneManager::LoadScene("SelectLevel");
        engine::Runtime::RunFrames(2);
    }

    static hexpop::UISelectLevelController& Ui() { return *hexpop::UISelectLevelController::Instance; }

    static void Run(float seconds) { engine::Runtime::RunFrames(static_cast<int>(seconds * 60) + 1); }

    // Where an element shows on the screen (its centre).
    static engine::Vector2 ScreenOf(const engine::Object& element) {
        auto* rt = element.GetComponent<engine::RectTransform>();
        engine::Vector2 corners[4];
        rt->GetWorldCorners(corners);
        const engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        // An overlay canvas lays its elements out in screen pixels already.
        engine::Transform* t = &rt->transform();
        while (t->parent()) t = t->parent();
        auto* canvas = t->gameObject().GetComponent<engine::Canvas>();
        if (canvas && canvas->renderMode() == engine::CanvasRenderMode::ScreenSpaceOverlay) {
            return canvas->WorldToScreen(centre);
        }
        return engine::Camera::main()->WorldToScreenPoint({centre.x, centre.y, 0}).xy();
    }
    static engine::Vector2 ScreenOf(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        return o ? ScreenOf(*o) : engine::Vector2{-1, -1};
    }

    // A finger presses and lifts on the named element; frames run until the tap is over.
    static void Tap(const std::string& name) {
        engine::ScriptedInput finger;
        finger.Press(ScreenOf(name)).Wait(1).Release().Wait(1);
        while (!finger.Finished()) {
            finger.Tick();
            engine::Runtime::RunFrames(1);
        }
        engine::Runtime::RunFrames(1);
    }
};

}  // namespace maptest

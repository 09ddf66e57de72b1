/*
 * Builds a playable level without a window, from a few strings of letters, and steps it frame by
 * frame under a scripted finger. LevelText turns the strings into level JSON; Build feeds that to
 * the board, wires board, bubble pool, registry and launcher together while they are inactive, and
 * then wakes them. After that the stepping helpers let the finger act before each frame, so
 * gestures and game logic advance in step. The constructor resets state shared by the whole
 * process, so Build has to run on a fresh scene before any helper that steps or converts
 * coordinates is of use.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/GameController.h"
#include "board/ObjectInstanceManager.h"
#include "bubble/Bubble.h"
#include "bubble/BubblePrefab.h"
#include "engine/backend/EngineModules.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameDefine.h"
#include "foundation/GameState.h"
#include "foundation/MapLoader.h"
#include "presentation/PoolObj.h"
#include "services/Analytics.h"
#include "shooter/Bullet.h"
#include "shooter/BulletPreload.h"
#include "shooter/GunController.h"
#include "shooter/LauncherPrefab.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace shootertest {

using engine::Vector2;
using hexpop::BubbleColor;

// Level text in the game's file format. Each string of `rows` is one level row from the
// top: a letter per column (B R Y G P U W for Blue .. Brown, A for Air, '.' for none).
inline std::string LevelText(const std::vector<std::string>& rows, int steps, const std::vector<int>& script = {},
                             int mode = 3) {
    auto id = [](char ch) -> int {
        switch (ch) {
            case 'B': return 0;
            case 'R': return 1;
            case 'Y': return 2;
            case 'G': return 3;
            case 'P': return 4;
            case 'U': return 5;
            case 'W': return 6;
            case 'A': return 108;
            default: return 100;
        }
    };
    std::string bubbles;
    for (size_t r = 0; r < rows.size(); ++r) {
        // Columns beyond the eleventh are dropped without notice; shorter rows are fine.
        for (size_t c = 0; c < rows[r].size() && c < 11; ++c) {
            // Looks at the text so far, not at the column, so the comma is also right between the
            // last bubble of one row and the first of the next.
            if (!bubbles.empty()) bubbles += ",";
            // x counts from 0 but y from 1. The row "R." becomes id 1 at x 0, y 1 and id 100 at x
            // 1, y 1, so an empty cell is written out too.
            bubbles += "{\"id\":" + std::to_string(id(rows[r][c])) + ",\"x\":" + std::to_string(c) +
                       ",\"y\":" + std::to_string(r + 1) + ",\"item\":0,\"random_gift_id\":0}";
        }
    }
    std::string vec;
    for (size_t i = 0; i < script.size(); ++i) vec += (i ? "," : "") + std::to_string(script[i]);
    return "{\"id\":1,\"steps_num\":" + std::to_string(steps) + ",\"level_mode\":" + std::to_string(mode) +
           ",\"shoot_bubble_vector\":[" + vec + "],\"target_scores\":[1,2,3],\"bubbles\":[" + bubbles + "]}";
}

// The launcher and the board of a level scene, headless, with a scripted finger. The
// camera shows the board's 11 columns on the default 720 x 1280 screen.
struct ShooterScene {
    // Declared first and therefore destroyed last: the registry and the board hold pointers to it.
    hexpop::BubbleManager catalogue;
    coretest::RuntimeReset reset;
    foundationtest::FreshGame fresh;
    engine::ScriptedInput finger;
    // These pointers are null until Build fills them in. The scene only borrows the components and
    // never deletes them.
    engine::Camera* camera = nullptr;
    hexpop::ObjectInstanceManager* registry = nullptr;
    hexpop::PoolObj* pool = nullptr;
    hexpop::GameController* board = nullptr;
    hexpop::LauncherPrefab::Parts launcher;
    hexpop::GunController* gun = nullptr;
    hexpop::Bullet* bullet = nullptr;
    hexpop::BulletPreload* preload = nullptr;

    // The x is the middle of the 11 columns, which is also where the camera looks, so both side
    // walls are equally far away.
    static constexpr Vector2 kGunPosition{5.5f, -2.6f};

    ShooterScene() {
        // Input, tweens, collision layers and the screen size are static and outlive a single
        // test, so each scene starts by putting them back.
        engine::InstallEngineModules();
        engine::PhysicsWorld::Install();
        engine::Physics2D::ResetLayerCollisions();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::TweenManager::Clear();
        hexpop::Analytics::Reset();
        hexpop::GameController::itemDropInTurn = 0;
        // The layer names are defined here so that they exist before Build creates any game
        // object.
        for (const char* layer : {hexpop::GameDefine::LAYER_BUBBLE, hexpop::GameDefine::LAYER_ITEM_DROP,
                                  hexpop::GameDefine::LAYER_BOTTOM_COLLIDER, hexpop::GameDefine::BOOSTER_TRIGGER}) {
            engine::LayerMask::Define(layer);
        }
        catalogue.LoadFromResources();
    }
    ~ShooterScene() {
        // A destructor's body runs before the members are destroyed, so tweens and input are
        // cleared while the catalogue and the finger still exist.
        engine::TweenManager::Clear();
        engine::Input::Reset();
    }

    void Build(const std::string& levelText, const std::function<void(ShooterScene&)>& configure = {}) {
        std::string text = levelText;
        engine::Object* templateBubble = hexpop::BubblePrefab::Create(&engine::SceneManager::TemplateScene());

        engine::Object* camObject = engine::Object::Create("Camera");
        camObject->SetTag("MainCamera");
        camObject->transform().SetPosition({5.5f, 5.6f, -10.0f});
        camera = camObject->AddComponent<engine::Camera>();
        // The size is half the view's height: 20 units on 1280 pixels are 64 pixels per unit, so
        // 720 pixels show 11.25 units. Centred on (5.5, 5.6), the view spans x from about -0.1 to
        // 11.1 and y from -4.4 to 15.6.
        camera->SetOrthographicSize(10.0f);

        engine::Object* registryObject = engine::Object::Create("Registry");
        // Kept inactive, as are the pool, board and launcher below, until all the references
        // between them are set.
        registryObject->SetActive(false);
        registry = registryObject->AddComponent<hexpop::ObjectInstanceManager>();
        registry->bubbleManager = &catalogue;

        engine::Object* poolObject = engine::Object::Create("Pool");
        poolObject->SetActive(false);
        pool = poolObject->AddComponent<hexpop::PoolObj>();
        pool->bubbleTemplate = templateBubble;
        auto& templates = engine::SceneManager::TemplateScene();
        // One pool serves both, so the templates of the bubbles and those of the launcher go into
        // the same list.
        for (const auto& setUp : hexpop::BubblePrefab::PoolSetUps(templates)) pool->listInputObj.push_back(setUp);
        for (const auto& setUp : hexpop::LauncherPrefab::PoolSetUps(templates)) pool->listInputObj.push_back(setUp);

        engine::Object* boardObject = engine::Object::Create("Board");
        boardObject->SetActive(false);
        board = boardObject->AddComponent<hexpop::GameController>();
        board->bubbleManager = &catalogue;
        pool->ItemParent = &boardObject->transform();
        // Ignores the level number and parses the given text each time. The text is captured by
        // value because the board keeps this function after Build has returned.
        board->levelSource = [text](int, std::string* error) {
            return hexpop::MapLoader::ParseMap(text, "shooter fixture", error);
        };

        launcher = hexpop::LauncherPrefab::Create(nullptr, kGunPosition);
        launcher.launcher->SetActive(false);
        gun = launcher.gun;
        bullet = launcher.bullet;
        preload = launcher.preload;
        registry->gameController = board;
        registry->gunController = gun;
        registry->bullet = bullet;
        hexpop::LauncherPrefab::Link(*board, launcher);
        // The last chance for a test to change settings before the objects wake up; everything is
        // linked by now, so any part can be reached.
        if (configure) configure(*this);

        // The board wakes with the registry and pool already active, and the launcher comes last,
        // when the board it is linked to is up.
        registryObject->SetActive(true);
        poolObject->SetActive(true);
        boardObject->SetActive(true);
        launcher.launcher->SetActive(true);
        // One frame runs before the state is set to Ingame and Free, so those values stand after
        // the objects' first frame.
        Step(1);
        hexpop::GameState::SetState(hexpop::State::Ingame);
        hexpop::GameState::SetState(hexpop::StateIngame::Free);
        if (bullet->bulletCol) bullet->bulletCol->SetEnabled(true);
    }

    // Frames of 1/60 s, the finger acting before each.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The finger moves first, so the frame that follows already sees the new input.
            finger.Tick();
            engine::Runtime::RunFrames(1);
        }
    }
    // Adding 0.5 rounds to the nearest frame: 0.6 s gives 36.5, cut to 36. A plain cut could lose
    // a frame to float error.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Vector2 Screen(Vector2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0.0f}).xy(); }

    // Frames until the finger's script has run out.
    void RunScript(int extra = 0) {
        while (!finger.Finished()) Step(1);
        // Frames after the last scripted action, for reactions that show up one frame later.
        Step(extra);
    }

    // Frames until the shot is resolved and the next bubble is loaded; -1 if never.
    int RunUntilReady(int maxFrames = 900) {
        // Counts from 1, so success is never 0 and cannot be confused with -1. The default limit
        // is 15 seconds of play.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step(1);
            // All three are needed, as the shot may be over while the next bubble is still moving
            // into place. Call this only after the shot has left, since a launcher at rest can
            // meet the condition right away.
            if (hexpop::GameState::GetStateIngame() == hexpop::StateIngame::Free &&
                bullet->state == hexpop::BulletState::Stop && preload->state == hexpop::BulletState::Stop) {
                return frame;
            }
        }
        return -1;
    }

    // Aims from the launcher towards `target` (world) and lets go: press above the
    // launcher, drag, release.
    void AimAndShoot(Vector2 target) {
        // For a target 10 units above the gun the press is at (5.5, 0.4) and the drag ends at
        // (5.5, 7.4). Both lie on one line from the gun, so the aim does not turn during the drag.
        Vector2 from = kGunPosition + (target - kGunPosition).Normalized() * 3.0f;
        finger.Press(Screen(from)).MoveTo(Screen(target), 6).Wait(2).Release();
        RunScript(1);
    }

    int ShotsLeft() const { return hexpop::GameDefine::NUMBER_SHOTS; }
};

}  // namespace shootertest

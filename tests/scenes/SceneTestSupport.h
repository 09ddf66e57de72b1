#pragma once
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/GameController.h"
#include "engine/audio/AudioSystem.h"
#include "bubble/Bubble.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/ui/EventSystem.h"
#include "foundation/GameState.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "scenes/MainGameScene.h"
#include "scenes/SceneRegistry.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace scenetest {

// A fixture level from tests/fixtures/levels/scene/<name>.json, read by the real loader.
inline std::optional<hexpop::MapData> LoadSceneFixture(const std::string& name, std::string* error) {
    return foundationtest::LoadLevelFixture("scene/" + name, name, error);
}

// Counts the writes that reach the profile store.
class CountingStore final : public engine::PrefsStore {
public:
    explicit CountingStore(int* writes) : writes_(writes) {}
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    bool GetInt(std::string_view key, int32_t& out) const override { return inner_.GetInt(key, out); }
    bool GetString(std::string_view key, std::string& out) const override { return inner_.GetString(key, out); }
    void SetInt(std::string_view key, int32_t value) override {
        ++*writes_;
        inner_.SetInt(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        ++*writes_;
        inner_.SetString(key, value);
    }
    void DeleteKey(std::string_view key) override {
        ++*writes_;
        inner_.DeleteKey(key);
    }
    void DeleteAll() override {
        ++*writes_;
        inner_.DeleteAll();
    }

private:
    engine::MemoryPrefsStore inner_;
    int* writes_;
};

// The real MainGame scene, headless, on a fixture level.
struct MainGameScene {
    coretest::RuntimeReset reset;
    foundationtest::FreshGame fresh;

    MainGameScene() {
        // Headless, as in --headless: clips keep their timing without a sound device.
        engine::AudioSystem::SetDeviceAllowed(false);
        engine::Input::Reset();
        engine::EventSystem::Reset();
        hexpop::RegisterGameScenes();
    }
    ~MainGameScene() {
        engine::Runtime::Reset();
        hexpop::MainGameScene::SetLevelSource({});
    }

    // Loads the scene for fixture `name` (played as level `level`) and runs its first frame.
    void Load(const std::string& name, int level = 1) {
        hexpop::PlayerData::SetCurrentLevel(level);
        hexpop::MainGameScene::SetLevelSource(
            [name](int, std::string* error) { return LoadSceneFixture(name, error); });
        engine::SceneManager::LoadScene("MainGame");
        engine::Runtime::RunFrames(1);
    }

    template <class T>
    static T* Find() {
        return engine::Object::FindObjectOfType<T>(true);
    }
    static hexpop::GameController* Board() { return Find<hexpop::GameController>(); }

    // Frames until `done` holds; -1 when it never does within the limit.
    template <class Pred>
    static int RunUntil(Pred done, int maxFrames = 1200) {
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (done()) return frame;
            engine::Runtime::RunFrames(1);
        }
        return -1;
    }
    static int RunUntilIngame(int maxFrames = 600) {
        return RunUntil([] { return hexpop::GameState::state == hexpop::State::Ingame; }, maxFrames);
    }
};

}  // namespace scenetest

#include "autoplay/AimFinder.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "foundation/GameDefine.h"
#include "shooter/Bullet.h"
#include "shooter/BulletPreload.h"
#include "shooter/GunController.h"

namespace scenetest {

// A finger on the real scene: it aims like a player, through the launcher's input.
struct Finger {
    engine::ScriptedInput input;

    static hexpop::GunController* Gun() { return MainGameScene::Find<hexpop::GunController>(); }
    static hexpop::Bullet* Loaded() { return MainGameScene::Find<hexpop::Bullet>(); }

    // The launcher takes aim: the level is on, nothing moves, the shot gate is open.
    static bool LauncherReady() {
        auto* gun = Gun();
        auto* bullet = Loaded();
        return gun && bullet && hexpop::GameState::state == hexpop::State::Ingame &&
               hexpop::GameState::stateIngame == hexpop::StateIngame::Free &&
               bullet->state == hexpop::BulletState::Stop && gun->bulletPreload->state == hexpop::BulletState::Stop &&
               engine::Time::time() - gun->lastShootTime >= hexpop::GunController::kShotGate;
    }

    // Runs frames with the scripted finger until its script is done.
    void Play() {
        while (!input.Finished()) {
            input.Tick();
            engine::Runtime::RunFrames(1);
        }
        engine::Runtime::RunFrames(1);
    }

    // Press, hold and release at a screen point, once the launcher is ready.
    void ShootAt(engine::Vector2 touch) {
        MainGameScene::RunUntil(LauncherReady);
        input.Press(touch).Wait(2).Release();
        Play();
    }

    // The touch that lands the loaded bubble in `cell`; nullopt when no aim does.
    static std::optional<autoplay::AimFinder::Aim> AimFor(hexpop::Vec2 cell) {
        MainGameScene::RunUntil(LauncherReady);
        autoplay::AimFinder finder(*MainGameScene::Board(), *Gun(), *Loaded());
        return finder.FindFor(cell);
    }

    // The turn is over: the board is quiet again and the next bubble is loaded (or the level ended).
    static int RunUntilTurnOver(int maxFrames = 900) {
        return MainGameScene::RunUntil(
            [] {
                auto* bullet = Loaded();
                const bool quiet = hexpop::GameState::stateIngame == hexpop::StateIngame::Free &&
                                   bullet->state != hexpop::BulletState::Move;
                return quiet && (bullet->state == hexpop::BulletState::Stop ||
                                 hexpop::GameState::state != hexpop::State::Ingame);
            },
            maxFrames);
    }
};

}  // namespace scenetest

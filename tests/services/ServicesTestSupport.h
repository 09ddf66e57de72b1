#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/backend/EngineModules.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "foundation/StaticState.h"
#include "services/Analytics.h"
#include "services/FireBaseController.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/helpers/TempDir.h"

namespace servicestest {

// Short limits, so the tests of slow and huge answers take a fraction of a second.
inline hexpop::HttpLimits QuickLimits() { return {500, 700, 4096}; }

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A fresh game on a real store file in a temporary folder, with the frame loop at hand.
struct ServicesWorld {
    test::TempDir dir;
    foundationtest::LogCapture log;

    ServicesWorld() {
        engine::InstallEngineModules();  // the frame loop drains the main-thread queue
        Fresh();
        OpenStore();
    }
    ~ServicesWorld() {
        StopController();
        hexpop::Analytics::Disconnect();
        engine::MainThreadQueue::Main().Drain();
        Fresh();
    }

    static void Fresh() {
        engine::Runtime::Reset();
        engine::MainThreadQueue::Main().Clear();
        hexpop::ResetAllStaticState();
        hexpop::Analytics::Reset();
        engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
        engine::Device::SetReachability(engine::NetworkReachability::ViaLocalArea);
    }

    std::filesystem::path StoreFile() const { return dir / "prefs.sqlite"; }
    void OpenStore() { engine::Prefs::Use(engine::SqlitePrefsStore::Open(StoreFile())); }

    // Like quitting and starting the game again on the same profile.
    void Relaunch() {
        StopController();
        hexpop::Analytics::Disconnect();
        Fresh();
        OpenStore();
    }

    hexpop::FireBaseController* StartController(hexpop::RemoteConfigSource source,
                                                hexpop::HttpLimits limits = QuickLimits()) {
        hexpop::FireBaseController::SetSource(std::move(source), limits);
        engine::Object* object = engine::Object::Create("FireBaseController", &engine::SceneManager::PersistentScene());
        auto* controller = object->AddComponent<hexpop::FireBaseController>();
        engine::Runtime::RunFrames(1);
        return controller;
    }
    void StopController() {
        engine::Runtime::Reset();
        engine::MainThreadQueue::Main().Clear();
    }

    // Runs frames until `done` holds or a generous wall-clock limit passes (a fault, not a
    // measurement); returns whether it holds.
    static bool RunUntil(const std::function<bool()>& done, double seconds = 20.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::Runtime::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static bool RunUntilSettled(hexpop::FireBaseController* controller, int settled = 1) {
        return RunUntil([&] { return controller->FetchesSettled() >= settled; });
    }
};

inline hexpop::RemoteConfigSource Web(const std::string& url) {
    return {hexpop::RemoteConfigSource::Kind::Web, url};
}
inline hexpop::RemoteConfigSource File(const std::filesystem::path& file) {
    return {hexpop::RemoteConfigSource::Kind::File, file.string()};
}

}  // namespace servicestest

#include "app/GameLoop.h"

#include <cstdio>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsLocation.h"

namespace app {
namespace {

uint32_t ChooseSeed(const engine::CommandLineOptions& options) {
    if (options.seed) return *options.seed;
    // No seed given: take one from the clock, and say which, so the run can be replayed.
    auto ticks = static_cast<uint64_t>(engine::Device::NowTicks());
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

int RunHeadless(int frames) {
    for (int i = 0; i < frames && !engine::Device::QuitRequested(); ++i) {
        engine::Runtime::Frame(engine::Runtime::kHeadlessFrame);
    }
    return 0;
}

}  // namespace

int RunGame(const engine::CommandLineOptions& options) {
    uint32_t seed = ChooseSeed(options);
    engine::Random::InitState(seed);
    engine::Log::Info("Hexpop " + engine::Device::AppVersion() + ", seed " + std::to_string(seed));

    engine::Prefs::Use(engine::PrefsLocation::OpenStore(options.dataDir));
    // Headless runs never open an audio device; sounds still keep their timing.
    engine::AudioSystem::SetDeviceAllowed(!options.headless);
    engine::InstallEngineModules();

    if (!options.headless) {
        engine::Log::Error("The window and offscreen backends are not built yet; run with --headless");
        return 1;
    }
    if (options.autoplay || options.reportJson || options.level || options.scene) {
        engine::Log::Warning("--level, --scene, --autoplay and --report need the game scenes, which are not built yet");
    }
    // Until the game's scenes exist, an empty scene runs.
    engine::SceneManager::Register("Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Empty");
    int frames = options.frames.value_or(600);
    int status = RunHeadless(frames);
    engine::Runtime::Reset();
    return status;
}

}  // namespace app

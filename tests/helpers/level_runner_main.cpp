// Plays one level of the real MainGame scene, for tests and by hand while the game's own
// start-up is being wired:
//   level_runner --level 3 [--headless|--offscreen] [--autoplay] [--report json]
//                [--seed S] [--frames N] [--screenshot out.png] [--window WxH]
// Headless runs stop when the level has ended (or after --frames); the profile lives in
// memory unless --data-dir names a folder.
#include <cstdio>
#include <iostream>
#include <memory>

#include "autoplay/Bot.h"
#include "autoplay/TurnReport.h"
#include "engine/backend/CommandLine.h"
#include "engine/backend/EngineModules.h"
#include "engine/backend/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsLocation.h"
#include "foundation/PlayerData.h"
#include "scenes/SceneRegistry.h"

int main(int argc, char** argv) {
    auto parsed = engine::CommandLine::Parse(argc, argv);
    if (!parsed.Ok()) {
        std::fputs(engine::CommandLine::FormatError(parsed.error).c_str(), stderr);
        return engine::CommandLine::kUsageExitCode;
    }
    const engine::CommandLineOptions& o = *parsed.options;
    engine::Random::InitState(o.seed.value_or(1));
    if (o.dataDir) {
        engine::Prefs::Use(engine::PrefsLocation::OpenStore(o.dataDir));
    } else {
        engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
    }
    engine::InstallEngineModules();
    hexpop::RegisterGameScenes();
    hexpop::PlayerData::SetCurrentLevel(o.level.value_or(1));
    if (o.autoplay) autoplay::Bot::Attach();
    if (o.reportJson) autoplay::TurnReport::Enable(std::cout);

    engine::PlatformSettings settings;
    settings.mode = o.headless ? engine::BackendMode::Headless
                               : (o.offscreen ? engine::BackendMode::Offscreen : engine::BackendMode::Window);
    if (o.window) {  // --window WxH: the game's screen in pixels
        settings.screenWidth = o.window->width;
        settings.screenHeight = o.window->height;
    }
    auto platform = engine::Platform::Open(settings);
    if (!platform) return 1;
    engine::SceneManager::LoadScene("MainGame");
    const int limit = o.frames.value_or(settings.mode == engine::BackendMode::Window ? 0 : 60 * 60 * 20);
    for (int frame = 0; limit <= 0 || frame < limit; ++frame) {
        if (engine::Device::QuitRequested()) break;
        const bool last = o.screenshot && limit > 0 && frame == limit - 1;
        if (last) platform->backend().KeepNextFrame();
        platform->RunFrame();
        // A headless run ends with the level (a little after, so the panel is up).
        if (o.headless && autoplay::Bot::LevelOver() && (!o.reportJson || autoplay::TurnReport::FinalWritten())) break;
    }
    int status = 0;
    if (o.screenshot && !platform->SaveScreenshot(*o.screenshot)) status = 1;
    engine::Runtime::Reset();
    return status;
}

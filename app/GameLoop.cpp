#include "app/GameLoop.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <memory>

#include "app/OnlineServices.h"
#include "app/ProfileAccess.h"
#include "app/ReplayRun.h"
#include "autoplay/Bot.h"
#include "autoplay/ReplaySession.h"
#include "autoplay/TurnReport.h"
#include "editor/EditorScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/EngineModules.h"
#include "engine/backend/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "presentation/ColourBlindMode.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainGameScene.h"
#include "scenes/PersistentServices.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ShowcaseScene.h"
#include "services/Orvo_AdManager.h"
#include "ui/UIInGameController.h"

namespace app {
namespace {

// Headless runs without a frame budget stop after this much play time at most.
constexpr int kHeadlessFrameCap = 60 * 60 * 20;

uint32_t ChooseSeed(const engine::CommandLineOptions& options) {
    if (options.seed) return *options.seed;
    // No seed given: take one from the clock and log it, so the run can be replayed.
    auto ticks = static_cast<uint64_t>(engine::Device::NowTicks());
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

engine::BackendMode ModeOf(const engine::CommandLineOptions& options) {
    if (options.headless) return engine::BackendMode::Headless;
    if (options.offscreen) return engine::BackendMode::Offscreen;
    return engine::BackendMode::Window;
}

// Which scene the run opens; empty with a message when the command line asks for
// something that does not exist.
std::string StartScene(const engine::CommandLineOptions& options, std::string& error) {
    if (options.editor) return hexpop::EditorScene::kName;
    if (options.levelFile) return hexpop::GameManager::SCENE_MAINSCENE;
    if (options.scene) {
        if (!engine::SceneManager::IsRegistered(*options.scene)) {
            error = "no scene named '" + *options.scene + "'";
            return {};
        }
        return *options.scene;
    }
    if (options.level) {
        if (!engine::Resources::Exists(hexpop::MapLoader::LevelResourceName(*options.level), {".json"})) {
            error = "level " + std::to_string(*options.level) + " has no level file";
            return {};
        }
        // As a tap on the level map does: the chosen level becomes the current one.
        hexpop::PlayerData::SetCurrentLevel(*options.level);
        return hexpop::GameManager::SCENE_MAINSCENE;
    }
    // The bot plays levels, not menus: it goes straight into the current level.
    if (options.autoplay) return hexpop::GameManager::SCENE_MAINSCENE;
    return hexpop::GameManager::SCENE_LOADING;
}

// Where the editor reads and saves level n: the source tree's level folder when the game
// runs from a build (so a saved level is the one that ships), else the resources in use.
std::filesystem::path EditorLevelFile(int level) {
    const std::string name = "level_" + std::to_string(level) + ".json";
    std::error_code ec;
    const std::filesystem::path source = std::filesystem::path(HEXPOP_SOURCE_RESOURCES) / "Levels";
    if (std::filesystem::is_directory(source, ec)) return source / name;
    return engine::Resources::Root() / "Levels" / name;
}

// Plays a level file from anywhere instead of a shipped level; refused when the game's
// loader would refuse it.
bool UseLevelFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) > (1u << 20)) {
        error = "no level file " + file.string();
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    const std::string name = file.filename().string();
    if (!hexpop::MapLoader::ParseMap(content, name, &error)) return false;
    hexpop::MainGameScene::SetLevelSource(
        [content, name](int, std::string* why) { return hexpop::MapLoader::ParseMap(content, name, why); });
    return true;
}

bool LevelHasEnded(const engine::CommandLineOptions& options) {
    auto* flow = hexpop::UIInGameController::Instance;
    if (!flow || !flow->Ended()) return false;
    return !options.reportJson || autoplay::TurnReport::FinalWritten();
}

bool ReplayRanOut(const engine::CommandLineOptions& options) {
    return autoplay::ReplaySession::RanOut() && (!options.reportJson || autoplay::TurnReport::FinalWritten());
}

}  // namespace

int RunGame(const engine::CommandLineOptions& given) {
    engine::CommandLineOptions options = given;
    std::string replayError;
    const std::optional<autoplay::Replay> replay = ReplayRun::TakeOver(options, replayError);
    if (options.replay && !replay) {
        std::cerr << "hexpop: " << replayError << "\n";
        return engine::CommandLine::kUsageExitCode;
    }
    if (std::string error = ReplayRun::CheckRecordTarget(options); !error.empty()) {
        std::cerr << engine::CommandLine::FormatError(error);
        return engine::CommandLine::kUsageExitCode;
    }
    const engine::BackendMode mode = ModeOf(options);
    if (replay || options.levelFile) {
        // Watching a replay or trying a loose level file is not playing: the player's
        // profile, lives and records stay untouched.
        engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
    } else if (auto refused = OpenProfile(options, mode)) {
        return *refused;
    }
    uint32_t seed = ChooseSeed(options);
    engine::Random::InitState(seed);
    engine::Log::Info("Hexpop " + engine::Device::AppVersion() + ", seed " + std::to_string(seed));
    engine::Log::Info("Resources from " + engine::Resources::Root().string());

    // Only a window plays sound; other runs keep the timing of sounds without a device.
    engine::AudioSystem::SetDeviceAllowed(mode == engine::BackendMode::Window);
    engine::InstallEngineModules();
    hexpop::RegisterGameScenes();
    hexpop::LoadingScene::UseForEveryChange();
    hexpop::EditorScene::Register();
    if (options.editor) hexpop::EditorScene::Open(*options.editor, EditorLevelFile(*options.editor));
    if (options.levelFile) {
        std::string levelError;
        if (!UseLevelFile(*options.levelFile, levelError)) {
            std::cerr << "hexpop: " << levelError << "\n";
            return engine::CommandLine::kUsageExitCode;
        }
    }
    showcase::RegisterShowcaseScene();

    std::string error;
    std::string scene = StartScene(options, error);
    if (scene.empty()) {
        std::cerr << engine::CommandLine::FormatError(error);
        return engine::CommandLine::kUsageExitCode;
    }
    // A bot, a replay or a recording plays without adverts: a countdown would stall the
    // bot and make the recorded frames depend on how long an advert stayed open. Nor does
    // a designer trying a level in the editor or from a file see any.
    hexpop::Orvo_AdManager::SetAdsOffForRun(options.noAds || options.autoplay || replay || options.record ||
                                            options.editor || options.levelFile);
    hexpop::PersistentServices::EnsureAdverts();
    if (options.autoplay) {
        autoplay::Bot::Attach(true, autoplay::ParseBotStrength(options.bot).value_or(autoplay::BotStrength::Strong));
    }
    hexpop::ColourBlindMode::OverrideForRun(options.colourBlind ? std::optional<bool>(true) : std::nullopt);
    if (options.reportJson) autoplay::TurnReport::Enable(std::cout, options.reportBoard);
    if (replay) autoplay::ReplaySession::StartPlayback(*replay);

    engine::PlatformSettings settings;
    settings.mode = mode;
    if (options.window) {
        // --window WxH sizes the window; offscreen, it is the picture's size.
        settings.windowWidth = options.window->width;
        settings.windowHeight = options.window->height;
        if (mode == engine::BackendMode::Offscreen) {
            settings.screenWidth = options.window->width;
            settings.screenHeight = options.window->height;
        }
    }
    if (replay) {
        // The game's screen the shots were aimed on; a window is letterboxed around it.
        settings.screenWidth = replay->screenWidth;
        settings.screenHeight = replay->screenHeight;
    }
    auto platform = engine::Platform::Open(settings);
    if (!platform) return 1;
    // A replay or a recording keeps the headless frame time, so the two match frame for frame.
    platform->SetFixedStep(replay.has_value() || options.record.has_value());

    const bool isLevel = scene == hexpop::GameManager::SCENE_MAINSCENE;
    if (options.record && isLevel) {
        ReplayRun::StartRecording(*options.record, hexpop::PlayerData::CurrentLevel(), seed, engine::Screen::width(),
                                  engine::Screen::height());
    }
    // Watching a replay records nothing about the player.
    OnlineServices::Start(options, replay ? std::nullopt : ProfileFolder());
    engine::SceneManager::LoadScene(scene);
    const int limit = options.frames.value_or(mode == engine::BackendMode::Window ? 0 : kHeadlessFrameCap);
    // Without a window, a level run ends with the level.
    const bool stopWithLevel = isLevel && mode != engine::BackendMode::Window && !options.frames;
    // A replay that runs out stops the run, in a window too.
    const bool stopWhenRanOut = replay && !options.frames;
    int status = platform->RunFrames(limit, options.screenshot, [&] {
        return (stopWithLevel && LevelHasEnded(options)) || (stopWhenRanOut && ReplayRanOut(options));
    });
    if (status != 0) engine::Log::Error("Could not write the screenshot " + options.screenshot->string());
    ReplayRun::FinishRecording();
    status = FinishRun(status, mode, replay || options.levelFile ? ProfileUse::Watching : ProfileUse::Playing);
    OnlineServices::Stop();
    engine::Runtime::Reset();
    autoplay::ReplaySession::Reset();
    return status;
}

}  // namespace app

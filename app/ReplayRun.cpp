/*
 * Ties the replay options to a run. For playback, TakeOver checks the file and then rewrites the
 * options, so the normal start-up picks the replay's level and seed. For recording, StartRecording
 * gives ReplaySession a header and a callback, and the callback ends in Save once the recording is
 * over.
 */
#include "app/ReplayRun.h"

#include "app/ReplayFile.h"
#include "autoplay/ReplayFormat.h"
#include "autoplay/ReplaySession.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/MapLoader.h"

namespace app {
namespace {

void Save(const std::filesystem::path& file, const autoplay::Replay& replay) {
    // A replay without actions could not be played back; an earlier file stays as it is.
    if (replay.actions.empty()) {
        engine::Log::Info("Nothing was played; no replay written to " + file.string());
        return;
    }
    const std::string error = ReplayFile::WriteAtomically(file, autoplay::ReplayFormat::Format(replay));
    if (error.empty()) {
        engine::Log::Info("Replay of level " + std::to_string(replay.level) + " (" +
                          std::to_string(replay.actions.size()) + " actions) written to " + file.string());
    } else {
        engine::Log::Error("The replay was not written: " + error);
    }
}

}  // namespace

// A nullopt has two meanings, which the caller tells apart by looking at options.replay: nothing
// was asked for, or the replay was refused. The options change only after every check has passed.
std::optional<autoplay::Replay> ReplayRun::TakeOver(engine::CommandLineOptions& options, std::string& error) {
    if (!options.replay) return std::nullopt;
    const std::string where = "replay " + options.replay->string() + ": ";
    autoplay::ReplayFormat::Result loaded = ReplayFile::Load(*options.replay);
    if (!loaded.replay) {
        error = where + loaded.error;
        return std::nullopt;
    }
    const autoplay::Replay& replay = *loaded.replay;
    if (!engine::Resources::Exists(hexpop::MapLoader::LevelResourceName(replay.level), {".json"})) {
        error = where + "level " + std::to_string(replay.level) + " does not exist";
        return std::nullopt;
    }
    // Repeating the replay's own level is allowed: a replay of level 12 accepts --level 12 and
    // refuses --level 15.
    if (options.level && *options.level != replay.level) {
        error = where + "it plays level " + std::to_string(replay.level) + ", not the level " +
                std::to_string(*options.level) + " given by --level";
        return std::nullopt;
    }
    if (options.seed && replay.seed && *options.seed != *replay.seed) {
        error = where + "it was played with seed " + std::to_string(*replay.seed) + ", not the seed " +
                std::to_string(*options.seed) + " given by --seed";
        return std::nullopt;
    }
    options.level = replay.level;
    // A replay without a seed leaves the option alone, so --seed still applies, or else the clock.
    if (replay.seed) options.seed = replay.seed;
    return loaded.replay;
}

std::string ReplayRun::CheckRecordTarget(const engine::CommandLineOptions& options) {
    if (!options.record) return {};
    std::error_code ec;
    const std::filesystem::path folder = options.record->parent_path();
    // A bare name such as run.json has an empty parent path and means the current folder, so there
    // is nothing to check.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        return "--record: the folder " + folder.string() + " does not exist";
    }
    // An existing ordinary file passes; it is replaced only when a recording with actions is
    // saved.
    if (std::filesystem::is_directory(*options.record, ec)) return "--record: " + options.record->string() + " is a folder";
    return {};
}

void ReplayRun::StartRecording(const std::filesystem::path& file, int level, uint32_t seed, int screenWidth,
                               int screenHeight) {
    autoplay::Replay header;
    header.level = level;
    header.seed = seed;
    header.screenWidth = screenWidth;
    header.screenHeight = screenHeight;
    // The path is captured by value because the callback runs long after this call, when the
    // caller's reference may be gone.
    autoplay::ReplaySession::StartRecording(header, [file](const autoplay::Replay& replay) { Save(file, replay); });
}

void ReplayRun::FinishRecording() { autoplay::ReplaySession::EndRecording(); }

}  // namespace app

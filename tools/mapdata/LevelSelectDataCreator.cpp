/*
 * Turns the level files and the trail geometry into the two JSON files of the level map. Write
 * drives it: it sets the resources root, gathers one mode per level, builds the button positions
 * and saves both results. The root has to be set first, because the level lookups go through
 * Resources.
 */
#include "tools/mapdata/LevelSelectDataCreator.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/MapLoader.h"
#include "levelmap/LevelModeData.h"
#include "levelmap/LevelSelectButtonSpawner.h"
#include "levelmap/MapTrail.h"

namespace mapdata {
namespace {

// Closing before the check flushes the buffered text, so a write that fails late, as on a full
// disk, is still reported. Binary mode keeps line endings the same on every platform.
bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        engine::Log::Error("mapdata: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace

// Slot level - 1 holds a level's mode, so an absent or refused level still pushes a 1; skipping it
// would shift every later level.
std::vector<int> LevelSelectDataCreator::CollectModes(int maxLevel, int* missing) {
    std::vector<int> modes;
    int absent = 0;
    for (int level = 1; level <= maxLevel; ++level) {
        if (!engine::Resources::Exists(hexpop::MapLoader::LevelResourceName(level), {".json"})) {
            ++absent;
            modes.push_back(1);
            continue;
        }
        const std::optional<hexpop::MapData> map = hexpop::MapLoader::GetMap(level);
        if (!map) {
            ++absent;
            modes.push_back(1);
            continue;
        }
        // As the loader plays it: 2 and 3 are their own modes, anything else is mode 1.
        modes.push_back(map->levelMode == 2 || map->levelMode == 3 ? map->levelMode : 1);
    }
    if (missing) *missing = absent;
    return modes;
}

hexpop::LevelSelectDatabase LevelSelectDataCreator::BuildDatabase(int maxLevel) {
    using Spawner = hexpop::LevelSelectButtonSpawner;
    hexpop::LevelSelectDatabase db;
    for (int level = 1; level <= std::min(maxLevel, 300); ++level) {
        const int chapter = Spawner::CalculateChapterCount(level);
        const int cycleIndex = (chapter - 1) % hexpop::MapTrail::kChaptersPerCycle;
        // Position along the chapter's stretch of trail, from 0 if FirstLevel gives the chapter's
        // first level. The count restarts every 100 levels: level 101 becomes 1, level 300 becomes
        // 100.
        const int k = (level - 1) % 100 + 1 - hexpop::MapTrail::FirstLevel(cycleIndex);
        const engine::Vector2 p = hexpop::MapTrail::LevelPoint(cycleIndex, k);
        db.levelSelectDatas.push_back({level, {p.x, Spawner::CalculateHeight(chapter - 1) + p.y, 0}});
    }
    db.ReCalculateSelectDatabase(maxLevel);
    return db;
}

bool LevelSelectDataCreator::Write(const std::filesystem::path& resources, int maxLevel) {
    engine::Resources::SetRoot(resources);
    int missing = 0;
    const std::vector<int> modes = CollectModes(maxLevel, &missing);
    if (missing > 0) {
        engine::Log::Warning("mapdata: " + std::to_string(missing) + " of " + std::to_string(maxLevel) +
                             " levels have no usable level file yet; they are listed as mode 1");
    }
    const std::filesystem::path info = resources / "LevelsInfo";
    std::error_code ec;
    // With ec this call doesn't throw; a folder that couldn't be made shows up as a failed write
    // below.
    std::filesystem::create_directories(info, ec);
    bool ok = WriteText(info / "mode_data.json", hexpop::LevelModeData::ToJson(modes));
    // WriteText stands left of && so the second file is written even when the first one failed.
    ok = WriteText(info / "level_select_database.json", BuildDatabase(maxLevel).ToJson()) && ok;
    return ok;
}

}  // namespace mapdata

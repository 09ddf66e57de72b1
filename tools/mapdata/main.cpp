// mapdata: writes the level map's data from the level files.
//   mapdata <resources dir>
// writes <dir>/LevelsInfo/mode_data.json (every level's mode) and
// <dir>/LevelsInfo/level_select_database.json (every level button's position).
// Run it again whenever levels are added or change their mode.
#include "engine/core/Log.h"
#include "foundation/GameDefine.h"
#include "tools/mapdata/LevelSelectDataCreator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        engine::Log::Error("usage: mapdata <resources dir>");
        return 2;
    }
    const bool ok = mapdata::LevelSelectDataCreator::Write(argv[1], hexpop::GameDefine::MAX_LEVEL);
    if (ok) engine::Log::Info("mapdata: map data written for " + std::to_string(hexpop::GameDefine::MAX_LEVEL) + " levels");
    return ok ? 0 : 1;
}

#pragma once
#include <filesystem>
#include <vector>

#include "levelmap/LevelSelectDatabase.h"

namespace mapdata {

// Authoring: builds the level map's data from the level files and the trail of the
// chapter art, and writes it into the resources folder.
class LevelSelectDataCreator {
public:
    // Every level's mode, 1 for a level with no file (or a refused one); `missing`
    // receives how many levels had no usable file.
    static std::vector<int> CollectModes(int maxLevel, int* missing);
    // The first three cycles along the trail, then the cycle rule up to maxLevel.
    static hexpop::LevelSelectDatabase BuildDatabase(int maxLevel);

    // Writes LevelsInfo/mode_data.json and LevelsInfo/level_select_database.json.
    static bool Write(const std::filesystem::path& resources, int maxLevel);
};

}  // namespace mapdata

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levelmap/LevelSelectData.h"

namespace hexpop {

// Every level's button position, in level order (entry n - 1 is level n), authored
// with the map art and shipped as "LevelsInfo/level_select_database".
class LevelSelectDatabase {
public:
    static constexpr const char* RESOURCE = "LevelsInfo/level_select_database";

    std::vector<LevelSelectData> levelSelectDatas;

    // Reads the shipped file. A missing or broken file logs why and gives an empty
    // database (the map then shows no buttons but does not fail).
    static LevelSelectDatabase Load();
    // Entries out of level order or with a wrong shape are refused as a whole.
    static std::optional<LevelSelectDatabase> Parse(std::string_view text, std::string* error);
    std::string ToJson() const;

    const LevelSelectData* Find(int levelID) const;
    int LastLevel() const { return static_cast<int>(levelSelectDatas.size()); }

    // Authoring: fills levels from 301 to maxLevel by repeating the first cycle of 100
    // levels, one cycle height higher per five chapters.
    void ReCalculateSelectDatabase(int maxLevel);
};

}  // namespace hexpop

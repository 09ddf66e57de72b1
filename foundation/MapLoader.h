#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/MapData.h"

namespace hexpop {

// Turns a level number into a MapData, and reads the level index.
//
// A rejected level file logs one line naming the file and the fault and gives nullopt;
// `error`, when given, receives the same text for the player-facing message. The
// loader never writes outside its own grid and never throws.
class MapLoader {
public:
    MapLoader() = delete;

    // Filled by LoadMap from "LevelsInfo/levelInfo"; nothing else in the game reads them.
    static inline std::vector<int> gameObjectives;
    static inline std::vector<int> levelNums;

    // "Levels/level_" + map, in plain decimal.
    static std::string LevelResourceName(int map);

    static std::optional<MapData> GetMap(int map, std::string* error = nullptr);
    // The same for level text already in memory; `fileName` only names it in messages.
    static std::optional<MapData> ParseMap(std::string_view text, std::string_view fileName,
                                           std::string* error = nullptr);

    // Reads the level index. On a missing or broken index both arrays stay empty and
    // false is returned (the game does not depend on them).
    static bool LoadMap();

    static void Reset();
};

}  // namespace hexpop

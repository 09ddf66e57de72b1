#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/GameEnums.h"
#include "foundation/MapBubbleData.h"

namespace hexpop {

// One parsed level: mode, move budget, score thresholds, forced first shots and the
// level grid [row][col].
class MapData {
public:
    static constexpr int kColumns = 11;
    // Far more rows than any level needs; keeps a broken "y" from asking for gigabytes.
    static constexpr int kMaxRows = 1000;
    // More moves than any level gives; a larger "steps_num" is read as this, so adding
    // bonus moves can never overflow.
    static constexpr int kMaxSteps = 999;
    // The id of an element that marks "no bubble here".
    static constexpr int kNoBubbleID = 100;

    int levelID = 0;
    int stepsNum = 0;
    int levelMode = 0;
    std::vector<int> shootBubbleVector;
    std::vector<int> targetScores;
    std::vector<std::vector<MapBubbleData>> bubbles;
    int row = 0;
    int col = kColumns;

    // Builds the level from its parsed JSON. A file that names a cell outside the grid,
    // lacks a required key or has a value of the wrong type gives nullopt and the fault
    // in `fault`; nothing else is touched then. On success GameManager.eMode is set from
    // "level_mode", as every parse does.
    static std::optional<MapData> FromJson(const nlohmann::json& data, std::string& fault);

    // 3 -> ClearAllBubbles, 2 -> HelpGhostBuddied, anything else -> FreeTheBuddies.
    static ModeGame ModeFromLevelMode(int levelMode);
};

}  // namespace hexpop

/*
 * Turns the parsed JSON of one level into a MapData, or refuses it with a fault text. The scalar
 * fields and arrays are checked first, then the cell elements go into a temporary list, their
 * coordinates are checked against the row count, and the grid is built last. Each stage relies on
 * the one before: the row count needs a non-empty list, and the grid indexing needs checked
 * coordinates.
 */
#include "foundation/MapData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/GameManager.h"
#include "foundation/JsonRead.h"

namespace hexpop {
namespace {

struct Element {
    int id = 0;
    int x = 0;
    int y = 0;
    int item = 0;
    int randomGiftID = 0;
};

// The && chain stops at the first field that fails, so the message in `inner` belongs to that
// field; it is then prefixed with the entry's position, such as "bubbles"[4]. `out` may be partly
// filled on failure, so the caller has to discard it.
bool ReadElement(const nlohmann::json& node, std::size_t index, Element& out, std::string& fault) {
    std::string where = "\"bubbles\"[" + std::to_string(index) + "]";
    if (!node.is_object()) {
        fault = where + " is not an object";
        return false;
    }
    std::string inner;
    bool ok = jsonread::ReadInt(node, "id", out.id, inner) && jsonread::ReadInt(node, "x", out.x, inner) &&
              jsonread::ReadInt(node, "y", out.y, inner) &&
              jsonread::ReadInt(node, "item", out.item, inner, 0) &&
              jsonread::ReadInt(node, "random_gift_id", out.randomGiftID, inner, 0);
    if (!ok) fault = where + ": " + inner;
    return ok;
}

// -1 and None both mean "choose this shot freely"; anything else must be a real colour.
bool IsShotColor(int value) { return value >= -1 && value <= static_cast<int>(BubbleColor::None); }

}  // namespace

ModeGame MapData::ModeFromLevelMode(int levelMode) {
    if (levelMode == 3) return ModeGame::ClearAllBubbles;
    if (levelMode == 2) return ModeGame::HelpGhostBuddied;
    return ModeGame::FreeTheBuddies;
}

std::optional<MapData> MapData::FromJson(const nlohmann::json& data, std::string& fault) {
    if (!data.is_object()) {
        fault = "the file is not a JSON object";
        return std::nullopt;
    }
    MapData map;
    map.col = kColumns;
    if (!jsonread::ReadInt(data, "id", map.levelID, fault, 0)) return std::nullopt;
    if (!jsonread::ReadInt(data, "steps_num", map.stepsNum, fault)) return std::nullopt;
    if (map.stepsNum < 0) {
        fault = "\"steps_num\" is negative";
        return std::nullopt;
    }
    // Too many steps is tolerated with a warning, unlike a negative count: 1500 is stored as 999
    // and the level still loads.
    if (map.stepsNum > kMaxSteps) {
        engine::Log::Warning("Level " + std::to_string(map.levelID) + ": \"steps_num\" " +
                             std::to_string(map.stepsNum) + " is read as " + std::to_string(kMaxSteps));
        map.stepsNum = kMaxSteps;
    }
    if (!jsonread::ReadInt(data, "level_mode", map.levelMode, fault, 0)) return std::nullopt;

    if (!jsonread::ReadIntArray(data, "shoot_bubble_vector", map.shootBubbleVector, fault, true)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < map.shootBubbleVector.size(); ++i) {
        if (!IsShotColor(map.shootBubbleVector[i])) {
            fault = "\"shoot_bubble_vector\"[" + std::to_string(i) + "] is not a bubble colour";
            return std::nullopt;
        }
    }
    if (!jsonread::ReadIntArray(data, "target_scores", map.targetScores, fault)) return std::nullopt;
    if (map.targetScores.size() < 3) {
        fault = "\"target_scores\" has fewer than three entries";
        return std::nullopt;
    }

    auto bubblesIt = data.find("bubbles");
    if (bubblesIt == data.end()) {
        fault = "\"bubbles\" is missing";
        return std::nullopt;
    }
    if (!bubblesIt->is_array()) {
        fault = "\"bubbles\" is not an array";
        return std::nullopt;
    }
    if (bubblesIt->empty()) {
        fault = "\"bubbles\" is empty";
        return std::nullopt;
    }

    // Read and check every element before building anything, so a bad file leaves no trace.
    std::vector<Element> elements;
    elements.reserve(bubblesIt->size());
    for (std::size_t i = 0; i < bubblesIt->size(); ++i) {
        Element element;
        if (!ReadElement((*bubblesIt)[i], i, element, fault)) return std::nullopt;
        elements.push_back(element);
    }

    // The row count is the last element's "y", whatever that element holds.
    map.row = elements.back().y;
    // Checked before the grid is allocated, because this number sizes it. A last "y" of 12 gives
    // 12 rows, while 0 or 1001 is refused.
    if (map.row < 1 || map.row > kMaxRows) {
        fault = "the last element's \"y\" (" + std::to_string(map.row) + ") is outside 1.." +
                std::to_string(kMaxRows);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        // x counts from 0 and y from 1: with 12 rows the valid cells run from x=0, y=1 to x=10,
        // y=12. An earlier element whose y is larger than the last element's is refused here.
        if (e.x < 0 || e.x >= kColumns || e.y < 1 || e.y > map.row) {
            fault = "\"bubbles\"[" + std::to_string(i) + "] names cell x=" + std::to_string(e.x) +
                    ", y=" + std::to_string(e.y) + " outside the grid of " + std::to_string(map.row) +
                    " rows and " + std::to_string(kColumns) + " columns";
            return std::nullopt;
        }
    }

    map.bubbles.assign(static_cast<std::size_t>(map.row), std::vector<MapBubbleData>(kColumns));
    for (const Element& e : elements) {
        // A placeholder leaves its cell as it is, yet its coordinates were still checked above
        // and, as the last element, it can set the row count.
        if (e.id == kNoBubbleID) continue;
        MapBubbleData& cell = map.bubbles[static_cast<std::size_t>(e.y - 1)][static_cast<std::size_t>(e.x)];
        // If two real elements name the same cell, the later one replaces the earlier one
        // completely.
        cell = MapBubbleData{};
        cell.bID = e.id;
        cell.item = e.item;
        cell.randomGiftID = e.randomGiftID;
        cell.isValid = true;
    }

    // Done after the last possible rejection, so a refused level leaves the current mode alone.
    GameManager::eMode = ModeFromLevelMode(map.levelMode);
    return map;
}

}  // namespace hexpop

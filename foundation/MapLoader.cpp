/*
 * Loads level text by number, parses it and hands the JSON to MapData::FromJson, sending each
 * failure through one reporting helper. GetMap only adds the resource lookup in front of ParseMap,
 * so both report faults alike. The level index is loaded separately by LoadMap into two static
 * arrays that level parsing does not use.
 */
#include "foundation/MapLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/JsonRead.h"

namespace hexpop {
namespace {

constexpr const char* kLevelInfoName = "LevelsInfo/levelInfo";

// Returns std::nullopt_t so that callers can log, fill the optional `error` and return an empty
// result in one statement.
std::nullopt_t Reject(std::string_view fileName, const std::string& fault, std::string* error) {
    std::string message = "Level file " + std::string(fileName) + " rejected: " + fault;
    engine::Log::Error(message);
    if (error) *error = message;
    return std::nullopt;
}

}  // namespace

std::string MapLoader::LevelResourceName(int map) { return "Levels/level_" + std::to_string(map); }

std::optional<MapData> MapLoader::GetMap(int map, std::string* error) {
    std::string name = LevelResourceName(map);
    auto text = engine::Resources::LoadText(name);
    if (!text) return Reject(name, "the file is missing or unreadable", error);
    return ParseMap(*text, name, error);
}

std::optional<MapData> MapLoader::ParseMap(std::string_view text, std::string_view fileName, std::string* error) {
    auto parsed = jsonread::Parse(text);
    if (!parsed) return Reject(fileName, "the text is not valid JSON", error);
    std::string fault;
    std::optional<MapData> map;
    try {
        map = MapData::FromJson(*parsed, fault);
    } catch (const std::exception& e) {
        // FromJson checks every type before reading; this only guards against running out of memory.
        fault = std::string("reading failed: ") + e.what();
    }
    // Reached with an empty `map` both when FromJson refused the data and when it threw; `fault`
    // holds the reason in either case.
    if (!map) return Reject(fileName, fault, error);
    return map;
}

// Old contents are dropped first, so a failed reload leaves empty arrays instead of the previous
// index.
bool MapLoader::LoadMap() {
    gameObjectives.clear();
    levelNums.clear();
    auto text = engine::Resources::LoadText(kLevelInfoName);
    if (!text) {
        engine::Log::Error(std::string("Level index ") + kLevelInfoName + " is missing; continuing without it");
        return false;
    }
    auto parsed = jsonread::Parse(*text);
    std::string fault = "the text is not valid JSON";
    // Both arrays are read into locals and moved over together, so a fault in the second cannot
    // leave the first one filled alone.
    std::vector<int> objectives;
    std::vector<int> nums;
    bool ok = parsed && parsed->is_object();
    if (parsed && !parsed->is_object()) fault = "the file is not a JSON object";
    ok = ok && jsonread::ReadIntArray(*parsed, "gameObjectives", objectives, fault) &&
         jsonread::ReadIntArray(*parsed, "levelNums", nums, fault);
    if (!ok) {
        engine::Log::Error(std::string("Level index ") + kLevelInfoName + " rejected: " + fault);
        return false;
    }
    gameObjectives = std::move(objectives);
    levelNums = std::move(nums);
    return true;
}

void MapLoader::Reset() {
    gameObjectives.clear();
    levelNums.clear();
}

}  // namespace hexpop

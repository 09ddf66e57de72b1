/*
 * Turns the JSON table of button positions into a vector indexed by level, and writes it back out.
 * Load fetches the text and leaves the checking to Parse, which accepts the whole table or none of
 * it. Parse demands that entry n - 1 is level n, and Find depends on that order because it indexes
 * without searching.
 */
#include "levelmap/LevelSelectDatabase.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "levelmap/LevelSelectButtonSpawner.h"

namespace hexpop {

LevelSelectDatabase LevelSelectDatabase::Load() {
    const std::optional<std::string> text = engine::Resources::LoadText(RESOURCE);
    if (!text) {
        engine::Log::Error(std::string("Level map: the button positions ") + RESOURCE + " are missing; no level buttons");
        return {};
    }
    std::string error;
    std::optional<LevelSelectDatabase> parsed = Parse(*text, &error);
    if (!parsed) {
        engine::Log::Error(std::string("Level map: ") + RESOURCE + " is refused (" + error + "); no level buttons");
        return {};
    }
    return std::move(*parsed);
}

std::optional<LevelSelectDatabase> LevelSelectDatabase::Parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<LevelSelectDatabase> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // With exceptions switched off, a syntax error comes back as a discarded value, tested on the
    // next line.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    const auto list = root.find("levelSelectDatas");
    if (list == root.end() || !list->is_array()) return fail("no array \"levelSelectDatas\"");
    LevelSelectDatabase db;
    db.levelSelectDatas.reserve(list->size());
    for (const nlohmann::json& entry : *list) {
        // The number this entry must carry, taken from how many were accepted so far. A gap, a
        // duplicate or a swapped pair fails at the first entry that differs.
        const int expected = static_cast<int>(db.levelSelectDatas.size()) + 1;
        if (!entry.is_object() || !entry.contains("levelID") || !entry["levelID"].is_number_integer()) {
            return fail("entry " + std::to_string(expected) + " has no level number");
        }
        if (entry["levelID"].get<int>() != expected) {
            return fail("entry " + std::to_string(expected) + " is level " + std::to_string(entry["levelID"].get<int>()));
        }
        const auto pos = entry.find("position");
        if (pos == entry.end() || !pos->is_array() || pos->size() != 3) {
            return fail("level " + std::to_string(expected) + " has no position of three numbers");
        }
        engine::Vector3 p;
        float* out[3] = {&p.x, &p.y, &p.z};
        for (size_t i = 0; i < 3; ++i) {
            if (!(*pos)[i].is_number()) return fail("level " + std::to_string(expected) + " has a position that is not numbers");
            *out[i] = (*pos)[i].get<float>();
            // A number such as 1e39 is valid JSON but does not fit a float.
            if (!std::isfinite(*out[i])) return fail("level " + std::to_string(expected) + " has a position out of range");
        }
        db.levelSelectDatas.push_back({expected, p});
    }
    return db;
}

// Rounding is done in double, because a float widened as it is would print a long tail of digits.
std::string LevelSelectDatabase::ToJson() const {
    // One level per line, three decimals: small, and a diff shows which levels moved.
    auto round3 = [](float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; };
    std::string out = "{\"levelSelectDatas\": [\n";
    for (size_t i = 0; i < levelSelectDatas.size(); ++i) {
        const LevelSelectData& d = levelSelectDatas[i];
        const nlohmann::json entry = {{"levelID", d.levelID},
                                      {"position", {round3(d.position.x), round3(d.position.y), round3(d.position.z)}}};
        out += " " + entry.dump() + (i + 1 < levelSelectDatas.size() ? ",\n" : "\n");
    }
    return out + "]}\n";
}

const LevelSelectData* LevelSelectDatabase::Find(int levelID) const {
    if (levelID < 1 || levelID > LastLevel()) return nullptr;
    return &levelSelectDatas[static_cast<size_t>(levelID - 1)];
}

void LevelSelectDatabase::ReCalculateSelectDatabase(int maxLevel) {
    constexpr int kFirstRepeated = 301;
    if (LastLevel() < 100) return;  // nothing to repeat
    // Drops entries past level 300, so a repeated run replaces them instead of adding them twice.
    levelSelectDatas.resize(std::min<size_t>(levelSelectDatas.size(), kFirstRepeated - 1));
    for (int level = kFirstRepeated; level <= maxLevel; ++level) {
        const LevelSelectData& model = levelSelectDatas[static_cast<size_t>((level - 1) % 100)];
        // The - 1 keeps the last chapter of a cycle inside it. Level 400 is in chapter 20, and 19
        // / 5 gives 3 cycles above its model, level 100; level 301 is in chapter 16 and also gets
        // 3, above level 1.
        const int cycles = (LevelSelectButtonSpawner::CalculateChapterCount(level) - 1) / 5;
        // Copied before push_back, which may move the storage that model refers to.
        engine::Vector3 p = model.position;
        p.y += LevelSelectButtonSpawner::kCycleHeight * static_cast<float>(cycles);
        levelSelectDatas.push_back({level, p});
    }
}

}  // namespace hexpop

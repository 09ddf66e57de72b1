/*
 * Builds the text for a table's kinds column by turning the IDs in a level's valid cells into
 * names. Load fills the two ID-to-name maps, so it has to run before Of; with empty maps Of still
 * answers, but with "unknown <id>" for most kinds and bare numbers for items.
 */
#include "tools/levelverify/KindNames.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/resources/Resources.h"

namespace levelverify {
namespace {

// Parses with exceptions off, so malformed JSON ends in false. Single rows without an integer ID
// or a string type are skipped, and a repeated ID keeps its last name.
bool ReadRows(const char* path, const char* key, std::map<int, std::string>& out) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return false;
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.contains(key) || !doc[key].is_array()) return false;
    for (const auto& row : doc[key]) {
        if (row.contains("ID") && row["ID"].is_number_integer() && row.contains("type") && row["type"].is_string()) {
            out[row["ID"].get<int>()] = row["type"].get<std::string>();
        }
    }
    return true;
}

}  // namespace

bool KindNames::Load() {
    // When the bubbles fail to load, the items are not read at all.
    return ReadRows("Catalogue/bubbles", "bubbleDatas", bubbles_) && ReadRows("Catalogue/items", "itemDatas", items_);
}

std::string KindNames::BubbleName(int id) const {
    // IDs only level files use: random colours and older spellings.
    if (id == 7 || id == 171) return "Normal";
    if (id == 135) return "Random";
    if (id == 136) return "BellCat";
    if (auto it = bubbles_.find(id); it != bubbles_.end()) return it->second;
    // Tried only after the exact ID has failed: 27 ends in 7, so it takes the name of 20.
    if (auto it = bubbles_.find(id - 7); it != bubbles_.end() && id % 10 == 7) return it->second;
    return "unknown " + std::to_string(id);
}

std::string KindNames::Of(const hexpop::MapData& map) const {
    // The sets drop repeats and sort the names, so equal mixes of cells give equal text.
    std::set<std::string> kinds, items;
    for (int r = 0; r < map.row; ++r) {
        for (int c = 0; c < map.col; ++c) {
            const hexpop::MapBubbleData& cell = map.bubbles[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (!cell.isValid) continue;
            const std::string name = BubbleName(cell.bID);
            if (name != "Normal") kinds.insert(name);
            if (cell.item != 0) {
                auto it = items_.find(cell.item);
                items.insert("item:" + (it == items_.end() ? std::to_string(cell.item) : it->second));
            }
        }
    }
    std::string out;
    for (const auto* set : {&kinds, &items}) {
        for (const std::string& name : *set) out += (out.empty() ? "" : ",") + name;
    }
    return out;
}

}  // namespace levelverify

/*
 * Converts level JSON to a sparse grid of cells and back, edits that grid, and decides whether it
 * may be saved. FromFile reads the text and hands it to FromText, which skips unusable elements;
 * ToText writes the grid out again. The editing calls change cells and the row count without
 * judging the level. Save first runs Problem, which ends by feeding ToText's output to the game's
 * map loader, and goes on to write only if Problem returns an empty string. Rows count from 0 in
 * memory and from 1 in the file's y, while columns count from 0 in both.
 */
#include "editor/LevelDocument.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameEnums.h"
#include "foundation/MapLoader.h"

namespace hexpop {
namespace {

// The catalogue's "no bubble here" ID, used for the filler that keeps the row count.
constexpr int kNoBubble = 100;
constexpr size_t kMaxFileBytes = 1u << 20;

// Drops elements that are not integers, so later ones move up: [500, "x", 3000] becomes {500,
// 3000}, which Problem then refuses as too few targets. A missing key gives an empty list, not the
// member's default.
std::vector<int> IntArray(const nlohmann::json& j, const char* key) {
    std::vector<int> out;
    if (!j.contains(key) || !j[key].is_array()) return out;
    for (const auto& v : j[key]) {
        if (v.is_number_integer()) out.push_back(v.get<int>());
    }
    return out;
}

}  // namespace

// Checks the 30 by 11 rectangle and nothing more; that an odd row has no cell in column 10 is
// enforced by Problem.
bool LevelDocument::InGrid(int row, int col) { return row >= 0 && row < kMaxRows && col >= 0 && col < kColumns; }

LevelDocument LevelDocument::Empty(int level) {
    LevelDocument doc;
    doc.levelId = level;
    return doc;
}

std::optional<LevelDocument> LevelDocument::FromText(const std::string& text, std::string* error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("bubbles") || !j["bubbles"].is_array()) {
        if (error) *error = "not a level file (a JSON object with \"bubbles\" is expected)";
        return std::nullopt;
    }
    LevelDocument doc;
    doc.levelId = j.value("id", 0);
    doc.steps = j.value("steps_num", 20);
    doc.mode = j.value("level_mode", 1);
    doc.shots = IntArray(j, "shoot_bubble_vector");
    doc.targets = IntArray(j, "target_scores");
    doc.rows = 1;
    for (const auto& b : j["bubbles"]) {
        if (!b.is_object()) continue;
        const int x = b.value("x", -1), y = b.value("y", 0);
        // Missing coordinates default to x -1 and y 0, both outside the grid, so such an element
        // is dropped here.
        if (!InGrid(y - 1, x)) continue;  // the loader refuses such a file; the editor keeps what it can
        // Counted before the filler test: a filler at y 12 makes the document 12 rows tall
        // although no cell is stored for it.
        doc.rows = std::max(doc.rows, y);
        const int id = b.value("id", kNoBubble);
        if (id == kNoBubble) continue;
        doc.cells[{y - 1, x}] = Cell{id, b.value("item", 0), b.value("random_gift_id", 0)};
    }
    return doc;
}

std::optional<LevelDocument> LevelDocument::FromFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error) *error = file.string() + " does not exist";
        return std::nullopt;
    }
    // On failure file_size returns the largest possible value, so a file whose size can't be read
    // is refused here too.
    if (std::filesystem::file_size(file, ec) > kMaxFileBytes) {
        if (error) *error = file.string() + " is too large to be a level";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), error);
}

std::string LevelDocument::ToText() const {
    nlohmann::ordered_json j;
    j["id"] = levelId;
    j["steps_num"] = steps;
    j["level_mode"] = mode;
    j["shoot_bubble_vector"] = shots;
    j["target_scores"] = targets;
    nlohmann::ordered_json bubbles = nlohmann::ordered_json::array();
    auto element = [](int id, int x, int y, int item, int gift) {
        nlohmann::ordered_json b;
        b["id"] = id;
        b["x"] = x;
        b["y"] = y;
        b["item"] = item;
        b["random_gift_id"] = gift;
        return b;
    };
    bool lastRowFilled = false;
    for (const auto& [at, cell] : cells) {  // map order is row by row, left to right
        bubbles.push_back(element(cell.id, at.second, at.first + 1, cell.item, cell.gift));
        // Overwritten on each pass, so it ends up describing the last cell in map order. With rows
        // 5 and that cell in row index 2 it is false, and a filler at x 0, y 5 is added.
        lastRowFilled = at.first + 1 == rows;
    }
    if (!lastRowFilled) bubbles.push_back(element(kNoBubble, 0, rows, 0, 0));
    j["bubbles"] = bubbles;
    return j.dump(2) + "\n";
}

bool LevelDocument::Paint(int row, int col, int bubbleId) {
    if (!InGrid(row, col)) return false;
    // Indexing creates a missing cell with item 0 and gift 0; an existing one keeps both and
    // changes just its id.
    Cell& cell = cells[{row, col}];
    cell.id = bubbleId;
    rows = std::max(rows, row + 1);
    return true;
}

bool LevelDocument::SetItem(int row, int col, int itemId) {
    auto it = cells.find({row, col});
    if (!InGrid(row, col) || it == cells.end()) return false;  // an item rides a bubble
    it->second.item = itemId;
    return true;
}

// Returns true for any grid position, even one that held no cell. The row count stays as it is
// until TrimRows.
bool LevelDocument::Erase(int row, int col) {
    if (!InGrid(row, col)) return false;
    cells.erase({row, col});
    return true;
}

void LevelDocument::TrimRows() {
    int lowest = 0;
    for (const auto& [at, cell] : cells) lowest = std::max(lowest, at.first + 1);
    rows = std::max(1, lowest);
}

std::string LevelDocument::Problem(const BubbleManager& catalogue) const {
    if (cells.empty()) return "the level has no bubbles";
    if (steps <= 0) return "the level needs at least one move";
    if (mode < 1 || mode > 3) return "the mode must be 1, 2 or 3";
    if (targets.size() < 3) return "three target scores are needed";
    // Reads three elements, so the size check above has to come first.
    if (!(targets[0] > 0 && targets[0] < targets[1] && targets[1] < targets[2])) {
        return "the target scores must rise: " + std::to_string(targets[0]) + ", " + std::to_string(targets[1]) +
               ", " + std::to_string(targets[2]);
    }
    for (int colour : shots) {
        if (colour < 0 || colour >= kRealColorCount) return "a scripted shot must be a colour 0-6, not " + std::to_string(colour);
    }
    for (const auto& [at, cell] : cells) {
        const std::string where = " at row " + std::to_string(at.first + 1) + ", column " + std::to_string(at.second);
        if (!catalogue.HasBubble(cell.id)) return "no bubble " + std::to_string(cell.id) + " in the catalogue" + where;
        if (cell.item != 0 && !catalogue.HasItem(cell.item)) {
            return "no item " + std::to_string(cell.item) + " in the catalogue" + where;
        }
        if (at.first % 2 != 0 && at.second == kColumns - 1) return "odd rows have ten cells" + where;
    }
    std::string error;
    if (!MapLoader::ParseMap(ToText(), "the edited level", &error)) return error;
    return {};
}

std::string LevelDocument::Save(const std::filesystem::path& file, const BubbleManager& catalogue) const {
    if (std::string problem = Problem(catalogue); !problem.empty()) return "not saved: " + problem;
    return engine::WriteFileAtomically(file, ToText());
}

}  // namespace hexpop

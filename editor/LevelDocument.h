#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hexpop {

class BubbleManager;

// A level being edited, in the terms of its file: the mode, the moves, the three target
// scores, the scripted first shots and the cells. It reads and writes the exact level
// format and checks a level with the game's own loader and catalogue before it may be
// saved, so the editor can never write a file the game would reject.
class LevelDocument {
public:
    struct Cell {
        int id = 0;    // bubble catalogue ID
        int item = 0;  // item catalogue ID, 0 for none
        int gift = 0;  // "random_gift_id", kept as it was
    };
    static constexpr int kColumns = 11;
    static constexpr int kMaxRows = 30;

    int levelId = 0;
    int steps = 20;
    int mode = 3;                        // 1 free the buddies, 2 help the ghost, 3 clear the board
    std::vector<int> shots;              // forced first shots (bubble colours), front first
    std::vector<int> targets{500, 1500, 3000};
    int rows = 1;                        // level rows; grows when a lower cell is painted
    std::map<std::pair<int, int>, Cell> cells;  // by (row 0.., column)

    // An empty level of one row numbered `level`.
    static LevelDocument Empty(int level);
    // Reads level text; nullopt with the reason when it is not a level file at all.
    static std::optional<LevelDocument> FromText(const std::string& text, std::string* error);
    static std::optional<LevelDocument> FromFile(const std::filesystem::path& file, std::string* error);

    // The level file's text: cells row by row, the last element on the last row so the
    // loader reads the same number of rows back.
    std::string ToText() const;

    // Paints a bubble (keeping the cell's item) or erases a cell; false outside the grid.
    bool Paint(int row, int col, int bubbleId);
    bool SetItem(int row, int col, int itemId);
    bool Erase(int row, int col);
    // Drops empty rows at the bottom (at least one row stays).
    void TrimRows();

    // Why the game would refuse this level, or "" when it plays it.
    std::string Problem(const BubbleManager& catalogue) const;
    // Checks, then writes atomically; "" on success, otherwise why nothing was written.
    std::string Save(const std::filesystem::path& file, const BubbleManager& catalogue) const;

    static bool InGrid(int row, int col);
};

}  // namespace hexpop

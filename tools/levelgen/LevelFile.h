#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/HexGrid.h"

namespace levelgen {

// A finished level in the game's file format: one element per cell, row by row, every
// cell written (100 for an empty one) so the last element carries the last row.
struct LevelFile {
    int level = 0;
    int steps = 0;
    int levelMode = 1;
    std::array<int, 3> targetScores{};

    static std::string Text(const LevelFile& header, const HexGrid& grid);
    // Score thresholds from the bubbles on the board: bronze, silver, gold.
    static std::array<int, 3> ScoresFor(int bubbles);
    static bool Write(const std::filesystem::path& path, const std::string& text, std::string& error);
    // The level index: every level number and its "level_mode".
    static std::string IndexText(const std::vector<int>& modes);
};

}  // namespace levelgen

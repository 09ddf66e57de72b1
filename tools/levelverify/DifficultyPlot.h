#pragma once
#include <filesystem>
#include <map>
#include <vector>

#include "tools/levelverify/TableRow.h"

namespace levelverify {

// The difficulty curve as a picture: one dot per level (1 - the casual bot's win rate),
// its running mean as a line, the designed target (when known) in orange, chapter
// boundaries as thin lines (darker every hundred levels), the hand-made levels shaded
// and any level the strong bot cannot win as a red mark along the top.
class DifficultyPlot {
public:
    static bool Write(const std::vector<TableRow>& rows, const std::map<int, double>& target,
                      const std::filesystem::path& path);
};

}  // namespace levelverify

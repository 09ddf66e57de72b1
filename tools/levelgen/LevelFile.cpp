/*
 * Turns a board and its header into the level's JSON text, derives the score thresholds, builds
 * the level index and writes finished text to disk. Building text and writing it are separate
 * steps, so the generator can also take a fingerprint of the text without touching a file.
 */
#include "tools/levelgen/LevelFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace levelgen {
namespace {

constexpr int kNoBubble = 100;

}  // namespace

// The generator fingerprints this text with the open budget filled in. Any change to the layout,
// even a space, changes the fingerprints, and measured budgets stored under the old ones no longer
// match.
std::string LevelFile::Text(const LevelFile& h, const HexGrid& grid) {
    std::ostringstream out;
    out << "{\n  \"id\": " << h.level << ",\n  \"steps_num\": " << h.steps << ",\n  \"level_mode\": " << h.levelMode
        << ",\n  \"shoot_bubble_vector\": [],\n  \"target_scores\": [" << h.targetScores[0] << ", "
        << h.targetScores[1] << ", " << h.targetScores[2] << "],\n  \"bubbles\": [\n";
    bool first = true;
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int x = 0; x < HexGrid::Width(r); ++x) {
            const HexGrid::Cell& cell = grid.At(r, x);
            if (!first) out << ",\n";
            first = false;
            // Columns count from 0 but rows from 1 in the file. An empty cell is written with id
            // 100 and item 0, whatever the cell itself holds.
            out << "    {\"id\": " << (cell.Empty() ? kNoBubble : cell.id) << ", \"x\": " << x << ", \"y\": " << r + 1
                << ", \"item\": " << (cell.Empty() ? 0 : cell.item) << ", \"random_gift_id\": 0}";
        }
    }
    out << "\n  ]\n}\n";
    return out.str();
}

std::array<int, 3> LevelFile::ScoresFor(int bubbles) {
    // A plain bubble scores 10 and bigger turns multiply it; round numbers read better.
    const int bronze = std::max(500, (bubbles * 40 + 250) / 500 * 500);
    return {bronze, bronze * 2, bronze * 16 / 5};
}

bool LevelFile::Write(const std::filesystem::path& path, const std::string& text, std::string& error) {
    // Binary mode keeps the line ends as they are, so the bytes are the same on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the test after it catches a failed open, a failed write and a
    // failed flush alike.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

std::string LevelFile::IndexText(const std::vector<int>& modes) {
    std::ostringstream out;
    out << "{\n  \"gameObjectives\": [";
    // Entry i belongs to level i + 1; the two lists run in parallel, so the caller must pass modes
    // without gaps, starting at level 1.
    for (size_t i = 0; i < modes.size(); ++i) out << (i ? ", " : "") << modes[i];
    out << "],\n  \"levelNums\": [";
    for (size_t i = 0; i < modes.size(); ++i) out << (i ? ", " : "") << i + 1;
    out << "]\n}\n";
    return out.str();
}

}  // namespace levelgen

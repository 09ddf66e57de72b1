/*
 * Condenses a level's record into one table row, and writes and reads that row as a tab-separated
 * line. From does the summing up; Line and Parse share the eight-field order given by Header, so a
 * change to one needs the same change in the others.
 */
#include "tools/levelverify/TableRow.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace levelverify {
namespace {

std::string ModeName(int levelMode) {
    // Every mode other than 2 and 3 gets the last name.
    return levelMode == 3 ? "ClearAllBubbles" : levelMode == 2 ? "HelpGhostBuddied" : "FreeTheBuddies";
}

}  // namespace

std::string TableRow::Header() {
    return "level\tmode\tkinds\tmoves\tstrong_wins\tcasual_win_rate\tmean_moves_left\tstatus";
}

TableRow TableRow::From(const LevelRecord& r) {
    TableRow row;
    row.level = r.level;
    row.mode = ModeName(r.levelMode);
    row.kinds = r.kinds.empty() ? "-" : r.kinds;
    row.moves = r.moves;
    row.strongWins = r.StrongWins();
    row.strongRuns = static_cast<int>(r.strong.size());
    row.casualWinRate = r.CasualWinRate();
    row.meanMovesLeft = r.MeanMovesLeft();
    // The failure is tested first because a failed level is also not winnable, and the row should
    // carry the reason.
    row.status = !r.failure.empty() ? "failed: " + r.failure : r.Winnable() ? "ok" : "not winnable";
    return row;
}

std::string TableRow::Line() const {
    char numbers[96];
    // Rounding happens here: 1 win in 3 is written as 0.33, and Parse later reads back 0.33.
    std::snprintf(numbers, sizeof numbers, "%d\t%d/%d\t%.2f\t%.1f", moves, strongWins, strongRuns, casualWinRate,
                  meanMovesLeft);
    return std::to_string(level) + '\t' + mode + '\t' + kinds + '\t' + numbers + '\t' + status;
}

std::optional<TableRow> TableRow::Parse(const std::string& line) {
    std::stringstream in(line);
    std::vector<std::string> f;
    for (std::string field; std::getline(in, field, '\t');) f.push_back(field);
    // The header line passes this count too, but its "level" is no number, so it ends as nullopt
    // below.
    if (f.size() != 8) return std::nullopt;
    TableRow row;
    try {
        row.level = std::stoi(f[0]);
        row.mode = f[1];
        row.kinds = f[2];
        row.moves = std::stoi(f[3]);
        const size_t slash = f[4].find('/');
        if (slash == std::string::npos) return std::nullopt;
        row.strongWins = std::stoi(f[4].substr(0, slash));
        row.strongRuns = std::stoi(f[4].substr(slash + 1));
        row.casualWinRate = std::stod(f[5]);
        row.meanMovesLeft = std::stod(f[6]);
        row.status = f[7];
    } catch (...) {
        return std::nullopt;
    }
    return row;
}

}  // namespace levelverify

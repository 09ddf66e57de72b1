/*
 * Turns a level's runs into one tab-separated line and back, and derives win counts and averages
 * from them. Line and Parse have to stay in step: seven fields in a fixed order, with "-" for an
 * empty text or run list. Parse gives nullopt for a line it cannot read, so stray output does not
 * pass as a result.
 */
#include "tools/levelverify/RunRecord.h"

#include <sstream>

namespace levelverify {
namespace {

// A run as "W<left>:<needed>" or "L".
std::string Runs(const std::vector<RunRecord>& runs) {
    std::string out;
    for (const RunRecord& run : runs) {
        if (!out.empty()) out += ',';
        // A win with 4 moves left that needed 12 becomes "W4:12"; a loss is "L".
        out += run.won ? "W" + std::to_string(run.movesLeft) + ":" + std::to_string(run.movesNeeded.value_or(0)) : "L";
        if (!run.won && run.movesNeeded) out += std::to_string(*run.movesNeeded);
    }
    return out.empty() ? "-" : out;
}

bool ParseRuns(const std::string& text, std::vector<RunRecord>& runs) {
    // The placeholder means no runs, so the list stays as it was.
    if (text == "-") return true;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        RunRecord run;
        if (part.empty()) return false;
        try {
            if (part[0] == 'W') {
                const size_t colon = part.find(':');
                if (colon == std::string::npos) return false;
                run.won = true;
                // In "W4:12" the colon is at index 2, so one character is taken for the moves left
                // and the rest after the colon is 12.
                run.movesLeft = std::stoi(part.substr(1, colon - 1));
                run.movesNeeded = std::stoi(part.substr(colon + 1));
            } else if (part[0] == 'L') {
                if (part.size() > 1) run.movesNeeded = std::stoi(part.substr(1));
            } else {
                return false;
            }
        } catch (...) {
            return false;
        }
        runs.push_back(run);
    }
    return true;
}

}  // namespace

std::string LevelRecord::Line() const {
    std::string safeFailure = failure;
    // A tab would add a field and a line break would end the record early, so both become spaces.
    for (char& c : safeFailure) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return std::to_string(level) + '\t' + std::to_string(levelMode) + '\t' + std::to_string(moves) + '\t' +
           (kinds.empty() ? "-" : kinds) + '\t' + Runs(strong) + '\t' + Runs(casual) + '\t' +
           (safeFailure.empty() ? "-" : safeFailure);
}

std::optional<LevelRecord> LevelRecord::Parse(const std::string& line) {
    std::stringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    // getline returns no empty last field, which is why Line writes "-" when there is no failure.
    if (fields.size() != 7) return std::nullopt;
    LevelRecord record;
    try {
        record.level = std::stoi(fields[0]);
        record.levelMode = std::stoi(fields[1]);
        record.moves = std::stoi(fields[2]);
    } catch (...) {
        return std::nullopt;
    }
    record.kinds = fields[3] == "-" ? "" : fields[3];
    if (!ParseRuns(fields[4], record.strong) || !ParseRuns(fields[5], record.casual)) return std::nullopt;
    record.failure = fields[6] == "-" ? "" : fields[6];
    return record;
}

int LevelRecord::StrongWins() const {
    int wins = 0;
    for (const RunRecord& run : strong) wins += run.won ? 1 : 0;
    return wins;
}

double LevelRecord::CasualWinRate() const {
    // Without casual runs the rate is 0, which avoids dividing by zero.
    if (casual.empty()) return 0;
    int wins = 0;
    for (const RunRecord& run : casual) wins += run.won ? 1 : 0;
    return static_cast<double>(wins) / static_cast<double>(casual.size());
}

double LevelRecord::MeanMovesLeft() const {
    int wins = 0, left = 0;
    for (const RunRecord& run : strong) {
        if (!run.won) continue;
        ++wins;
        left += run.movesLeft;
    }
    return wins ? static_cast<double>(left) / wins : 0.0;
}

// A strict majority is needed: 3 of 5 passes since 6 > 5, but 2 of 4 does not since 4 > 4 is
// false. Any failure text rules the level out, whatever the wins.
bool LevelRecord::Winnable() const { return failure.empty() && !strong.empty() && StrongWins() * 2 > static_cast<int>(strong.size()); }

}  // namespace levelverify

#pragma once
#include <optional>
#include <string>
#include <vector>

namespace levelverify {

// One bot run of one level, as a worker reports it.
struct RunRecord {
    bool won = false;
    int movesLeft = 0;               // at the end of a won run
    std::optional<int> movesNeeded;  // the smallest budget that still wins this run
};

// Every run of one level, both bots, or why the level failed.
struct LevelRecord {
    int level = 0;
    int levelMode = 0;
    int moves = 0;       // the level's budget
    std::string kinds;   // kinds and items on the board, comma-separated
    std::vector<RunRecord> strong, casual;
    std::string failure; // empty when every run played to its end without an error

    // One tab-separated line, and back.
    std::string Line() const;
    static std::optional<LevelRecord> Parse(const std::string& line);

    int StrongWins() const;
    double CasualWinRate() const;
    double MeanMovesLeft() const;  // strong bot, over its won runs
    bool Winnable() const;         // the strong bot won most of its seeds and nothing failed
};

}  // namespace levelverify

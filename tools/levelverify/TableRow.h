#pragma once
#include <optional>
#include <string>

#include "tools/levelverify/RunRecord.h"

namespace levelverify {

// One line of the verification table: level, mode, kinds, moves, strong-bot wins,
// casual-bot win rate, mean moves left, status.
struct TableRow {
    int level = 0;
    std::string mode;
    std::string kinds;
    int moves = 0;
    int strongWins = 0;
    int strongRuns = 0;
    double casualWinRate = 0;
    double meanMovesLeft = 0;
    std::string status;  // "ok", "not winnable" or "failed: <why>"

    static std::string Header();
    static TableRow From(const LevelRecord& record);
    std::string Line() const;
    static std::optional<TableRow> Parse(const std::string& line);

    bool Winnable() const { return status == "ok"; }
    double Difficulty() const { return 1.0 - casualWinRate; }
};

}  // namespace levelverify

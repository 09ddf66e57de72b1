#pragma once
#include <optional>
#include <string>

#include "tools/levelgen/BudgetBook.h"
#include "tools/levelgen/Curriculum.h"
#include "tools/levelgen/HexGrid.h"
#include "tools/levelgen/LevelFile.h"

namespace levelgen {

// One generated level: its plan, its board and its file header.
struct GeneratedLevel {
    LevelPlan plan;
    HexGrid grid{0};
    LevelFile file;
    bool calibrated = false;  // the move budget comes from the bots' measured play
    std::string fingerprint;  // of the board as measured (with the open budget)
};

// Draws a level from its plan and sets its budget from the calibration book. With an
// open budget every level gets BudgetBook::kOpenBudget moves (for measuring).
class LevelGenerator {
public:
    LevelGenerator(const Curriculum& curriculum, const BudgetBook& book, bool openBudget)
        : curriculum_(curriculum), book_(book), openBudget_(openBudget) {}

    GeneratedLevel Generate(int level) const;
    GeneratedLevel Generate(int level, int variant) const;

private:
    int Budget(const GeneratedLevel& generated, bool& calibrated) const;

    const Curriculum& curriculum_;
    const BudgetBook& book_;
    bool openBudget_;
};

}  // namespace levelgen

#include "tools/levelgen/LevelGenerator.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/ColourPainter.h"
#include "tools/levelgen/GenRandom.h"
#include "tools/levelgen/KindPlacer.h"
#include "tools/levelgen/ShapeLibrary.h"

namespace levelgen {
namespace {

// The level's colours: a few of the seven, different from level to level.
std::vector<int> PickColours(int count, GenRandom& random) {
    std::vector<int> all = {0, 1, 2, 3, 4, 5, 6};
    for (int i = 6; i > 0; --i) std::swap(all[static_cast<size_t>(i)], all[static_cast<size_t>(random.Range(0, i + 1))]);
    all.resize(static_cast<size_t>(count));
    return all;
}

// Rows below the last bubble carry nothing, except the cells a three-cell kind reaches into.
void TrimEmptyRows(HexGrid& grid) {
    int keep = grid.LowestFilledRow() + 1;
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int x = 0; x < HexGrid::Width(r); ++x) {
            if (grid.At(r, x).id == 105) keep = std::max(keep, r + 2);
        }
    }
    grid.Truncate(std::min(keep, grid.Rows()));
}

}  // namespace

GeneratedLevel LevelGenerator::Generate(int level) const {
    // A measured variant the strong bot could not win every time gives way to the next,
    // simpler one, which is then measured in turn.
    const BudgetBook::Entry* entry = book_.Find(level);
    if (!entry) return Generate(level, 0);
    GeneratedLevel measured = Generate(level, entry->variant);
    if (!measured.calibrated || BudgetBook::StrongWinsAll(*entry)) return measured;
    return Generate(level, entry->variant + 1);
}

GeneratedLevel LevelGenerator::Generate(int level, int variant) const {
    GeneratedLevel out;
    out.plan = curriculum_.Plan(level, variant);
    GenRandom random(out.plan.seed ^ 0x5DEECE66Dull);
    out.grid = HexGrid(out.plan.rows);
    ShapeLibrary::Fill(out.grid, out.plan.shape, random);
    const double stray = 0.04 + 0.08 * out.plan.difficulty;
    const std::vector<int> colours = PickColours(out.plan.colours, random);
    ColourPainter::Paint(out.grid, colours, out.plan.paintStyle, stray, random);
    // Easy levels keep bigger pockets; the harder the level, the smaller they get.
    const int largestGroup = 2 + static_cast<int>(std::lround((1.0 - out.plan.difficulty) * 4.0));
    ColourPainter::CapGroups(out.grid, colours, largestGroup, random);
    KindPlacer::Place(out.grid, out.plan, random);
    TrimEmptyRows(out.grid);

    out.file.level = level;
    out.file.levelMode = out.plan.levelMode;
    out.file.targetScores = LevelFile::ScoresFor(out.grid.Count());
    out.file.steps = BudgetBook::kOpenBudget;
    out.fingerprint = BudgetBook::Fingerprint(LevelFile::Text(out.file, out.grid));
    out.file.steps = Budget(out, out.calibrated);
    return out;
}

int LevelGenerator::Budget(const GeneratedLevel& generated, bool& calibrated) const {
    const BudgetBook::Entry* entry = book_.Find(generated.plan.level);
    calibrated = entry && entry->variant == generated.plan.variant && entry->fingerprint == generated.fingerprint &&
                 !entry->strong.empty();
    if (openBudget_) return BudgetBook::kOpenBudget;
    if (calibrated && BudgetBook::StrongWinsAll(*entry)) {
        return BudgetBook::BudgetFor(*entry, 1.0 - generated.plan.difficulty);
    }
    // Not measured yet: about one move per three bubbles, generous.
    return std::max(BudgetBook::kMinBudget, generated.grid.Count() / 3 + 6);
}

}  // namespace levelgen

/*
 * Swaps plain bubbles of a painted board for buddies and family pieces, changing the grid in
 * place. Place runs the steps: buddies first on a mode 1 level, then the plan's families in their
 * order, then the removal of loose bubbles and a last check that a goal is left. Both placing
 * steps collect mirrored spots with Candidates and draw them at random with TakeOne until the
 * count is met or the spots run out. The grid is the only state they share: a piece already placed
 * normally stops being plain, so later families pass over it.
 */
#include "tools/levelgen/KindPlacer.h"

#include <algorithm>

namespace levelgen {
namespace {

constexpr int kBuddyBase = 10;

// Ids 0 to 6 are the seven plain colours. A cell with an item is taken too, although its id still
// looks plain.
bool IsPlain(const HexGrid::Cell& cell) { return cell.id >= 0 && cell.id <= 6 && cell.item == 0; }

struct Spot {
    int row, x;
};

// Plain cells of the left half (and the middle) within the rows asked for.
std::vector<Spot> Candidates(const HexGrid& grid, int firstRow, int lastRow, bool middleOnly) {
    // Stopping at x <= Mirror lists a mirrored pair once, by its left cell. Both cells must be
    // plain, or placing the pair would overwrite an earlier piece on one side. The row bounds are
    // clamped, so callers may pass a negative first row or a last row past the end.
    std::vector<Spot> spots;
    for (int r = std::max(0, firstRow); r <= std::min(lastRow, grid.Rows() - 1); ++r) {
        for (int x = 0; x <= HexGrid::Mirror(r, x); ++x) {
            if (middleOnly && x != HexGrid::Mirror(r, x)) continue;
            if (IsPlain(grid.At(r, x)) && IsPlain(grid.At(r, HexGrid::Mirror(r, x)))) spots.push_back({r, x});
        }
    }
    return spots;
}

// Needs a non-empty list; both callers test for that. The spot is erased so that it cannot be
// drawn twice.
Spot TakeOne(std::vector<Spot>& spots, GenRandom& random) {
    const size_t i = static_cast<size_t>(random.Range(0, static_cast<int>(spots.size())));
    Spot spot = spots[i];
    spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(i));
    return spot;
}

// The cell must still hold its plain colour here: base 10 on a cell of colour 3 gives 13.
int IdFor(int base, bool coloured, const HexGrid::Cell& cell) { return coloured ? base + cell.id : base; }

}  // namespace

int KindPlacer::PiecesOf(const KindFamily& family, const LevelPlan& plan) {
    int pieces = family.perLevel;
    // Two per level becomes 4 in the spotlight, one becomes 3. Above difficulty 0.6 the integer
    // half is added, so two gains 1 and one gains nothing.
    if (plan.spotlight) pieces = std::max(3, family.perLevel * 2);  // a family alone shows itself well
    if (plan.difficulty > 0.6) pieces += family.perLevel / 2;
    return pieces;
}

void KindPlacer::PlaceFamily(HexGrid& grid, const KindFamily& family, int pieces, GenRandom& random) {
    const int low = grid.LowestFilledRow();
    std::vector<Spot> spots;
    switch (family.placement) {
        case Placement::LowRows: spots = Candidates(grid, low - 2, low, false); break;
        // Goal kinds stay out of the ceiling row. With the lowest row at 9 this searches down to
        // row 4, and on shallow boards at least to row 2.
        case Placement::TopRows: spots = Candidates(grid, family.isGoal ? 1 : 0, std::max(2, low / 2), false); break;
        case Placement::CentreLine: spots = Candidates(grid, 1, family.needsSpaceBelow ? low - 2 : low, true); break;
        case Placement::Scattered: spots = Candidates(grid, 1, low, false); break;
    }
    // The preferred rows may have no plain pair left, so the search widens to everything below the
    // ceiling row.
    if (spots.empty()) spots = Candidates(grid, 1, low, false);
    while (pieces > 0 && !spots.empty()) {
        const Spot spot = TakeOne(spots, random);
        const int mirror = HexGrid::Mirror(spot.row, spot.x);
        HexGrid::Cell& left = grid.At(spot.row, spot.x);
        HexGrid::Cell& right = grid.At(spot.row, mirror);
        if (family.itemId > 0) {
            // Only the item is set; the bubble carrying it keeps its colour.
            left.item = family.itemId;
            right.item = family.itemId;
        } else {
            // A pair of a two-member family faces both ways: one of each side. Read both
            // colours first: in the middle column both sides are the same cell.
            const int leftId = IdFor(family.bubbleId, family.coloured, left);
            const int rightId = IdFor(family.altBubbleId >= 0 ? family.altBubbleId : family.bubbleId, family.coloured, right);
            left.id = leftId;
            right.id = spot.x == mirror ? leftId : rightId;
        }
        // A pair counts two, so an odd request can end one over: 3 goes to 1, then to -1, with
        // four pieces placed.
        pieces -= spot.x == mirror ? 1 : 2;
        if (family.needsSpaceBelow) {
            // It reaches over its own cell and the two below it.
            const int below = spot.row + 1;
            // Neighbouring rows are offset by half a cell, so the columns below depend on the
            // row's parity: (2,5) clears (3,4) and (3,5), while (3,5) clears (4,5) and (4,6).
            const int first = spot.row % 2 == 0 ? spot.x - 1 : spot.x;
            for (int x = first; x <= first + 1; ++x) {
                if (grid.Inside(below, x)) grid.At(below, x) = HexGrid::Cell{};
            }
            // This ends the loop whatever count remains, and drops spots that may name the cells
            // just emptied.
            spots.clear();  // one is plenty
        }
    }
}

void KindPlacer::PlaceBuddies(HexGrid& grid, int count, GenRandom& random) {
    const int low = grid.LowestFilledRow();
    // Buddies keep to the upper two thirds, below the ceiling row: with the lowest row at 9, rows
    // 1 to 6.
    std::vector<Spot> spots = Candidates(grid, 1, std::max(2, (low * 2) / 3), false);
    while (count > 0 && !spots.empty()) {
        const Spot spot = TakeOne(spots, random);
        const int mirror = HexGrid::Mirror(spot.row, spot.x);
        // The left cell's colour decides for both sides, so the pair matches even where the two
        // cells were painted differently.
        const int buddy = kBuddyBase + grid.At(spot.row, spot.x).id;
        grid.At(spot.row, spot.x).id = buddy;
        grid.At(spot.row, mirror).id = buddy;
        count -= spot.x == mirror ? 1 : 2;
    }
}

void KindPlacer::KeepAGoal(HexGrid& grid) {
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int x = 0; x < HexGrid::Width(r); ++x) {
            const int id = grid.At(r, x).id;
            // One goal anywhere is enough and leaves the board untouched.
            if ((id >= 10 && id <= 16) || (id >= 80 && id <= 86) || id == 122 || id == 128) return;
        }
    }
    HexGrid::Cell& top = grid.At(0, 5);
    // A top cell that is not a plain colour falls back to colour 0 and becomes 10. Its item goes
    // as well, so that the cell is a buddy and nothing else.
    top.id = kBuddyBase + (top.id >= 0 && top.id <= 6 ? top.id : 0);
    top.item = 0;
}

void KindPlacer::Place(HexGrid& grid, const LevelPlan& plan, GenRandom& random) {
    if (plan.levelMode == 1) PlaceBuddies(grid, plan.buddies, random);
    for (const KindFamily* family : plan.families) PlaceFamily(grid, *family, PiecesOf(*family, plan), random);
    // This has to come before KeepAGoal: emptied cells can leave buddies hanging from nothing, and
    // the goal check must see what remains after they are gone.
    grid.DropLoose();
    if (plan.levelMode == 1) KeepAGoal(grid);
}

}  // namespace levelgen

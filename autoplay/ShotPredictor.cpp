/*
 * Finds the group a shot would join by a flood fill over the snapshot, and leaves the outcome of
 * the whole turn to TurnSimulation.
 */
#include "autoplay/ShotPredictor.h"

#include <vector>

#include "autoplay/TurnSimulation.h"
#include "board/kinds/KindTable.h"
#include "bubble/MathUtils.h"

namespace autoplay {
namespace {

using hexpop::BubbleColor;
using hexpop::BubbleType;

// Depth-first fill over occupied cells; `accept` decides which occupied neighbours join.
template <class Accept>
void Flood(const BoardSnapshot& board, std::vector<char>& mark, int r, int c, Accept&& accept,
           std::vector<hexpop::Vec2>* members) {
    // The starting cell is taken without a test, so it may be empty. The caller must have marked
    // it, or a neighbour could add it a second time.
    std::vector<hexpop::Vec2> stack{{r, c}};
    while (!stack.empty()) {
        hexpop::Vec2 at = stack.back();
        stack.pop_back();
        if (members) members->push_back(at);
        board.ForEachNeighbour(at.R, at.C, [&](int nr, int nc) {
            char& m = mark[static_cast<size_t>(nr * board.cols() + nc)];
            if (m || !board.At(nr, nc).occupied || !accept(board.At(nr, nc))) return;
            // Marked when pushed, not when popped, so a cell bordering several members enters the
            // stack once.
            m = 1;
            stack.push_back({nr, nc});
        });
    }
}

}  // namespace

bool ShotPredictor::IsTarget(BubbleType type) {
    return hexpop::KindOf(type).countsForGoal;
}

std::vector<hexpop::Vec2> ShotPredictor::Group(const BoardSnapshot& board, hexpop::Vec2 cell, BubbleColor color) {
    std::vector<hexpop::Vec2> group;
    if (!board.Inside(cell.R, cell.C)) return group;
    // Without a colour there is nothing to match, so the group is the landing cell alone.
    if (color == BubbleColor::None) return {cell};
    std::vector<char> mark(static_cast<size_t>(board.rows() * board.cols()), 0);
    mark[static_cast<size_t>(cell.R * board.cols() + cell.C)] = 1;
    // Cells are compared with the shot's colour, not with the neighbour they were reached from, so
    // a two-colour bubble does not pass its other colour on.
    Flood(board, mark, cell.R, cell.C, [&](const BoardSnapshot::Cell& b) { return hexpop::MathUtils::IsSimilarColorBubble(color, b.color, b.twoColor); }, &group);
    return group;
}

ShotOutcome ShotPredictor::Predict(const BoardSnapshot& board, hexpop::Vec2 cell, BubbleColor color) {
    return TurnSimulation(board, cell, color).Run();
}

}  // namespace autoplay

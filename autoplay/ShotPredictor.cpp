#include "autoplay/ShotPredictor.h"

#include <vector>

#include "board/kinds/KindTable.h"

namespace autoplay {
namespace {

using hexpop::BubbleColor;
using hexpop::BubbleType;

// Depth-first fill over occupied cells; `accept` decides which occupied neighbours join.
template <class Accept>
void Flood(const BoardSnapshot& board, std::vector<char>& mark, int r, int c, Accept&& accept,
           std::vector<hexpop::Vec2>* members) {
    std::vector<hexpop::Vec2> stack{{r, c}};
    while (!stack.empty()) {
        hexpop::Vec2 at = stack.back();
        stack.pop_back();
        if (members) members->push_back(at);
        board.ForEachNeighbour(at.R, at.C, [&](int nr, int nc) {
            char& m = mark[static_cast<size_t>(nr * board.cols() + nc)];
            if (m || !board.At(nr, nc).occupied || !accept(board.At(nr, nc))) return;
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
    if (color == BubbleColor::None) return {cell};
    std::vector<char> mark(static_cast<size_t>(board.rows() * board.cols()), 0);
    mark[static_cast<size_t>(cell.R * board.cols() + cell.C)] = 1;
    Flood(board, mark, cell.R, cell.C, [&](const BoardSnapshot::Cell& b) { return b.color == color; }, &group);
    return group;
}

ShotOutcome ShotPredictor::Predict(const BoardSnapshot& original, hexpop::Vec2 cell, BubbleColor color) {
    ShotOutcome out;
    if (!original.Usable(cell.R, cell.C) || original.At(cell.R, cell.C).occupied) return out;
    BoardSnapshot board = original;
    board.Set(cell.R, cell.C, BubbleType::Normal, color);

    const size_t size = static_cast<size_t>(board.rows() * board.cols());
    const std::vector<hexpop::Vec2> group = Group(board, cell, color);
    board.ForEachNeighbour(cell.R, cell.C, [&](int nr, int nc) {
        const auto& b = board.At(nr, nc);
        if (b.occupied && color != BubbleColor::None && b.color == color) ++out.sameNeighbours;
    });

    if (group.size() >= 3) {
        out.burst = static_cast<int>(group.size());
        for (hexpop::Vec2 g : group) {
            if (IsTarget(board.At(g.R, g.C).type)) ++out.targetsFreed;
            board.At(g.R, g.C) = BoardSnapshot::Cell{};
        }
        // What still hangs: row 0 and the bubbles that hold themselves, and all joined to them.
        std::vector<char> held(size, 0);
        auto any = [](const BoardSnapshot::Cell&) { return true; };
        for (int r = 0; r < board.rows(); ++r) {
            for (int c = 0; c < board.cols(); ++c) {
                const auto& b = board.At(r, c);
                char& h = held[static_cast<size_t>(r * board.cols() + c)];
                if (!b.occupied || h || !(r == 0 || b.anchor)) continue;
                h = 1;
                Flood(board, held, r, c, any, nullptr);
            }
        }
        for (int r = 0; r < board.rows(); ++r) {
            for (int c = 0; c < board.cols(); ++c) {
                auto& b = board.At(r, c);
                if (!b.occupied || held[static_cast<size_t>(r * board.cols() + c)]) continue;
                ++out.dropped;
                if (IsTarget(b.type)) ++out.targetsFreed;
                b = BoardSnapshot::Cell{};
            }
        }
    }
    out.remaining = board.Count();
    out.lowestRow = board.LowestRow();
    return out;
}

}  // namespace autoplay

#pragma once
#include <array>
#include <vector>

#include "bubble/MathUtils.h"
#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"

namespace hexpop {

class Bubble;
class GameController;

// Neighbourhood tables of the hexagonal grid (the six neighbours and a two-ring area of
// 18 cells) and the area functions special kinds use to collect bubbles. Every area
// function takes only bubbles not yet `visited`, marks them and gives them a wave number
// (`idHandle`), so one chained effect never takes a bubble twice. Cells outside the grid
// are skipped.
class BubbleEffect {
public:
    BubbleEffect() = delete;

    // Even rows use the "1" tables, odd rows the "2" tables; the six-neighbour tables are
    // the board's own.
    static constexpr std::array<int, 6> lR = MathUtils::lR;
    static constexpr std::array<int, 6> lC1 = MathUtils::lC1;
    static constexpr std::array<int, 6> lC2 = MathUtils::lC2;
    // The first six entries are the inner ring, the other twelve the second ring.
    static constexpr std::array<int, 18> lr_FireBomb{-1, -1, 0, 0, 1, 1, -2, -2, -2, -1, -1, 0, 0, 1, 1, 2, 2, 2};
    static constexpr std::array<int, 18> lc1_FireBomb{-1, 0, -1, 1, -1, 0, -1, 0, 1, -2, 1, -2, 2, -2, 1, -1, 0, 1};
    static constexpr std::array<int, 18> lc2_FireBomb{0, 1, -1, 1, 0, 1, -1, 0, 1, -1, 2, -2, 2, -1, 2, -1, 0, 1};
    static constexpr std::size_t kInnerRing = 6;

    // The bubbles of the six neighbour cells, each listed once.
    static std::vector<Bubble*> GetListNear1Round(GameController& board, Vec2 cell, int idHandle);
    // The 18 cells of two rings in table order; inner ring `idHandle`, second ring `idHandle` + 1.
    static std::vector<Bubble*> GetListNear2Round(GameController& board, int r, int c, int idHandle);
    // Every bubble of `colour` in the visible rows, row by row, left to right; None stands
    // for a random colour still on the board. idHandle -1 lists without marking.
    static std::vector<Bubble*> GetListStarBubbles(GameController& board, BubbleColor colour, int idHandle);
    // n bubbles of the visible rows drawn without replacement (all of them, in scan order,
    // when there are no more than n). idHandle -1 lists without marking.
    static std::vector<Bubble*> GetRandomBubbles(GameController& board, int n, int idHandle);
    // Bursts and removes every bubble of the two rings that is not a special kind.
    static void EffectFireBubble(GameController& board, int r, int c);
    // The same for the six neighbours.
    static void EffectBombBubble(GameController& board, int r, int c);

private:
    static void Take(Bubble& bubble, int idHandle);
    static std::vector<Bubble*> VisibleUnvisited(const GameController& board);
    static void BurstAndRemove(GameController& board, const std::vector<Bubble*>& bubbles);
};

}  // namespace hexpop

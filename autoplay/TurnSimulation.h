#pragma once
#include <deque>
#include <vector>

#include "autoplay/BoardSnapshot.h"
#include "autoplay/ShotPredictor.h"
#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"

namespace autoplay {

// One turn tried out on a copy of the board, in the board's order: the shot lands, its
// colour group bursts (a Star in it sends bees to its colour, an arrow shoots its line, a
// TwoColor or shielded bubble only changes), the specials beside the landing cell fire
// and set off the specials their areas reach, and what no longer hangs falls. Each cell
// is taken once, so a chain always ends. Random outcomes (meteor targets, a volcano set
// off by another special, cloud colours) are counted by their expected size, not drawn.
class TurnSimulation {
public:
    TurnSimulation(const BoardSnapshot& board, hexpop::Vec2 cell, hexpop::BubbleColor color);

    ShotOutcome Run();
    const BoardSnapshot& Board() const { return board_; }

private:
    void Match();
    void ReactBesideShot();
    void ChainFromNeighbours();
    void Fire(hexpop::Vec2 special, bool byChain);
    void Burst(hexpop::Vec2 cell);
    void BurstAll(const std::vector<hexpop::Vec2>& cells);
    void DropLoose();
    bool Take(hexpop::Vec2 cell);
    int VisibleCount() const;

    BoardSnapshot board_;
    hexpop::Vec2 cell_;
    hexpop::BubbleColor color_;
    std::vector<hexpop::Vec2> neighbours_;  // taken before the shot's own group bursts
    std::vector<char> taken_;
    std::deque<hexpop::Vec2> queue_;        // specials waiting to fire
    ShotOutcome out_;
};

}  // namespace autoplay

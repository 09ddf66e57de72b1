#pragma once
#include <cstdint>
#include <random>

#include "engine/core/Random.h"

namespace hexpop {

// The characters' own dice, seeded from the game's seed: their fidgets and poses take no
// numbers from the game's sequence, so what the board does never depends on how they
// move, and the same seed still gives the same show.
class CharacterDice {
public:
    CharacterDice() : engine_(engine::Random::Seed()) {}
    // minInclusive .. maxExclusive - 1.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
        return pick(engine_);
    }

private:
    std::minstd_rand engine_;
};

}  // namespace hexpop

#pragma once
#include <cstdint>

namespace engine {

// The game's one source of randomness. Same seed, same inputs, same game.
// Range(int, int) excludes the top; Range(float, float) and Value() include it.
class Random {
public:
    static void InitState(uint32_t seed);
    static uint32_t Seed();

    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static uint32_t NextUInt();

    // Snapshot and restore (bots try moves without disturbing the game's sequence).
    struct State {
        uint32_t x, y, z, w;
    };
    static State GetState();
    static void SetState(const State& state);
};

}  // namespace engine

#pragma once
#include <cstdint>

namespace hexpop {

// The dice of the pictures' idle motions. They are not the game's random numbers: how
// long a picture has idled (which depends on the frame rate) must never shift the draws
// that decide play, or one seed would give different games in a window and headless.
class IdleDice {
public:
    // [min, max)
    static int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return minInclusive + static_cast<int>(Next() % static_cast<uint32_t>(maxExclusive - minInclusive));
    }
    // [min, max]
    static float Range(float minInclusive, float maxInclusive) {
        return minInclusive + (maxInclusive - minInclusive) * static_cast<float>(Next() & 0xFFFFFFu) / 16777215.0f;
    }

private:
    static uint32_t Next() {
        static uint32_t state = 0x9E3779B9u;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

}  // namespace hexpop

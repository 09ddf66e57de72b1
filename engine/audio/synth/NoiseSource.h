#pragma once
#include <cstdint>

#include "engine/core/Random.h"

namespace engine::synth {

// Seeded white noise in [-1, 1]. It draws from the game's Random with its own
// saved state, so making sounds never moves the game's random sequence.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed);
    float Next();

private:
    Random::State state_;
};

}  // namespace engine::synth

/*
 * Each draw swaps this source's own state into the shared Random, takes one value and puts the
 * previous state back.
 */
#include "engine/audio/synth/NoiseSource.h"

namespace engine::synth {

NoiseSource::NoiseSource(uint32_t seed) {
    Random::State saved = Random::GetState();
    uint32_t savedSeed = Random::Seed();
    Random::InitState(seed);
    state_ = Random::GetState();
    // Reseeding must come before SetState, which then restores the exact place in the sequence.
    Random::InitState(savedSeed);
    Random::SetState(saved);
}

float NoiseSource::Next() {
    Random::State saved = Random::GetState();
    Random::SetState(state_);
    float v = Random::Value() * 2.0f - 1.0f;
    state_ = Random::GetState();
    Random::SetState(saved);
    return v;
}

}  // namespace engine::synth

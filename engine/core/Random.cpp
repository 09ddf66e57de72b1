#include "engine/core/Random.h"

namespace engine {
namespace {
// xorshift128: small, fast, and identical on every platform.
Random::State g_state{123456789u, 362436069u, 521288629u, 88675123u};
uint32_t g_seed = 0;
}  // namespace

void Random::InitState(uint32_t seed) {
    g_seed = seed;
    // Spread the seed over the four words so nearby seeds give unrelated sequences.
    uint32_t s = seed;
    auto mix = [&s]() {
        s = s * 1812433253u + 1u;
        uint32_t z = s;
        z = (z ^ (z >> 16)) * 0x45d9f3bu;
        z = (z ^ (z >> 16)) * 0x45d9f3bu;
        return z ^ (z >> 16);
    };
    g_state = {mix(), mix(), mix(), mix()};
    if ((g_state.x | g_state.y | g_state.z | g_state.w) == 0) g_state.w = 1;
}

uint32_t Random::Seed() { return g_seed; }

uint32_t Random::NextUInt() {
    uint32_t t = g_state.x ^ (g_state.x << 11);
    g_state.x = g_state.y;
    g_state.y = g_state.z;
    g_state.z = g_state.w;
    g_state.w = g_state.w ^ (g_state.w >> 19) ^ (t ^ (t >> 8));
    return g_state.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(NextUInt() % span);
}

float Random::Value() {
    // 24 bits of mantissa, divided by 2^24 - 1 so that 1.0 can come out.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random::State Random::GetState() { return g_state; }
void Random::SetState(const State& state) { g_state = state; }

}  // namespace engine

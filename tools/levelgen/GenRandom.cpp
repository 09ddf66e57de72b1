/*
 * Advances a 64-bit state by a fixed step and scrambles it into each output, so the seed alone
 * decides the sequence. Unit takes one step, as does Range unless its range is empty.
 */
#include "tools/levelgen/GenRandom.h"

namespace levelgen {

uint64_t GenRandom::Mix(uint64_t a, uint64_t b, uint64_t c) {
    GenRandom r(a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xD1B54A32D192ED03ull ^ c * 0x94D049BB133111EBull);
    r.Next();
    return r.Next();
}

uint64_t GenRandom::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int GenRandom::Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hiExclusive - lo));
}

// Keeps 53 bits, which a double holds exactly, so the result never rounds up to 1.
double GenRandom::Unit() { return static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53); }

}  // namespace levelgen

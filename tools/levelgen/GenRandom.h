#pragma once
#include <cstdint>

namespace levelgen {

// The generator's own random numbers: splitmix64, so the same seed gives the same levels
// with every compiler and standard library.
class GenRandom {
public:
    explicit GenRandom(uint64_t seed) : state_(seed) {}
    // Mixes several numbers into one seed.
    static uint64_t Mix(uint64_t a, uint64_t b, uint64_t c = 0);

    uint64_t Next();
    int Range(int lo, int hiExclusive);  // lo when the range is empty
    double Unit();                       // [0, 1)
    bool Chance(double p) { return Unit() < p; }

private:
    uint64_t state_;
};

}  // namespace levelgen

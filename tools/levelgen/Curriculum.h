#pragma once
#include <cstdint>
#include <vector>

#include "tools/levelgen/LevelPlan.h"

namespace levelgen {

// What each generated level teaches and asks: which families it uses, its goal, its size.
// New families open a chapter on an easy level of their own and are mixed in after.
class Curriculum {
public:
    // `allowed`: when not empty, the only families levels may use.
    Curriculum(uint64_t seed, std::vector<const KindFamily*> allowed) : seed_(seed), allowed_(std::move(allowed)) {}

    LevelPlan Plan(int level, int variant) const;
    // The family a chapter opens with (nullptr when none is allowed).
    const KindFamily* SpotlightOf(int chapter) const;
    // How hard the level should feel, 0..1: rises slowly over the game, low at the start
    // of a chapter and highest near its end.
    static double Difficulty(int level);

private:
    bool Allowed(const KindFamily& family) const;
    std::vector<const KindFamily*> Pool(int chapter, unsigned mode) const;
    static int ModeFor(int level);

    uint64_t seed_;
    std::vector<const KindFamily*> allowed_;
};

}  // namespace levelgen

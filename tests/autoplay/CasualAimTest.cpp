// The casual player: what it will not try, how it spreads its choices, and that it is
// the same player for the same seed.
#include "autoplay/CasualAim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using autoplay::AimFinder;
using autoplay::CasualAim;

AimFinder::Aim MakeAim(int cell, int bounces, bool valid = true) {
    AimFinder::Aim aim;
    aim.valid = valid;
    aim.lands = true;
    aim.cell = {cell, 0};
    aim.bounces = bounces;
    aim.direction = {0, 1};
    return aim;
}

TEST(CasualAimTest, ItNeverGoesForABankShotItCannotFollow) {
    // The best outcome needs two bounces; the casual player does not see it.
    const std::vector<AimFinder::Aim> aims = {MakeAim(1, 2), MakeAim(2, 1), MakeAim(3, 0), MakeAim(4, 0, false)};
    const std::vector<float> scores = {1000, 10, 5, 2000};
    for (uint64_t seed = 0; seed < 200; ++seed) {
        CasualAim person(seed);
        const auto pick = person.Choose(aims, scores);
        ASSERT_TRUE(pick);
        EXPECT_TRUE(*pick == 1 || *pick == 2) << "seed " << seed;
    }
}

TEST(CasualAimTest, ItMostlyTakesTheBestItSawButNotAlways) {
    std::vector<AimFinder::Aim> aims;
    std::vector<float> scores;
    for (int cell = 0; cell < 6; ++cell) {
        aims.push_back(MakeAim(cell, 0));
        scores.push_back(static_cast<float>(cell * 10));  // cell 5 is best
    }
    int best = 0, worstThree = 0;
    std::set<size_t> picked;
    for (uint64_t seed = 0; seed < 1000; ++seed) {
        CasualAim person(seed);
        const size_t pick = *person.Choose(aims, scores);
        picked.insert(pick);
        best += pick == 5 ? 1 : 0;
        worstThree += pick <= 2 ? 1 : 0;
    }
    EXPECT_GT(best, 500);
    EXPECT_LT(best, 750);
    EXPECT_EQ(worstThree, 0) << "only the three best outcomes are considered";
    EXPECT_EQ(picked, (std::set<size_t>{3, 4, 5}));
}

TEST(CasualAimTest, TheHandWobblesWithinItsLimitAndTheSameSeedWobblesTheSame) {
    CasualAim a(42), b(42);
    bool anyOff = false;
    for (int i = 0; i < 500; ++i) {
        const float error = a.AimError();
        EXPECT_LE(std::fabs(error), CasualAim::kAimNoiseDegrees);
        EXPECT_EQ(error, b.AimError());
        anyOff = anyOff || std::fabs(error) > 0.5f;
    }
    EXPECT_TRUE(anyOff);
}

TEST(CasualAimTest, NothingUsableGivesNoChoice) {
    CasualAim person(1);
    EXPECT_FALSE(person.Choose({}, {}));
    EXPECT_FALSE(person.Choose({MakeAim(1, 0, false), MakeAim(2, 3)}, {1, 2}));
    EXPECT_FALSE(person.Choose({MakeAim(1, 0)}, {-1e9f}));
}

}  // namespace

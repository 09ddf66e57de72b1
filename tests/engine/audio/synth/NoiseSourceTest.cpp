/*
 * Checks that NoiseSource is repeatable by seed, evenly spread over full scale, and independent of
 * the global Random sequence.
 */
#include "engine/audio/synth/NoiseSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::synth {
namespace {

TEST(NoiseSourceTest, SameSeedSameNoiseDifferentSeedDifferentNoise) {
    NoiseSource a(7), b(7), c(8);
    int differ = 0;
    for (int i = 0; i < 1000; ++i) {
        float x = a.Next();
        ASSERT_EQ(x, b.Next());
        if (x != c.Next()) ++differ;
    }
    // Two seeds may give equal values by chance, so up to 9 matches in 1000 are tolerated.
    EXPECT_GT(differ, 990);
}

TEST(NoiseSourceTest, IsCentredAndWithinFullScale) {
    NoiseSource noise(42);
    double sum = 0, sumSq = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        float x = noise.Next();
        ASSERT_GE(x, -1.0f);
        ASSERT_LE(x, 1.0f);
        sum += x;
        sumSq += x * x;
    }
    // The seed is fixed, so the result doesn't vary between runs. The tolerance is about five
    // times the expected scatter of a mean over 20000 values.
    EXPECT_NEAR(sum / n, 0.0, 0.02);
    EXPECT_NEAR(sumSq / n, 1.0 / 3.0, 0.02);  // uniform on [-1, 1]
}

TEST(NoiseSourceTest, LeavesTheGamesRandomSequenceAlone) {
    Random::InitState(1234);
    uint32_t expected[3];
    for (uint32_t& v : expected) v = Random::NextUInt();

    Random::InitState(1234);
    NoiseSource noise(99);
    uint32_t got[3];
    for (uint32_t& v : got) {
        // Noise is drawn on both sides of each game draw, so any shared state would shift the
        // numbers in got.
        noise.Next();
        v = Random::NextUInt();
        noise.Next();
    }
    EXPECT_EQ(got[0], expected[0]);
    EXPECT_EQ(got[1], expected[1]);
    EXPECT_EQ(got[2], expected[2]);
    EXPECT_EQ(Random::Seed(), 1234u);
}

}  // namespace
}  // namespace engine::synth

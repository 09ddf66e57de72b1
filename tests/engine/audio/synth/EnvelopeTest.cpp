/*
 * Pins down the level Envelope gives at a time since the note began, for a note held a given
 * number of seconds. The checks cover attack, decay, sustain and release, an early let-go, and the
 * percussive form. Each query passes both time and hold, so points can be probed in any order.
 */
#include "engine/audio/synth/Envelope.h"

#include <gtest/gtest.h>

namespace engine::synth {
namespace {

TEST(EnvelopeTest, RisesDecaysToSustainAndReleasesToSilence) {
    // Attack 0.1 s, decay 0.2 s to level 0.5, release 0.4 s. With a hold of 1 s the sound lasts
    // 1.4 s.
    Envelope env(0.1f, 0.2f, 0.5f, 0.4f);
    const float hold = 1.0f;
    EXPECT_FLOAT_EQ(env.At(0.0f, hold), 0.0f);
    EXPECT_NEAR(env.At(0.05f, hold), 0.5f, 1e-5f);
    EXPECT_NEAR(env.At(0.1f, hold), 1.0f, 1e-5f);
    float decaying = env.At(0.2f, hold);
    EXPECT_LT(decaying, 1.0f);
    EXPECT_GT(decaying, 0.5f);
    EXPECT_NEAR(env.At(0.3f, hold), 0.5f, 1e-5f);
    EXPECT_NEAR(env.At(0.9f, hold), 0.5f, 1e-5f);
    float released = env.At(1.2f, hold);
    EXPECT_LT(released, 0.5f);
    EXPECT_GT(released, 0.0f);
    EXPECT_NEAR(env.At(1.4f, hold), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(env.At(-0.1f, hold), 0.0f);
    EXPECT_FLOAT_EQ(env.Duration(hold), 1.4f);
}

TEST(EnvelopeTest, LevelNeverRisesAfterThePeak) {
    Envelope env(0.01f, 0.3f, 0.2f, 0.3f);
    float previous = env.At(0.01f, 0.5f);
    // Steps by a millisecond from the peak through decay, sustain and release, which ends at 0.5 +
    // 0.3 = 0.8 s. The small allowance is for float rounding.
    for (float t = 0.011f; t < 0.8f; t += 0.001f) {
        float level = env.At(t, 0.5f);
        ASSERT_LE(level, previous + 1e-6f) << t;
        previous = level;
    }
}

TEST(EnvelopeTest, ReleaseStartsFromWhereTheNoteWasLetGo) {
    // Let go during the attack: the release fades from the level reached, with no jump.
    Envelope env(0.2f, 0.1f, 0.5f, 0.1f);
    // The hold ends halfway through the 0.2 s attack, so the level is 0.5. The two probes lie 0.1
    // ms on either side.
    float atLetGo = env.At(0.0999f, 0.1f);
    float justAfter = env.At(0.1001f, 0.1f);
    EXPECT_NEAR(atLetGo, 0.5f, 1e-3f);
    EXPECT_NEAR(justAfter, atLetGo, 0.01f);
}

TEST(EnvelopeTest, PercussiveFallsToSilenceAtItsEnd) {
    Envelope env = Envelope::Percussive(0.005f, 0.2f);
    // The hold is attack plus fall, 0.005 + 0.2 = 0.205 s.
    EXPECT_NEAR(env.At(0.005f, 0.205f), 1.0f, 1e-5f);
    EXPECT_LT(env.At(0.1f, 0.205f), 0.2f);  // exponential: most of the level is gone by halfway
    EXPECT_NEAR(env.At(0.2049f, 0.205f), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::synth

/*
 * Exercises mixing, wrapped mixing, fades, peak scaling and time conversion on float sample
 * buffers. The first three tests run at a rate of 1000, so 0.003 seconds is frame 3. Ones supplies
 * constant input, which makes each gain and position readable straight from the result.
 */
#include "engine/audio/synth/SampleBuffer.h"

#include <gtest/gtest.h>

namespace engine::synth {
namespace {

SampleBuffer Ones(size_t n) {
    SampleBuffer b(1000, n);
    for (size_t i = 0; i < n; ++i) b[i] = 1.0f;
    return b;
}

TEST(SampleBufferTest, MixGrowsToFitAndAddsWithGain) {
    SampleBuffer b(1000, 4);
    b.Mix(Ones(3), 0.003f, 0.5f);  // starts at frame 3, runs to frame 5
    ASSERT_EQ(b.Size(), 6u);
    EXPECT_EQ(b[2], 0.0f);
    EXPECT_EQ(b[3], 0.5f);
    EXPECT_EQ(b[5], 0.5f);
    b.Mix(Ones(2), 0.0f);
    EXPECT_EQ(b[0], 1.0f);
    EXPECT_EQ(b.Size(), 6u);
}

TEST(SampleBufferTest, MixWrappedCarriesTheTailToTheStart) {
    SampleBuffer loop(1000, 10);
    loop.MixWrapped(Ones(4), 0.008f);  // frames 8, 9, then 0, 1
    EXPECT_EQ(loop.Size(), 10u);
    EXPECT_EQ(loop[8], 1.0f);
    EXPECT_EQ(loop[9], 1.0f);
    EXPECT_EQ(loop[0], 1.0f);
    EXPECT_EQ(loop[1], 1.0f);
    EXPECT_EQ(loop[2], 0.0f);
    EXPECT_EQ(loop[7], 0.0f);
    // A start past the end wraps too.
    loop.MixWrapped(Ones(1), 0.012f);
    EXPECT_EQ(loop[2], 1.0f);
}

TEST(SampleBufferTest, FadesEndOnSilenceAndNormalizeSetsThePeak) {
    SampleBuffer b = Ones(100);
    b[50] = -2.0f;
    // Ten frames fade, 90 to 99, so frame 89 keeps its full value.
    b.FadeOut(0.01f);
    EXPECT_EQ(b[99], 0.0f);
    EXPECT_LT(b[95], 1.0f);
    EXPECT_EQ(b[89], 1.0f);
    b.FadeIn(0.01f);
    EXPECT_EQ(b[0], 0.0f);
    EXPECT_EQ(b[10], 1.0f);
    // The peak is taken by magnitude: -2 at frame 50 gives a factor of 0.25.
    b.Normalize(0.5f);
    EXPECT_FLOAT_EQ(b.Peak(), 0.5f);
    EXPECT_FLOAT_EQ(b[50], -0.5f);
    SampleBuffer silent(1000, 10);
    // With a peak of zero there is nothing to divide by, and silence must stay silence.
    silent.Normalize(1.0f);
    EXPECT_EQ(silent.Peak(), 0.0f);
}

TEST(SampleBufferTest, SecondsAndFramesAgree) {
    SampleBuffer b = SampleBuffer::OfSeconds(1.5f);
    EXPECT_EQ(b.SampleRate(), 44100);
    EXPECT_EQ(b.Size(), 66150u);
    EXPECT_FLOAT_EQ(b.Seconds(), 1.5f);
    // A negative time clamps to the first frame.
    EXPECT_EQ(b.FrameAt(-1.0f), 0u);
}

}  // namespace
}  // namespace engine::synth

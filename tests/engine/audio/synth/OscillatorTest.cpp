/*
 * Checks the pitch, level and starting phase of Oscillator, then a whole Voice built from a glide
 * and an envelope. Frequency is measured by counting zero crossings over one second of samples.
 * That works for every waveform here, since each rises through zero once per cycle.
 */
#include "engine/audio/synth/Oscillator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth/Voice.h"

namespace engine::synth {
namespace {

// Rising zero crossings in one second = the frequency.
int RisingCrossings(Waveform wave, float hz) {
    Oscillator osc(wave, 44100);
    float previous = osc.Next(hz);
    int count = 0;
    for (int i = 1; i < 44100; ++i) {
        float s = osc.Next(hz);
        // A sample of exactly zero ends a crossing but can't begin one, so no crossing is counted
        // twice.
        if (previous < 0 && s >= 0) ++count;
        previous = s;
    }
    return count;
}

class OscillatorWaveTest : public ::testing::TestWithParam<Waveform> {};

TEST_P(OscillatorWaveTest, RunsAtTheRequestedFrequencyWithinFullScale) {
    for (float hz : {110.0f, 440.0f, 2000.0f}) {
        // One cycle of slack, because a crossing at the very start or end of the second may go
        // uncounted.
        EXPECT_NEAR(RisingCrossings(GetParam(), hz), hz, 1.0f) << hz << " Hz";
    }
    // 440 Hz fits a whole number of cycles into the second, so a centred wave averages to zero.
    Oscillator osc(GetParam(), 44100);
    float peak = 0, sum = 0;
    for (int i = 0; i < 44100; ++i) {
        float s = osc.Next(440);
        peak = std::max(peak, std::fabs(s));
        sum += s;
    }
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1.3f);  // band-limiting may overshoot a little, never wildly
    EXPECT_NEAR(sum / 44100, 0.0f, 0.01f);  // no DC offset
}

INSTANTIATE_TEST_SUITE_P(Waves, OscillatorWaveTest,
                         ::testing::Values(Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw));

TEST(OscillatorTest, SineAndTriangleStartAtARisingZeroCrossing) {
    for (Waveform wave : {Waveform::Sine, Waveform::Triangle}) {
        Oscillator osc(wave, 44100);
        // The first call gives the value at phase zero; only the second shows movement. At 441 Hz
        // a cycle is exactly 100 samples.
        EXPECT_NEAR(osc.Next(441), 0.0f, 1e-6f);
        EXPECT_GT(osc.Next(441), 0.0f);
    }
}

TEST(VoiceTest, LengthFollowsTheEnvelopeAndTheGlideEndsOnItsTarget) {
    Voice v;
    v.startHz = 400;
    v.endHz = 800;
    v.glideSeconds = 0.1f;
    v.holdSeconds = 0.3f;
    v.envelope = Envelope(0.01f, 0.05f, 0.8f, 0.2f);
    SampleBuffer s = v.Render();
    // The hold of 0.3 s plus the release of 0.2 s makes 0.5 s; the shorter glide adds nothing.
    EXPECT_EQ(s.Size(), s.FrameAt(0.5f));
    EXPECT_FLOAT_EQ(v.FrequencyAt(0.0f), 400.0f);
    // The square root of 400 * 800 is 565.685; a linear glide would be at 600.
    EXPECT_NEAR(v.FrequencyAt(0.05f), 565.685f, 0.01f);  // exponential: the geometric mean halfway
    EXPECT_FLOAT_EQ(v.FrequencyAt(0.2f), 800.0f);
    EXPECT_NEAR(Voice::MidiToHz(69), 440.0f, 1e-3f);
    // Twelve semitones above note 69, so the frequency doubles.
    EXPECT_NEAR(Voice::MidiToHz(81), 880.0f, 1e-2f);
    EXPECT_NEAR(s[s.Size() - 1], 0.0f, 1e-6f);
}

}  // namespace
}  // namespace engine::synth

/*
 * Generates one sample per call from a phase counted in cycles, which advances by frequency over
 * sample rate once the sample has been computed.
 */
#include "engine/audio/synth/Oscillator.h"

#include <cmath>

namespace engine::synth {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// Smooths the jump of a square or saw over the sample around a discontinuity.
float PolyBlep(float t, float dt) {
    // Just after the wrap the correction climbs from -1 at t = 0 to 0 at t = dt.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        // Just before the wrap it climbs from 0 to 1.
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, int sampleRate, float startPhase)
    : waveform_(waveform), sampleRate_(static_cast<float>(sampleRate > 0 ? sampleRate : 44100)),
      phase_(startPhase - std::floor(startPhase)) {}

float Oscillator::Next(float frequency) {
    float dt = std::fabs(frequency) / sampleRate_;
    float t = phase_;
    float out = 0.0f;
    switch (waveform_) {
        case Waveform::Sine:
            out = std::sin(kTwoPi * t);
            break;
        case Waveform::Triangle: {
            // Shifted so that, like the sine, phase 0 is a rising zero crossing.
            float shifted = t + 0.75f;
            shifted -= std::floor(shifted);
            // Phases 0, 0.25, 0.5 and 0.75 give 0, 1, 0 and -1.
            out = 4.0f * std::fabs(shifted - 0.5f) - 1.0f;
            break;
        }
        case Waveform::Square: {
            out = t < 0.5f ? 1.0f : -1.0f;
            float t2 = t + 0.5f;
            t2 -= std::floor(t2);
            // The square rises at phase 0 and falls at 0.5; t2 moves the falling edge to the wrap,
            // so its correction is subtracted.
            out += PolyBlep(t, dt) - PolyBlep(t2, dt);
            break;
        }
        case Waveform::Saw:
            out = 2.0f * t - 1.0f - PolyBlep(t, dt);
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return out;
}

}  // namespace engine::synth

/*
 * Filters a signal sample by sample: Set turns cutoff and Q into coefficients, and Process applies
 * them to the input and the last two inputs and outputs.
 */
#include "engine/audio/synth/Biquad.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

Biquad::Biquad(Kind kind, float frequencyHz, float q, int sampleRate)
    : kind_(kind), sampleRate_(static_cast<float>(sampleRate > 0 ? sampleRate : 44100)) {
    Set(frequencyHz, q);
}

// Leaves the stored samples alone, so the cutoff can be moved while a sound runs.
void Biquad::Set(float frequencyHz, float q) {
    // Keeps the cutoff below half the sample rate: at 44100 Hz the top is 19845.
    float f = std::clamp(frequencyHz, 10.0f, sampleRate_ * 0.45f);
    float w0 = 6.28318530718f * f / sampleRate_;
    float cosw = std::cos(w0);
    float alpha = std::sin(w0) / (2.0f * std::max(q, 0.05f));
    float a0 = 1.0f + alpha;
    switch (kind_) {
        case Kind::LowPass:
            b0_ = (1.0f - cosw) * 0.5f; b1_ = 1.0f - cosw; b2_ = b0_;
            break;
        case Kind::HighPass:
            b0_ = (1.0f + cosw) * 0.5f; b1_ = -(1.0f + cosw); b2_ = b0_;
            break;
        case Kind::BandPass:  // peak gain 1 at the centre frequency
            b0_ = alpha; b1_ = 0.0f; b2_ = -alpha;
            break;
    }
    b0_ /= a0; b1_ /= a0; b2_ /= a0;
    a1_ = -2.0f * cosw / a0;
    a2_ = (1.0f - alpha) / a0;
}

float Biquad::Process(float input) {
    float y = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first, before x1_ is overwritten.
    x2_ = x1_; x1_ = input;
    y2_ = y1_; y1_ = y;
    return y;
}

}  // namespace engine::synth

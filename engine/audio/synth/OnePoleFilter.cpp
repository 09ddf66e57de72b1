/*
 * Runs a recursive filter whose state moves a fixed fraction of the way towards each input; the
 * high-pass output is the input minus that state.
 */
#include "engine/audio/synth/OnePoleFilter.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

OnePoleFilter::OnePoleFilter(Kind kind, float cutoffHz, int sampleRate)
    : kind_(kind), sampleRate_(static_cast<float>(sampleRate > 0 ? sampleRate : 44100)) {
    SetCutoff(cutoffHz);
}

void OnePoleFilter::SetCutoff(float cutoffHz) {
    // At 44100 Hz the cutoff is held between 1 and 21609 Hz.
    float fc = std::clamp(cutoffHz, 1.0f, sampleRate_ * 0.49f);
    coefficient_ = 1.0f - std::exp(-6.28318530718f * fc / sampleRate_);
}

float OnePoleFilter::Process(float input) {
    state_ += coefficient_ * (input - state_);
    return kind_ == Kind::LowPass ? state_ : input - state_;
}

}  // namespace engine::synth

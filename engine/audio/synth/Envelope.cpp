#include "engine/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

// Level reached while held, before any release.
float HeldLevel(float t, float attack, float decay, float sustain) {
    if (t < attack) return attack > 0 ? t / attack : 1.0f;
    float d = t - attack;
    if (decay <= 0) return sustain;
    // Exponential fall, as struck things ring out, scaled to land exactly on the
    // sustain level at `decay` (a pure exponential never gets there).
    constexpr float kSteepness = 5.0f;
    float x = std::min(d / decay, 1.0f);
    const float floor = std::exp(-kSteepness);
    float curve = (std::exp(-kSteepness * x) - floor) / (1.0f - floor);
    return sustain + (1.0f - sustain) * curve;
}

}  // namespace

Envelope::Envelope(float attack, float decay, float sustain, float release)
    : attack_(std::max(attack, 0.0f)), decay_(std::max(decay, 0.0f)), sustain_(std::clamp(sustain, 0.0f, 1.0f)),
      release_(std::max(release, 0.0f)) {}

Envelope Envelope::Percussive(float attack, float decay) { return Envelope(attack, decay, 0.0f, 0.0f); }

float Envelope::At(float seconds, float holdSeconds) const {
    if (seconds < 0) return 0.0f;
    if (seconds < holdSeconds) return HeldLevel(seconds, attack_, decay_, sustain_);
    float released = HeldLevel(holdSeconds, attack_, decay_, sustain_);
    float r = seconds - holdSeconds;
    if (release_ <= 0 || r >= release_) return 0.0f;
    float x = 1.0f - r / release_;
    return released * x * x;
}

float Envelope::Duration(float holdSeconds) const { return std::max(holdSeconds, 0.0f) + release_; }

}  // namespace engine::synth

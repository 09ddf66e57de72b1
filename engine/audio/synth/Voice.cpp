/*
 * Renders a note by sizing a buffer from the envelope, then, for each sample, asking FrequencyAt
 * for the pitch, advancing one oscillator at it and scaling by envelope and gain.
 */
#include "engine/audio/synth/Voice.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

float Voice::MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

float Voice::FrequencyAt(float seconds) const {
    float glide = glideSeconds > 0 ? glideSeconds : holdSeconds;
    float t = glide > 0 ? std::clamp(seconds / glide, 0.0f, 1.0f) : 1.0f;
    // The even-sounding glide needs two positive ends, and halfway from 220 to 880 Hz it is at
    // 440; otherwise the glide is linear.
    float hz = startHz > 0 && endHz > 0 ? startHz * std::pow(endHz / startHz, t) : startHz + (endHz - startHz) * t;
    if (vibratoHz > 0 && vibratoCents != 0) {
        hz *= std::pow(2.0f, vibratoCents / 1200.0f * std::sin(6.28318530718f * vibratoHz * seconds));
    }
    return hz;
}

SampleBuffer Voice::Render(int sampleRate) const {
    SampleBuffer out = SampleBuffer::OfSeconds(envelope.Duration(holdSeconds), sampleRate);
    Oscillator osc(waveform, out.SampleRate());
    const float dt = 1.0f / static_cast<float>(out.SampleRate());
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) * dt;
        out[i] = osc.Next(FrequencyAt(t)) * envelope.At(t, holdSeconds) * gain;
    }
    return out;
}

}  // namespace engine::synth

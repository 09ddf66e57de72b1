/*
 * Supplies the layers and finishing steps from which the recipes are built. NoiseBurst, Bell and
 * Arpeggio give samples, while Blip gives a voice that the caller may still adjust before
 * rendering. LowPass and Finish change a clip in place and belong at the end, in that order.
 */
#include "tools/soundgen/Layers.h"

#include <cmath>

#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/NoiseSource.h"
#include "engine/audio/synth/OnePoleFilter.h"

namespace soundgen {

using engine::synth::Biquad;
using engine::synth::NoiseSource;
using engine::synth::OnePoleFilter;

SampleBuffer NoiseBurst::Render() const {
    SampleBuffer out = SampleBuffer::OfSeconds(seconds);
    NoiseSource noise(seed);
    Biquad filter(Biquad::Kind::BandPass, startHz, q, out.SampleRate());
    const float dt = 1.0f / static_cast<float>(out.SampleRate());
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) * dt;
        // The centre moves by equal ratios, as pitch is heard: from 400 to 4000 Hz it passes 1265
        // halfway. Both frequencies must be above zero.
        float f = startHz * std::pow(endHz / startHz, std::min(t / seconds, 1.0f));
        if (i % 32 == 0) filter.Set(f, q);  // cheap enough, smooth enough
        out[i] = filter.Process(noise.Next()) * envelope.At(t, seconds) * gain;
    }
    return out;
}

// For 1000 Hz, 0.5 s and gain 1, the second partial sounds at 2760 Hz for 0.25 s at level 0.45.
// Brightness scales every partial except the fundamental.
SampleBuffer Bell(float hz, float seconds, float gain, float brightness) {
    // Ratios of a small struck bar: the upper partials ring shorter.
    struct Partial {
        float ratio, level, decay;
    };
    SampleBuffer out;
    for (Partial p : {Partial{1.0f, 1.0f, 1.0f}, Partial{2.76f, 0.45f, 0.5f}, Partial{5.40f, 0.25f, 0.28f},
                      Partial{8.93f, 0.12f, 0.16f}}) {
        Voice v;
        v.startHz = v.endHz = hz * p.ratio;
        v.holdSeconds = seconds * p.decay;
        v.envelope = Envelope::Percussive(0.002f, seconds * p.decay);
        v.gain = gain * p.level * (p.ratio > 1.0f ? brightness : 1.0f);
        out.Mix(v.Render(), 0.0f);
    }
    return out;
}

// The voice is a copy, so the caller's pitch is untouched. Notes overlap when the voice rings
// longer than step; an empty list gives an empty buffer.
SampleBuffer Arpeggio(std::initializer_list<float> midiNotes, float step, Voice voice) {
    SampleBuffer out;
    float at = 0;
    for (float note : midiNotes) {
        voice.startHz = voice.endHz = Voice::MidiToHz(note);
        out.Mix(voice.Render(), at);
        at += step;
    }
    return out;
}

Voice Blip(Waveform wave, float fromHz, float toHz, float seconds, float gain) {
    Voice v;
    v.waveform = wave;
    v.startHz = fromHz;
    v.endHz = toHz;
    v.holdSeconds = seconds;
    v.envelope = Envelope::Percussive(0.003f, seconds);
    v.gain = gain;
    return v;
}

// The filter starts from rest and runs once.
void LowPass(SampleBuffer& sound, float hz) {
    OnePoleFilter filter(OnePoleFilter::Kind::LowPass, hz, sound.SampleRate());
    for (size_t i = 0; i < sound.Size(); ++i) sound[i] = filter.Process(sound[i]);
}

// Mixing anything in afterwards would undo both the peak and the faded end.
void Finish(SampleBuffer& sound, float peak) {
    sound.Normalize(peak);
    sound.FadeOut(0.005f);
}

}  // namespace soundgen

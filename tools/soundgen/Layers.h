#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/audio/synth/SampleBuffer.h"
#include "engine/audio/synth/Voice.h"

namespace soundgen {

using engine::synth::Envelope;
using engine::synth::SampleBuffer;
using engine::synth::Voice;
using engine::synth::Waveform;

// Building blocks that the cue and music recipes share.

// Noise through a band-pass whose centre glides from startHz to endHz.
struct NoiseBurst {
    uint32_t seed = 1;
    float seconds = 0.1f;
    Envelope envelope = Envelope::Percussive(0.002f, 0.1f);
    float startHz = 2000.0f;
    float endHz = 2000.0f;
    float q = 1.0f;
    float gain = 1.0f;
    SampleBuffer Render() const;
};

// A struck bell or chime: a few inharmonic partials that fade at different rates.
SampleBuffer Bell(float hz, float seconds, float gain, float brightness = 1.0f);

// Notes one after another, `step` seconds apart.
SampleBuffer Arpeggio(std::initializer_list<float> midiNotes, float step, Voice voice);

// A single percussive note gliding from fromHz to toHz.
Voice Blip(Waveform wave, float fromHz, float toHz, float seconds, float gain);

// A gentle one-pole low-pass over the whole clip.
void LowPass(SampleBuffer& sound, float hz);

// Makes a clip end without a click and sets its peak level.
void Finish(SampleBuffer& sound, float peak);

}  // namespace soundgen

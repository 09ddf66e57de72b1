#pragma once
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/SampleBuffer.h"

namespace engine::synth {

// One synthesised note: an oscillator shaped by an envelope, with an optional
// pitch glide (exponential, so it sounds even) and vibrato.
struct Voice {
    Waveform waveform = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;       // reached after glideSeconds
    float glideSeconds = 0.0f;  // 0: glide over the whole held time
    float holdSeconds = 0.2f;   // how long the note is held before its release
    Envelope envelope{0.005f, 0.1f, 0.7f, 0.1f};
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float gain = 1.0f;

    // Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
    static float MidiToHz(float note);

    // Length is the envelope's duration for the held time.
    SampleBuffer Render(int sampleRate = SampleBuffer::kDefaultSampleRate) const;
    float FrequencyAt(float seconds) const;
};

}  // namespace engine::synth

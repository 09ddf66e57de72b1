#pragma once

namespace engine::synth {

// Attack-decay-sustain-release loudness curve of one note, 0..1.
// The note is held for `holdSeconds`; the release starts when it is let go.
class Envelope {
public:
    Envelope(float attack, float decay, float sustain, float release);
    // A struck sound: instant-ish attack, then an exponential-like fall to silence over `decay`.
    static Envelope Percussive(float attack, float decay);

    float At(float seconds, float holdSeconds) const;
    // Length of the sound for a note held `holdSeconds`.
    float Duration(float holdSeconds) const;

private:
    float attack_, decay_, sustain_, release_;
};

}  // namespace engine::synth

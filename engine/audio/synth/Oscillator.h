#pragma once

namespace engine::synth {

enum class Waveform { Sine, Triangle, Square, Saw };

// A phase-accumulating oscillator. The frequency may change on every sample
// (sweeps, vibrato) without clicks. Square and saw are band-limited (PolyBLEP)
// so high notes do not alias into harsh noise.
class Oscillator {
public:
    Oscillator(Waveform waveform, int sampleRate, float startPhase = 0.0f);

    // The next sample at `frequency` Hz, in [-1, 1].
    float Next(float frequency);
    float Phase() const { return phase_; }

private:
    Waveform waveform_;
    float sampleRate_;
    float phase_;  // 0..1
};

}  // namespace engine::synth

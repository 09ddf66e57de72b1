#pragma once

namespace engine::synth {

// The gentlest filter: 6 dB per octave. Cheap enough to sweep its cutoff on every sample.
class OnePoleFilter {
public:
    enum class Kind { LowPass, HighPass };

    OnePoleFilter(Kind kind, float cutoffHz, int sampleRate);
    void SetCutoff(float cutoffHz);
    float Process(float input);

private:
    Kind kind_;
    float sampleRate_;
    float coefficient_ = 0;
    float state_ = 0;
};

}  // namespace engine::synth

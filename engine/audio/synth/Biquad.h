#pragma once

namespace engine::synth {

// Two-pole resonant filter (the usual audio-cookbook forms): 12 dB per octave,
// with a Q that can make the cutoff ring (bubbly, watery sounds).
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, float frequencyHz, float q, int sampleRate);
    void Set(float frequencyHz, float q);
    float Process(float input);

private:
    Kind kind_;
    float sampleRate_;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace engine::synth

#pragma once
#include <cstddef>
#include <vector>

namespace engine::synth {

// Mono sound as floating-point samples, nominally in [-1, 1].
class SampleBuffer {
public:
    static constexpr int kDefaultSampleRate = 44100;

    explicit SampleBuffer(int sampleRate = kDefaultSampleRate, size_t frames = 0);
    static SampleBuffer OfSeconds(float seconds, int sampleRate = kDefaultSampleRate);

    int SampleRate() const { return sampleRate_; }
    size_t Size() const { return samples_.size(); }
    float Seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
    size_t FrameAt(float seconds) const;

    float& operator[](size_t i) { return samples_[i]; }
    float operator[](size_t i) const { return samples_[i]; }
    const std::vector<float>& Samples() const { return samples_; }

    void Resize(size_t frames) { samples_.resize(frames, 0.0f); }
    // Adds `other` starting at `atSeconds`, growing this buffer when needed.
    void Mix(const SampleBuffer& other, float atSeconds, float gain = 1.0f);
    // Adds `other` starting at `atSeconds`, wrapping past the end back to the start:
    // a note that rings over the end of a loop continues at its beginning.
    void MixWrapped(const SampleBuffer& other, float atSeconds, float gain = 1.0f);
    void Scale(float gain);
    float Peak() const;
    // Scales so the loudest sample reaches `peak` (silence stays silent).
    void Normalize(float peak);
    void FadeIn(float seconds);
    void FadeOut(float seconds);

private:
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace engine::synth

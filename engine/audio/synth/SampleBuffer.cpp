/*
 * Edits mono samples in place, turning times in seconds into frame indexes through FrameAt. Mixing
 * adds frame by frame without resampling, so both buffers need the same sample rate to keep pitch
 * and timing.
 */
#include "engine/audio/synth/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

SampleBuffer::SampleBuffer(int sampleRate, size_t frames)
    : sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate), samples_(frames, 0.0f) {}

SampleBuffer SampleBuffer::OfSeconds(float seconds, int sampleRate) {
    SampleBuffer buffer(sampleRate);
    // Sized after construction because FrameAt needs the rate the constructor settled on, which is
    // the default when the argument is not positive.
    buffer.Resize(buffer.FrameAt(seconds));
    return buffer;
}

size_t SampleBuffer::FrameAt(float seconds) const {
    if (seconds <= 0) return 0;
    // The product is taken in double because a float holds every whole number only up to 16777216,
    // about 380 seconds at 44100 Hz.
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * sampleRate_));
}

void SampleBuffer::Mix(const SampleBuffer& other, float atSeconds, float gain) {
    size_t start = FrameAt(atSeconds);
    if (start + other.Size() > samples_.size()) samples_.resize(start + other.Size(), 0.0f);
    for (size_t i = 0; i < other.Size(); ++i) samples_[start + i] += other.samples_[i] * gain;
}

void SampleBuffer::MixWrapped(const SampleBuffer& other, float atSeconds, float gain) {
    if (samples_.empty()) return;
    // The start wraps too: in a buffer of 100 frames, frame 250 becomes 50.
    size_t start = FrameAt(atSeconds) % samples_.size();
    for (size_t i = 0; i < other.Size(); ++i) samples_[(start + i) % samples_.size()] += other.samples_[i] * gain;
}

void SampleBuffer::Scale(float gain) {
    for (float& s : samples_) s *= gain;
}

float SampleBuffer::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

void SampleBuffer::Normalize(float peak) {
    float current = Peak();
    if (current > 0) Scale(peak / current);
}

void SampleBuffer::FadeIn(float seconds) {
    size_t n = std::min(FrameAt(seconds), samples_.size());
    // With n = 4 the gains are 0, 0.25, 0.5 and 0.75, so full level begins on the sample after the
    // fade.
    for (size_t i = 0; i < n; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void SampleBuffer::FadeOut(float seconds) {
    size_t n = std::min(FrameAt(seconds), samples_.size());
    size_t first = samples_.size() - n;
    // Reaches exactly zero on the last sample so the clip ends without a click.
    for (size_t i = 0; i < n; ++i)
        samples_[first + i] *= n > 1 ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 0.0f;
}

}  // namespace engine::synth

#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/synth/SampleBuffer.h"

namespace engine::synth {

// RIFF/WAVE files: 16-bit signed PCM, one channel, at the buffer's sample rate.
// Samples outside [-1, 1] are clipped.
class WavWriter {
public:
    static constexpr int kHeaderBytes = 44;

    static std::vector<uint8_t> Encode(const SampleBuffer& buffer);
    // False (and a log line with the path) when the file cannot be written.
    static bool Write(const SampleBuffer& buffer, const std::filesystem::path& path);
};

}  // namespace engine::synth

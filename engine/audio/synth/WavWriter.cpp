/*
 * Builds a complete WAV image in memory and can then save it. Encode writes the header fields in
 * the order the format fixes, followed by the samples, and Write sends those bytes to disk in one
 * call.
 */
#include "engine/audio/synth/WavWriter.h"

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"

namespace engine::synth {
namespace {

// Shifting puts the low byte first whatever the host's byte order, as RIFF needs.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// The parameter type accepts arrays of exactly five chars, so a tag of another length does not
// compile; the closing zero is not written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> WavWriter::Encode(const SampleBuffer& buffer) {
    constexpr uint16_t kChannels = 1;
    constexpr uint16_t kBitsPerSample = 16;
    constexpr uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto rate = static_cast<uint32_t>(buffer.SampleRate());
    const auto dataBytes = static_cast<uint32_t>(buffer.Size() * kBlockAlign);

    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    PutTag(out, "RIFF");
    // 36 is the 44-byte header less the tag and this size field.
    PutU32(out, 36 + dataBytes);  // everything after this field
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);  // size of the PCM format block
    PutU16(out, 1);   // PCM
    PutU16(out, kChannels);
    PutU32(out, rate);
    PutU32(out, rate * kBlockAlign);  // bytes per second
    PutU16(out, kBlockAlign);
    PutU16(out, kBitsPerSample);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : buffer.Samples()) {
        // NaN is tested by itself because it fails both range comparisons and would reach lround
        // unchanged.
        float clipped = std::isnan(s) ? 0.0f : (s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s));
        // Scaling by 32767 keeps both sides equal: 1 becomes 32767, which still fits, and -1
        // becomes -32767.
        auto value = static_cast<int16_t>(std::lround(clipped * 32767.0f));
        PutU16(out, static_cast<uint16_t>(value));
    }
    return out;
}

bool WavWriter::Write(const SampleBuffer& buffer, const std::filesystem::path& path) {
    std::vector<uint8_t> bytes = Encode(buffer);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        Log::Error("WAV not written, cannot open: " + path.string());
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        Log::Error("WAV not written, write failed: " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine::synth

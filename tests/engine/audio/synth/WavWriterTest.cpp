/*
 * Encodes float buffers as 16-bit WAV data and checks the result byte by byte, then through SDL's
 * own loader. The small readers rebuild little-endian numbers from the encoded bytes, and Sample
 * builds on U16 to step past the header. The file tests write below a temporary folder, one of
 * them to a path whose parent is missing.
 */
#include "engine/audio/synth/WavWriter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "helpers/TempDir.h"

namespace engine::synth {
namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is widened to unsigned before the shift, so a set high bit does not land in an
    // int's sign.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
int16_t Sample(const std::vector<uint8_t>& b, size_t index) {
    return static_cast<int16_t>(U16(b, WavWriter::kHeaderBytes + 2 * index));
}
// Compares four bytes without a terminator, as chunk tags carry none.
bool TagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) { return std::memcmp(&b[at], tag, 4) == 0; }

TEST(WavWriterTest, HeaderDescribesSixteenBitMonoPcm) {
    SampleBuffer buffer = SampleBuffer::OfSeconds(0.25f);
    ASSERT_EQ(buffer.Size(), 11025u);
    std::vector<uint8_t> bytes = WavWriter::Encode(buffer);
    ASSERT_EQ(bytes.size(), 44u + 2u * 11025u);
    EXPECT_TRUE(TagAt(bytes, 0, "RIFF"));
    // The RIFF size leaves out the tag and the size field itself: 22094 - 8 = 22086.
    EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
    EXPECT_TRUE(TagAt(bytes, 8, "WAVE"));
    EXPECT_TRUE(TagAt(bytes, 12, "fmt "));
    EXPECT_EQ(U32(bytes, 16), 16u);     // PCM format block size
    EXPECT_EQ(U16(bytes, 20), 1u);      // PCM
    EXPECT_EQ(U16(bytes, 22), 1u);      // mono
    EXPECT_EQ(U32(bytes, 24), 44100u);  // sample rate
    EXPECT_EQ(U32(bytes, 28), 88200u);  // bytes per second
    EXPECT_EQ(U16(bytes, 32), 2u);      // block align
    EXPECT_EQ(U16(bytes, 34), 16u);     // bits per sample
    EXPECT_TRUE(TagAt(bytes, 36, "data"));
    EXPECT_EQ(U32(bytes, 40), 2u * 11025u);
}

TEST(WavWriterTest, SamplesAreScaledRoundedAndClipped) {
    SampleBuffer buffer(44100, 7);
    const float in[] = {0.0f, 1.0f, -1.0f, 0.5f, 2.5f, -3.0f, std::numeric_limits<float>::quiet_NaN()};
    for (size_t i = 0; i < 7; ++i) buffer[i] = in[i];
    std::vector<uint8_t> bytes = WavWriter::Encode(buffer);
    // Full scale is 32767 both ways, so -1 gives -32767; 0.5 gives 16383.5, which rounds up to
    // 16384. Values beyond full scale clip, and NaN becomes silence.
    const int16_t expected[] = {0, 32767, -32767, 16384, 32767, -32767, 0};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Sample(bytes, i), expected[i]) << "sample " << i;
}

TEST(WavWriterTest, SdlReadsTheFileBackWithTheSameFormatAndLength) {
    test::TempDir dir;
    SampleBuffer buffer = SampleBuffer::OfSeconds(0.1f);
    for (size_t i = 0; i < buffer.Size(); ++i) buffer[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    ASSERT_TRUE(WavWriter::Write(buffer, dir / "tone.wav"));

    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV((dir / "tone.wav").string().c_str(), &spec, &data, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(spec.freq, 44100);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(length, 2u * buffer.Size());
    int16_t tenth;
    // Sample 10 starts at byte 20, and memcpy avoids an unaligned read.
    std::memcpy(&tenth, data + 20, 2);
    EXPECT_EQ(tenth, static_cast<int16_t>(std::lround(buffer[10] * 32767.0f)));
    SDL_FreeWAV(data);
}

TEST(WavWriterTest, UnwritablePathReportsFailure) {
    test::TempDir dir;
    // The parent folder does not exist, and Write must return false rather than create it.
    EXPECT_FALSE(WavWriter::Write(SampleBuffer(44100, 10), dir / "missing_folder" / "x.wav"));
}

}  // namespace
}  // namespace engine::synth

/*
 * Gives the audio tests their sound files and a quiet runtime. WriteWav makes a sine tone from a
 * WavSpec, so the expected lengths and sample counts follow from the numbers in the test.
 * AudioTest resets the runtime, forbids the audio device, then installs the audio system; its
 * helpers write files to a temporary folder and build sources. Fixtures that want a device must
 * allow it again after this constructor has run.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "helpers/TempDir.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace audiotest {

// Tests fill this by position, as in {22050, 1, 16, 2205}, so the field order matters to them.
// frames counts moments in time, not single samples: the defaults last 11025 / 22050 = 0.5 s in
// mono or stereo.
struct WavSpec {
    int frequency = 22050;
    int channels = 1;
    int bitsPerSample = 16;  // 8 (unsigned) or 16 (signed)
    int frames = 11025;
    float amplitude = 0.5f;  // of a 440 Hz tone
};

// Writes a PCM WAV file: the 44-byte header, then the samples.
inline std::filesystem::path WriteWav(const std::filesystem::path& path, const WavSpec& spec) {
    std::vector<uint8_t> data;
    for (int f = 0; f < spec.frames; ++f) {
        float v = spec.amplitude * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(f) /
                                            static_cast<float>(spec.frequency));
        for (int c = 0; c < spec.channels; ++c) {
            if (spec.bitsPerSample == 8) {
                // 8-bit samples are unsigned with silence at 128. A level of 0.5 becomes 128 + 63
                // = 191.
                data.push_back(static_cast<uint8_t>(128 + static_cast<int>(v * 127)));
            } else {
                auto s = static_cast<int16_t>(v * 32767);
                // Low byte first, as WAV requires. A level of 0.5 is 16383, or 0x3FFF, stored as
                // FF 3F.
                data.push_back(static_cast<uint8_t>(s & 0xff));
                data.push_back(static_cast<uint8_t>((s >> 8) & 0xff));
            }
        }
    }
    // The stream doesn't create folders, so the parent must exist. It closes when the function
    // returns, and the file can then be read at once.
    std::ofstream out(path, std::ios::binary);
    // Writes byte by byte, so the header is little-endian on any host.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    // Bytes in one frame: 2 channels of 16 bits give 4. Multiplied by the frequency, it gives the
    // byte rate below.
    uint16_t blockAlign = static_cast<uint16_t>(spec.channels * spec.bitsPerSample / 8);
    out.write("RIFF", 4);
    // The size leaves out the 8 bytes of the tag and of this field, so 44 - 8 = 36 header bytes
    // are added to the data.
    u32(static_cast<uint32_t>(36 + data.size()));
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint16_t>(spec.channels));
    u32(static_cast<uint32_t>(spec.frequency));
    u32(static_cast<uint32_t>(spec.frequency) * blockAlign);
    u16(blockAlign);
    u16(static_cast<uint16_t>(spec.bitsPerSample));
    out.write("data", 4);
    u32(static_cast<uint32_t>(data.size()));
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return path;
}

// Silent mode, as in headless runs and CI, on an empty runtime.
struct AudioTest : ::testing::Test {
    // Declared first, so the runtime is reset before anything else is set up, and this member is
    // destroyed last.
    coretest::RuntimeReset reset;
    test::TempDir dir;
    AudioTest() {
        // The ban comes first so that it already holds when Install runs. It is process-wide,
        // which is why the destructor lifts it.
        engine::AudioSystem::SetDeviceAllowed(false);
        engine::AudioSystem::Install();
    }
    ~AudioTest() override { engine::AudioSystem::SetDeviceAllowed(true); }

    // A WAV file of this test's own (named name.wav, in a folder removed afterwards).
    std::filesystem::path Wav(const std::string& name, const WavSpec& spec) { return WriteWav(dir / (name + ".wav"), spec); }

    // The source belongs to its new object, so callers must not delete the pointer.
    engine::AudioSource* MakeSource(std::shared_ptr<engine::AudioClip> clip) {
        auto* source = engine::Object::Create("speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
};

}  // namespace audiotest

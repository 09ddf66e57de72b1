// The sounding path, through SDL's "disk" driver: it mixes like a real device and writes
// what it would have played into a file, so no speaker is needed.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "tests/engine/audio/AudioTestSupport.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::Runtime;

namespace {

// The base constructor forbids the device, so the tone is loaded in silent mode and SetUp lifts
// the ban afterwards. The tone lasts 11025 / 22050 = 0.5 s.
struct AudioDeviceTest : audiotest::AudioTest {
    std::filesystem::path output = dir / "disk_audio.raw";
    std::shared_ptr<AudioClip> tone = AudioClip::LoadFile(Wav("tone", {22050, 1, 16, 11025, 0.8f}));

    void SetUp() override {
        // SDL reads both variables when it opens audio, so they must be set before EnsureDevice.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        AudioSystem::SetDeviceAllowed(true);
        if (!AudioSystem::EnsureDevice()) GTEST_SKIP() << "SDL disk audio driver unavailable";
    }
    // Runs after a skipped SetUp too. Clearing the variables keeps later tests in this process
    // from opening the disk driver.
    void TearDown() override {
        AudioSystem::Shutdown();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // The channels now sounding.
    static std::vector<int> Sounding() {
        std::vector<int> out;
        for (int c = 0; c < AudioSystem::channelCount(); ++c) {
            if (Mix_Playing(c)) out.push_back(c);
        }
        return out;
    }
};

TEST_F(AudioDeviceTest, VolumeAndMuteReachTheSoundingChannelAtOnce) {
    auto* source = MakeSource(tone);
    source->SetVolume(0.8f);
    source->Play();
    auto channels = Sounding();
    ASSERT_EQ(channels.size(), 1u);
    int c = channels[0];
    // Passing -1 reads the volume without changing it. 0.8 of 128 is 102.4, kept as the whole
    // number 102; 0.25 gives exactly 32.
    EXPECT_EQ(Mix_Volume(c, -1), 102);  // 0.8 of 128
    source->SetVolume(0.25f);
    EXPECT_EQ(Mix_Volume(c, -1), 32);
    source->SetMute(true);
    EXPECT_EQ(Mix_Volume(c, -1), 0);
    // Unmuting brings back 32, so muting must not overwrite the source's own volume.
    source->SetMute(false);
    EXPECT_EQ(Mix_Volume(c, -1), 32);
}

TEST_F(AudioDeviceTest, PitchResamplesTheClip) {
    auto* normal = MakeSource(tone);
    normal->Play();
    auto* high = MakeSource(tone);
    high->SetPitch(2.0f);
    high->Play();
    auto channels = Sounding();
    ASSERT_EQ(channels.size(), 2u);
    // alen is the chunk's size in bytes. At pitch 2 the clip is resampled to half as many, and
    // dividing the larger by the smaller makes it irrelevant which source got which channel.
    Uint32 a = Mix_GetChunk(channels[0])->alen;
    Uint32 b = Mix_GetChunk(channels[1])->alen;
    EXPECT_NEAR(static_cast<double>(std::max(a, b)) / std::min(a, b), 2.0, 0.01);
}

TEST_F(AudioDeviceTest, ManySourcesSoundTogetherAndStopWhenTheirTimeIsUp) {
    std::vector<AudioSource*> sources;
    // Forty is well above the 8 channels SDL_mixer starts with, so this fails unless more are
    // allocated.
    for (int i = 0; i < 40; ++i) {
        sources.push_back(MakeSource(tone));
        sources.back()->Play();
    }
    EXPECT_EQ(Sounding().size(), 40u);
    Runtime::RunFrames(33);  // 0.55 s on the frame clock
    for (auto* s : sources) EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Sounding().empty());  // the channels were ended with the logic
}

TEST_F(AudioDeviceTest, LoopingSourceKeepsItsChannel) {
    auto* source = MakeSource(tone);
    source->SetLoop(true);
    source->Play();
    // 90 frames are 1.5 s, three passes of the half-second tone.
    Runtime::RunFrames(90);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Sounding().size(), 1u);
    source->Stop();
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(AudioDeviceTest, WhatPlaysReachesTheOutput) {
    auto* source = MakeSource(tone);
    source->Play();
    // The mixer works in real time on its own thread, so running frames wouldn't help here; the
    // test has to wait.
    SDL_Delay(300);
    // Closing the device first completes the file before it is read. TearDown calls Shutdown
    // again, so a second call has to be harmless.
    AudioSystem::Shutdown();
    std::ifstream in(output, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int loud = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Joins two bytes, low one first, into a signed 16-bit sample. The tone peaks near 0.8 *
        // 32767 = 26213, so 8000 tells it clearly from silence.
        auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
        if (std::abs(sample) > 8000) ++loud;
    }
    EXPECT_GT(loud, 1000) << bytes.size() << " bytes written";
}

}  // namespace

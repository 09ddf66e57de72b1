/*
 * Checks what AudioClip reports for good, missing and damaged WAV files, and that clips loaded by
 * resource path are shared. Small files are written into a temporary folder and read back with
 * LoadFile, while Load goes through the Resources root. A failed load still gives a usable clip:
 * silent, zero seconds long, with one error that names the path. The last test walks the real
 * Sounds folder instead of generated files.
 */
#include <fstream>

#include "engine/resources/Resources.h"
#include "helpers/LogCapture.h"
#include "tests/engine/audio/AudioTestSupport.h"

using audiotest::WavSpec;
using engine::AudioClip;

namespace {

struct AudioClipTest : audiotest::AudioTest {
    test::LogCapture logged;
    // A shorthand for the list inside logged, which must stay declared above it.
    std::vector<std::string>& errors = logged.errors;
};

TEST_F(AudioClipTest, LengthComesFromTheSamples) {
    struct Case {
        const char* name;
        WavSpec spec;
        float seconds;
    };
    // Length is frames divided by frequency: 11025 / 22050 = 0.5 s and 800 / 8000 = 0.1 s. A frame
    // holds one sample per channel, so the stereo row is 44100 frames and 1 s, not 2 s.
    const Case cases[] = {
        {"mono16", {22050, 1, 16, 11025}, 0.5f},
        {"stereo16", {44100, 2, 16, 44100}, 1.0f},
        {"mono8", {8000, 1, 8, 800}, 0.1f},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::LoadFile(Wav(c.name, c.spec));
        EXPECT_NEAR(clip->length(), c.seconds, 1e-5f) << c.name;
        EXPECT_EQ(clip->samples(), c.spec.frames) << c.name;
        EXPECT_EQ(clip->frequency(), c.spec.frequency) << c.name;
        EXPECT_EQ(clip->channels(), c.spec.channels) << c.name;
        EXPECT_EQ(clip->name(), c.name);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioClipTest, MissingSoundIsLoggedWithItsPathAndSilent) {
    auto clip = AudioClip::Load("Sounds/no_such_cue");
    EXPECT_TRUE(clip->isSilent());
    EXPECT_EQ(clip->length(), 0.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Sounds/no_such_cue.wav"), std::string::npos) << errors[0];
    // Asked again: the same silent clip, not logged twice.
    EXPECT_EQ(AudioClip::Load("Sounds/no_such_cue"), clip);
    EXPECT_EQ(errors.size(), 1u);
    // Playing it is harmless and never counts as playing.
    auto* source = MakeSource(clip);
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_FALSE(source->isPlaying());
    engine::Runtime::RunFrames(3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioClipTest, BrokenFileIsLoggedWithItsPathAndSilent) {
    auto path = dir / "broken.wav";
    // The tags sit where a WAV header has them, but no valid chunk follows. The temporary stream
    // closes at the end of this statement, so the file is complete before it is loaded.
    std::ofstream(path, std::ios::binary) << "RIFF....WAVEjunk that is no sound at all";
    auto clip = AudioClip::LoadFile(path);
    EXPECT_TRUE(clip->isSilent());
    EXPECT_EQ(clip->length(), 0.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path.string()), std::string::npos) << errors[0];
}

TEST_F(AudioClipTest, ResourcePathsAreSharedClips) {
    auto root = dir / "audio_resources";
    std::filesystem::create_directories(root / "Sounds");
    audiotest::WriteWav(root / "Sounds" / "cue.wav", {22050, 1, 16, 2205});
    // The root is shared by the whole process, so it is put back right after the one load that
    // needs it.
    auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    auto clip = AudioClip::Load("Sounds/cue");
    engine::Resources::SetRoot(saved);
    EXPECT_FALSE(clip->isSilent());
    EXPECT_EQ(clip->name(), "Sounds/cue");
    EXPECT_NEAR(clip->length(), 0.1f, 1e-5f);
    // The old root is in force again here, so getting the same pointer shows the clip was found by
    // its resource path and not read from disk anew.
    EXPECT_EQ(AudioClip::Load("Sounds/cue"), clip);
}

}  // namespace

namespace {

// The game's own cues, as the sound pipeline writes them, load as sound.
TEST(ShippedSounds, EveryCueLoadsWithALength) {
    test::LogCapture logged;
    auto folder = engine::Resources::Root() / "Sounds";
    int found = 0;
    // With an error code, a folder that can't be opened gives an empty walk instead of an
    // exception. found then stays 0 and the check after the loop prints the reason.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".wav") continue;
        ++found;
        // Load adds the .wav itself, so only the stem is passed.
        auto clip = AudioClip::Load("Sounds/" + entry.path().stem().string());
        EXPECT_FALSE(clip->isSilent()) << entry.path();
        EXPECT_GT(clip->length(), 0.0f) << entry.path();
    }
    EXPECT_GT(found, 0) << folder << " " << ec.message();
    EXPECT_TRUE(logged.problems.empty());
}

}  // namespace

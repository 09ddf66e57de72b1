/*
 * Checks the playback state of AudioSource with no device open, where time passes only as frames
 * are run. A test starts a half-second clip, runs a number of frames worked out by Frames, and
 * asks whether the source still plays and where it stands. Frame counts are chosen to land clearly
 * before or after the clip's end, so rounding to whole frames can't tip a result. Settings,
 * enabling and cloning are tested on the same clip.
 */
#include "engine/core/SceneManager.h"
#include "tests/engine/audio/AudioTestSupport.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Runtime;

namespace {

// Runtime frames are 1/60 s, the clock sources keep time by in silent mode.
int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

struct AudioSourceTest : audiotest::AudioTest {
    std::shared_ptr<AudioClip> halfSecond = AudioClip::LoadFile(Wav("half", {22050, 1, 16, 11025}));
};

TEST_F(AudioSourceTest, IsPlayingEndsAfterTheClipLengthDividedByThePitch) {
    struct Case {
        float pitch;
        double seconds;
    };
    for (const Case c : {Case{1.0f, 0.5}, Case{2.0f, 0.25}, Case{0.5f, 1.0}}) {
        auto* source = MakeSource(halfSecond);
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        // Stops two frames short of the expected end, then runs three more to land one past it. At
        // pitch 2 the end is frame 15, so the source must play at 13 and be done at 16.
        Runtime::RunFrames(Frames(c.seconds) - 2);
        EXPECT_TRUE(source->isPlaying()) << c.pitch;
        EXPECT_GT(source->time(), 0.0f);
        Runtime::RunFrames(3);
        EXPECT_FALSE(source->isPlaying()) << c.pitch;
    }
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilLoopingIsSwitchedOff) {
    auto* source = MakeSource(halfSecond);
    source->SetLoop(true);
    source->Play();
    // 2.1 s are 126 frames. Four passes take 2.0 s, which leaves the position near 0.1 s.
    Runtime::RunFrames(Frames(2.1));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 0.02f);  // four passes and a bit
    source->SetLoop(false);                     // this pass still finishes
    EXPECT_TRUE(source->isPlaying());
    // From 0.1 s this reaches 0.45 s, still inside the last pass; the next 0.1 s goes beyond its
    // end at 0.5 s.
    Runtime::RunFrames(Frames(0.35));
    EXPECT_TRUE(source->isPlaying());
    Runtime::RunFrames(Frames(0.1));
    EXPECT_FALSE(source->isPlaying());
    source->SetLoop(true);  // a sound that has run out stays stopped
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndStopEndsIt) {
    auto* source = MakeSource(halfSecond);
    source->Play();
    Runtime::RunFrames(Frames(0.2));
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Twice the clip's length, so the source could not resume if its clock ran on while paused.
    Runtime::RunFrames(Frames(1.0));
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 0.02f);
    // 0.2 s before the pause plus 0.25 s now is 0.45 s, just short of the end. Stop therefore acts
    // on a sound that is still playing.
    Runtime::RunFrames(Frames(0.25));
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsAndSettingsAreKept) {
    auto* source = MakeSource(halfSecond);
    // Volume is clamped to 1 at the top, as pitch is to kMaxPitch below.
    source->SetVolume(1.7f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(0.3f);
    source->SetPitch(10);
    EXPECT_EQ(source->pitch(), AudioSource::kMaxPitch);
    // Back to normal speed, as the timing below counts on a clip of 0.5 s.
    source->SetPitch(1);
    source->Play();
    Runtime::RunFrames(Frames(0.4));
    source->Play();  // from the start again
    // Without a restart 0.8 s would have passed and the clip would be over; counted from the
    // second Play it is only 0.4 s.
    Runtime::RunFrames(Frames(0.4));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.3f);
}

TEST_F(AudioSourceTest, OneShotsDoNotCountAsPlaying) {
    auto* source = MakeSource(halfSecond);
    source->PlayOneShot(halfSecond, 0.5f);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->PlayOneShot(halfSecond);
    // Past the end of both sounds: the one-shot neither makes the source count as playing nor
    // prolongs it.
    Runtime::RunFrames(Frames(0.6));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsWhenEnabled) {
    auto* source = MakeSource(halfSecond);
    source->SetLoop(true);
    source->Play();
    // The source loops, so only the disabling can have ended it.
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Set while the source is disabled, because enabling is the moment that acts on it.
    source->playOnAwake = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, CloneCopiesSettingsButNotPlayback) {
    // The prefab is made in the template scene, and Instantiate copies the whole object with its
    // component.
    auto* prefab = engine::Object::Create("prefab", &engine::SceneManager::TemplateScene())
                       ->AddComponent<AudioSource>();
    prefab->SetClip(halfSecond);
    prefab->SetVolume(0.4f);
    prefab->SetLoop(true);
    auto* copy = engine::Object::Instantiate(prefab->gameObject())->GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    // Compares pointers: the copy shares the clip and doesn't duplicate its samples.
    EXPECT_EQ(copy->clip(), halfSecond);
    EXPECT_EQ(copy->volume(), 0.4f);
    EXPECT_TRUE(copy->loop());
    EXPECT_FALSE(copy->isPlaying());
}

TEST_F(AudioSourceTest, ManySourcesPlayAtOnce) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {
        sources.push_back(MakeSource(halfSecond));
        sources.back()->Play();
    }
    // 15 frames, half the clip, so all forty should be midway.
    Runtime::RunFrames(Frames(0.25));
    for (auto* s : sources) EXPECT_TRUE(s->isPlaying());
}

}  // namespace

/*
 * Tests SoundManager and the table of sounds it plays from. Each cue has a source of its own; when
 * that one is still sounding, a copy is played on one of a fixed number of spare sources, which
 * move between a free and a busy list. Time is advanced in frames without an audio device, so clip
 * ends and volume fades can be checked exactly. The last tests check the shipped sound data
 * against the cues the game uses, and the manifest parser against broken input.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "foundation/BubbleManager.h"
#include "foundation/EnumNames.h"
#include "foundation/PlayerData.h"
#include "presentation/AudioTableData.h"
#include "presentation/SoundManager.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"

using hexpop::AudioTableData;
using hexpop::SoundManager;
using hexpop::TypeAudio;

namespace {

struct SoundManagerTest : ::testing::Test {
    coretest::RuntimeReset reset;
    foundationtest::FreshGame fresh;
    SoundManager* sound = nullptr;

    void SetUp() override {
        // Has to come before the manager is created, so that its sources already start without a
        // device.
        engine::AudioSystem::SetDeviceAllowed(false);  // clips keep their timing without a device
        sound = SoundManager::EnsureInstance();
        ASSERT_TRUE(sound);
    }
    static void Frames(int n) { engine::Runtime::RunFrames(n); }
};

TEST_F(SoundManagerTest, OverlappingCopiesTakeSpareSourcesHigherAndAreDroppedWhenNoneIsFree) {
    // A long cue, so that every copy is still sounding when the next one is asked for.
    engine::AudioSource* own = sound->SourceOf(TypeAudio::Eff_UIPopupLose);
    ASSERT_TRUE(own);
    sound->PlaySound(TypeAudio::Eff_UIPopupLose);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_EQ(sound->BusySpareCount(), 0u);
    // One copy per frame: plays asked in the same frame (a burst wave) sound once.
    sound->PlaySound(TypeAudio::Eff_UIPopupLose);
    EXPECT_EQ(sound->BusySpareCount(), 0u);
    // The cue's own source is busy, so each pass needs a spare one. The frame in between is
    // necessary because repeats within one frame are merged. Two more passes than there are spares
    // show that surplus copies are dropped instead of interrupting a playing one.
    for (int i = 0; i < SoundManager::kSpareSources + 2; ++i) {
        Frames(1);
        sound->PlaySound(TypeAudio::Eff_UIPopupLose);
    }
    EXPECT_EQ(sound->BusySpareCount(), static_cast<size_t>(SoundManager::kSpareSources)) << "the rest are dropped";
    EXPECT_TRUE(sound->listFxSourcesFree.empty());
    // Copies play at a raised pitch between 1.1 and 1.3 but share the clip of the cue's own
    // source.
    for (engine::AudioSource* spare : sound->listFxSourcesBusy) {
        EXPECT_GE(spare->pitch(), 1.1f);
        EXPECT_LE(spare->pitch(), 1.3f);
        EXPECT_EQ(spare->clip(), own->clip());
    }
    Frames(120);  // longer than the clip at any pitch
    EXPECT_EQ(sound->BusySpareCount(), 0u);
    EXPECT_EQ(sound->listFxSourcesFree.size(), static_cast<size_t>(SoundManager::kSpareSources));
    // The pitch has to return to 1 along with the source, or the raised pitch would stay on an
    // idle spare.
    for (engine::AudioSource* spare : sound->listFxSourcesFree) EXPECT_EQ(spare->pitch(), 1.0f);
}

TEST_F(SoundManagerTest, WithSoundOffOverlapsStayMutedAndMusicKeepsPlaying) {
    sound->SetSoundOff();
    sound->PlaySound(TypeAudio::Eff_BubbleShoot);
    Frames(1);
    sound->PlaySound(TypeAudio::Eff_BubbleShoot);
    // With sound off an overlap still occupies a spare source; it is the volume of 0 that silences
    // it. Music has a separate switch and stays audible.
    ASSERT_EQ(sound->BusySpareCount(), 1u);
    EXPECT_EQ(sound->listFxSourcesBusy.front()->volume(), 0.0f);
    sound->PlayBgMusic();
    EXPECT_TRUE(sound->IsPlaying(TypeAudio::BG_Music));
    EXPECT_GT(sound->SourceOf(TypeAudio::BG_Music)->volume(), 0.0f);
}

TEST_F(SoundManagerTest, TheWinMusicRisesOnlyWithMusicOnAndFadesToAStop) {
    sound->SetMusicOff();
    // With music off this request must have no effect, even after frames have passed.
    sound->PlayBGWin();
    Frames(2);
    EXPECT_FALSE(sound->IsPlaying(TypeAudio::BG_Win));
    sound->SetMusicOn();
    sound->PlayBGWin();
    Frames(1);
    EXPECT_TRUE(sound->IsPlaying(TypeAudio::BG_Win));
    engine::AudioSource* win = sound->SourceOf(TypeAudio::BG_Win);
    EXPECT_NEAR(win->volume(), 0.5f, 1e-4f);
    // 70 frames are about 1.17 s, enough for the rise from 0.5 to 1.0 in five steps of 0.1.
    Frames(70);  // five steps of 0.2 s
    EXPECT_NEAR(win->volume(), 1.0f, 1e-4f);
    sound->FadeStopSound(TypeAudio::BG_Win, 0.5f, 0.2f);
    // After 20 frames the fade is under way and the volume is below 1; after 50 in total the music
    // must have stopped.
    Frames(20);
    EXPECT_LT(win->volume(), 1.0f);
    Frames(30);
    EXPECT_FALSE(sound->IsPlaying(TypeAudio::BG_Win));
    EXPECT_NEAR(win->volume(), 1.0f, 1e-4f) << "its volume is restored for the next time";
}

TEST_F(SoundManagerTest, ASecondPlayerDestroysItselfAndTheFirstLivesOnAcrossScenes) {
    engine::Object* second = engine::Object::Create("SoundManager");
    second->AddComponent<SoundManager>();
    // The duplicate removes itself during this frame, so both the static Instance and a search of
    // the scene must lead to the first manager.
    Frames(1);
    EXPECT_EQ(SoundManager::Instance, sound);
    EXPECT_EQ(engine::Object::FindObjectOfType<SoundManager>(true), sound);
    engine::SceneManager::Register("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Other");
    // Leaves time for the scene change to happen; the manager must outlive the scene it was
    // created in.
    Frames(2);
    EXPECT_EQ(SoundManager::Instance, sound);
}

TEST_F(SoundManagerTest, TheShippedSoundsCoverEveryCueTheCatalogueAndTheGameName) {
    // Every cue with a clip of its own, that a person can tell apart.
    const AudioTableData table = AudioTableData::Load();
    // Collects the cues that have a clip. The loops below compare it with what bubble records and
    // game code ask for, so a cue added without a sound fails here by name.
    std::set<TypeAudio> covered;
    for (const hexpop::InputAudio& input : table.listInputAudio) {
        EXPECT_FALSE(input.audioClip->isSilent()) << hexpop::ToString(input.type);
        covered.insert(input.type);
        // Looping must agree with IsBGMusic in both directions: background music loops and other
        // cues end by themselves.
        EXPECT_EQ(input.loop, hexpop::IsBGMusic(input.type)) << hexpop::ToString(input.type);
    }
    hexpop::BubbleManager catalogue;
    catalogue.LoadFromResources();
    for (const hexpop::BubbleData& d : catalogue.bubbleDatas) {
        EXPECT_TRUE(covered.count(d.typeAudio)) << "record " << d.ID << " plays " << hexpop::ToString(d.typeAudio);
    }
    for (TypeAudio cue : {TypeAudio::BG_Music, TypeAudio::BG_Win, TypeAudio::Eff_BubbleShoot,
                          TypeAudio::Eff_BubbleBounce, TypeAudio::Eff_BubbleShootMiss, TypeAudio::Eff_NormalBubbleBreak,
                          TypeAudio::Eff_ClearTop, TypeAudio::Eff_CheerSound_1, TypeAudio::Eff_CheerSound_2,
                          TypeAudio::Eff_UI5MoveLeft, TypeAudio::Eff_UIUpdateMoveNumber, TypeAudio::Eff_UIPopupWin,
                          TypeAudio::Eff_UIPopupLose, TypeAudio::Eff_ButtonClick, TypeAudio::Eff_BubbleSwap,
                          TypeAudio::Eff_BuddyRescue, TypeAudio::Eff_BirdRocketStart}) {
        EXPECT_TRUE(covered.count(cue)) << hexpop::ToString(cue);
    }
}

TEST(AudioTableData, ABrokenManifestGivesASilentTableAndUnknownCuesAreSkipped) {
    foundationtest::FreshGame fresh;
    foundationtest::LogCapture log;
    // Empty text, cut-off JSON, an array at the top level and a "sounds" value that is no list
    // must each give an empty table rather than fail.
    for (const char* text : {"", "{", "[]", R"({"sounds": 3})"}) {
        EXPECT_TRUE(AudioTableData::Parse(text, "Sounds").listInputAudio.empty()) << text;
    }
    // Of the three cues in the first entry one is known; the unknown name is logged and the number
    // is skipped. The second entry claims the same cue again, which is logged as well.
    const AudioTableData table = AudioTableData::Parse(
        R"({"sounds": [{"name": "shoot", "loop": false, "volume": 0.5, "cues": ["Eff_BubbleShoot", "Eff_Nope", 7]},
                       {"name": "burst", "cues": ["Eff_BubbleShoot"]}]})",
        "Sounds");
    ASSERT_EQ(table.listInputAudio.size(), 1u);
    EXPECT_EQ(table.listInputAudio[0].type, TypeAudio::Eff_BubbleShoot);
    // A volume of 0.5 shows that the first entry kept the cue when the second one claimed it.
    EXPECT_FLOAT_EQ(table.listInputAudio[0].volume, 0.5f);
    EXPECT_TRUE(log.Contains("Eff_Nope"));
    EXPECT_TRUE(log.Contains("two clips"));
}

}  // namespace

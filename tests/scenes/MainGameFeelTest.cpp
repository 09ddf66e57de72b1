// What a player hears and sees on each shot, through the real level scene with its
// authored values (resources/Scenes/MainGame.json) and the shipped sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bubble/MissileController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextRenderer.h"
#include "foundation/EnumNames.h"
#include "presentation/BurstEffect.h"
#include "presentation/EffectController.h"
#include "presentation/SoundManager.h"
#include "scenes/BoardLinkList.h"
#include "scenes/MainGameParts.h"
#include "scenes/SceneSettings.h"
#include "tests/scenes/CueRecorder.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using hexpop::BubbleColor;
using hexpop::BubbleType;
using hexpop::EffectController;
using hexpop::SoundManager;
using hexpop::TypeAudio;
using hexpop::Vec2;
using scenetest::CueRecorder;
using scenetest::Finger;
using scenetest::MainGameScene;

// Fires shots in the level scene and records when they leave and land and which sounds play.
// Anything a test wants to observe must happen inside Frame, because frames run directly on the
// engine are not polled for cues and don't reach onFrame. The usual order is LoadAndStart, then
// setting onFrame, then ShootInto or ShootTouch, then RunSeconds for effects that outlast the
// turn.
struct MainGameFeelTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;
    CueRecorder cues;
    // Engine time in seconds, or -1 while it hasn't happened yet. landedAt is written only once,
    // so the pair describes one shot per test.
    double releasedAt = -1;
    double landedAt = -1;

    static EffectController* Effects() { return MainGameScene::Find<EffectController>(); }
    // Null when the cell is empty, which tests use to see that a bubble burst.
    static hexpop::Bubble* At(Vec2 c) { return MainGameScene::Board()->At(c); }

    // Returns void because the ASSERT macros need it. The frames run here are not polled, so the
    // cue log starts with the first Frame of the test.
    void LoadAndStart(const std::string& fixture) {
        scene.Load(fixture);
        ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
        ASSERT_TRUE(SoundManager::Instance) << "the level scene makes the sound player";
        MainGameScene::RunUntil(Finger::LauncherReady);
    }

    // One frame, with every listener.
    void Frame() {
        engine::Runtime::RunFrames(1);
        cues.Poll();
        // The landing is the first frame after the release in which the loaded bubble is no longer
        // moving. Without the check on releasedAt, a bubble still waiting in the launcher would
        // count as landed.
        if (landedAt < 0 && releasedAt >= 0 && Finger::Loaded()->state != hexpop::BulletState::Move) {
            landedAt = engine::Time::time();
        }
        // Runs last, so the callback sees the finished frame with its cues and landing time
        // already recorded.
        if (onFrame) onFrame();
    }
    // Callbacks capture locals of the test by reference. A test that sets one inside a loop must
    // set it again before the next Frame, since the earlier round's locals are gone.
    std::function<void()> onFrame;

    // Aims at `cell`, releases, and runs until the turn is over, listening all along.
    void ShootInto(Vec2 cell) {
        auto aim = Finger::AimFor(cell);
        ASSERT_TRUE(aim) << "no aim lands in (" << cell.R << ", " << cell.C << ")";
        ShootTouch(aim->touch);
    }
    void ShootTouch(engine::Vector2 touch) {
        // Only scripts the touch; the loop below plays it one tick a frame, with the tick first so
        // that the frame sees the new input.
        finger.input.Press(touch).Wait(2).Release();
        while (!finger.input.Finished()) {
            finger.input.Tick();
            Frame();
        }
        releasedAt = engine::Time::time();
        ASSERT_EQ(Finger::Loaded()->state, hexpop::BulletState::Move) << "the launcher did not fire";
        for (int f = 0; f < 900; ++f) {
            Frame();
            // A limit of 0 asks whether the turn is over while leaving the running of frames to
            // Frame. At least 62 frames run even when the turn ends sooner, so late sounds and
            // effects are still caught; 900 frames, or 15 seconds, is the upper limit.
            if (Finger::RunUntilTurnOver(0) == 0 && f > 60) break;
        }
    }
    void RunSeconds(float seconds) {
        // Counts 60 frames to the second and drops any fraction: 0.3 seconds gives 18 frames.
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) Frame();
    }
};

TEST_F(MainGameFeelTest, EveryLinkOfTheBoardIsConnectedOrListedWithWhatWillConnectIt) {
    LoadAndStart("three_match");
    const auto& pending = hexpop::MainGameLinks::PendingLinks();
    int listed = 0;
    for (const hexpop::BoardLinkState& link : hexpop::BoardLinkStates(MainGameScene::Board()->links)) {
        SCOPED_TRACE(std::string(link.name));
        const bool isPending = pending.count(link.name) > 0;
        // Holds only when exactly one of the two is true, so connecting a link also means taking
        // its name off the pending list.
        EXPECT_NE(link.connected, isPending) << (link.connected ? "connected but still listed as pending"
                                                                 : "left unconnected and not listed as pending");
        listed += isPending;
    }
    // Catches pending names that match no link: with three entries of which two match, listed is 2
    // and the sizes differ.
    EXPECT_EQ(listed, static_cast<int>(pending.size())) << "a pending entry names no link";
}

TEST_F(MainGameFeelTest, AMatchingShotIsHeardLeavingAndBurstingOnceAWaveAndTheMusicPlays) {
    LoadAndStart("burst_waves");
    EXPECT_TRUE(SoundManager::Instance->IsPlaying(TypeAudio::BG_Music)) << "the level's music";
    ShootInto({1, 2});
    ASSERT_FALSE(At({0, 0})) << "the group burst";
    const double shot = cues.First(TypeAudio::Eff_BubbleShoot);
    ASSERT_GE(shot, 0);
    // 0.05 seconds is three frames.
    EXPECT_NEAR(shot, releasedAt, 0.05) << "the shot is heard as it leaves";
    const double burst = cues.First(TypeAudio::Eff_NormalBubbleBreak);
    ASSERT_GE(burst, 0);
    EXPECT_GT(burst, landedAt) << "bursts follow the landing";
    EXPECT_LT(burst, landedAt + 0.6);
    // Six bubbles in three rings: three waves, each heard once.
    EXPECT_EQ(cues.Count(TypeAudio::Eff_NormalBubbleBreak), 3);
    EXPECT_EQ(cues.Count(TypeAudio::Eff_BubbleShootMiss), 0);
}

TEST_F(MainGameFeelTest, AShotOffTheWallIsHeardBouncing) {
    LoadAndStart("straight_up");
    // Low and far to the right: the shot must hit the right wall before it reaches the top.
    const engine::Vector2 gun = Finger::Gun()->gunUIPos;
    // 400 across and 160 up is an angle of about 22 degrees above the horizontal.
    ShootTouch(gun + engine::Vector2{400, 160});
    const auto& path = Finger::Loaded()->LastTrajectory().path;
    ASSERT_GE(path.size(), 2u) << "the shot bounced";
    const double bounce = cues.First(TypeAudio::Eff_BubbleBounce);
    ASSERT_GE(bounce, 0);
    EXPECT_GT(bounce, releasedAt);
    EXPECT_LT(bounce, landedAt);
}

TEST_F(MainGameFeelTest, LooseBubblesAreHeardFallingThenBouncingOnTheFloor) {
    LoadAndStart("drop");
    ShootInto({0, 2});
    // The fall goes on after the turn, so the floor needs extra time to be reached.
    RunSeconds(2.0f);
    const double fall = cues.First(TypeAudio::Eff_ClearTop);
    ASSERT_GE(fall, 0);
    EXPECT_EQ(cues.Count(TypeAudio::Eff_ClearTop), 1) << "one whistle for the batch";
    // The wall and the floor share this cue and First gives the earliest one, so the shot itself
    // must reach its cell without touching a wall.
    const double floor = cues.First(TypeAudio::Eff_BubbleBounce);
    ASSERT_GE(floor, 0) << "the falling bubbles reach the floor";
    EXPECT_GT(floor, fall);
}

TEST_F(MainGameFeelTest, EachBurstCellShowsItsBurstEffectWhichGoesBackToItsPool) {
    LoadAndStart("burst_waves");
    EffectController* effects = Effects();
    ASSERT_TRUE(effects);
    const hexpop::BubbleKey blue{BubbleType::Normal, BubbleColor::Blue};
    const std::size_t idleBefore = effects->IdleCount(blue);
    ASSERT_GT(idleBefore, 0u) << "burst effects are prepared in advance";
    std::vector<engine::Vector2> cells;
    // Positions are read before the shot, while the bubbles still exist. The landing cell is empty
    // until then, so its position comes from the board after the shot.
    for (Vec2 c : {Vec2{0, 0}, Vec2{0, 1}, Vec2{0, 2}, Vec2{1, 0}, Vec2{1, 1}}) cells.push_back(At(c)->Pos());
    std::vector<engine::Vector2> shownAt;
    std::vector<hexpop::BurstEffect*> seen;
    onFrame = [&] {
        for (engine::Transform* t : effects->transform().children()) {
            auto* burst = t->gameObject().GetComponent<hexpop::BurstEffect>();
            // A frame lasts about 0.017 seconds, so the limit of 0.02 picks out effects that have
            // just started and leaves out those already under way, whose position would only be
            // recorded again.
            if (!burst || !t->gameObject().activeSelf() || burst->Elapsed() > 0.02f) continue;
            shownAt.push_back(t->position().xy());
        }
    };
    ShootInto({1, 2});
    cells.push_back(MainGameScene::Board()->GetWorldPos(1, 2));
    for (engine::Vector2 cell : cells) {
        const bool shown = std::any_of(shownAt.begin(), shownAt.end(),
                                       [&](engine::Vector2 p) { return engine::Vector2::Distance(p, cell) < 0.05f; });
        EXPECT_TRUE(shown) << "no burst at (" << cell.x << ", " << cell.y << ")";
    }
    RunSeconds(1.0f);
    // Equality works both ways: a lower count means an effect was not returned, a higher one that
    // extra effects were made during the burst.
    EXPECT_EQ(effects->IdleCount(blue), idleBefore) << "every effect is back in its pool";
}

TEST_F(MainGameFeelTest, AShotThatMatchesNothingIsMarkedAndHeardAndShakesItsNeighboursVisibly) {
    LoadAndStart("no_match");
    const Vec2 landing{1, 5};
    // The four occupied cells touching the landing cell: two in the row above, at columns 5 and 6,
    // and one on each side.
    std::vector<hexpop::Bubble*> neighbours = {At({0, 5}), At({0, 6}), At({1, 4}), At({1, 6})};
    for (auto* n : neighbours) ASSERT_TRUE(n);
    std::map<hexpop::Bubble*, float> swing;
    bool markSeen = false;
    double markFirst = -1, markLast = -1;
    onFrame = [&] {
        for (auto* n : neighbours) {
            // Keeps the largest distance of each ball from its rest position; a new map entry
            // starts at 0.
            swing[n] = std::max(swing[n], (n->ball->localPosition() - n->ballStartPos).xy().Length());
        }
        if (Effects()->NoMatchShowing()) {
            markSeen = true;
            if (markFirst < 0) markFirst = engine::Time::time();
            markLast = engine::Time::time();
        }
    };
    ShootInto(landing);
    ASSERT_TRUE(At(landing));
    EXPECT_GE(cues.First(TypeAudio::Eff_BubbleShootMiss), landedAt) << "the miss is heard";
    EXPECT_TRUE(markSeen) << "the no-match mark";
    // The mark's first and last visible frames give its duration, to within three frames.
    EXPECT_NEAR(markLast - markFirst, EffectController::kNoMatchSeconds, 0.05);

    // The tuned shake, from the authored values: the landed shot passes 0.475 of the
    // force to its neighbours, whose first swing peaks at 3/4 of that force * swing
    // time / 4, with swing time = force * 1.75 / |gForce|.
    const hexpop::SceneSettings authored = hexpop::SceneSettings::Load("Scenes/MainGame");
    const float force = authored.Float("bullet.bunlletForce", 0);
    const float g = std::fabs(authored.Float("bullet.gForce", 0));
    // A missing gForce reads as 0 and would otherwise end up as a divisor below.
    ASSERT_GT(g, 0);
    // For example, a force of 4 and a g of 10 give a swing time of 0.7 and a passed force of 1.9,
    // so the peak is 0.75 * 1.9 * 0.7 / 4, about 0.25 units.
    const float tuned = 0.75f * (0.475f * force) * (force * 1.75f / g) / 4.0f;
    engine::Camera* cam = MainGameScene::Find<engine::Camera>();
    // The orthographic size is half the view's height in world units. A screen 1280 pixels high
    // with a size of 10 has 64 pixels to the unit, so four pixels are 0.0625 units.
    const float pixelsPerUnit = static_cast<float>(engine::Screen::height()) / (2 * cam->orthographicSize());
    for (auto* n : neighbours) {
        SCOPED_TRACE("neighbour (" + std::to_string(n->row) + ", " + std::to_string(n->col) + ")");
        EXPECT_GE(swing[n], 0.9f * tuned) << "at least the tuned distance (frames sample the peak)";
        EXPECT_GE(swing[n] * pixelsPerUnit, 4.0f) << "several pixels on screen";
    }
    RunSeconds(1.5f);
    for (auto* n : neighbours) {
        EXPECT_FALSE(n->running) << "the shake settles";
        // Compared exactly: the shake must put the ball back on its start position, or small
        // errors would add up over many shots.
        EXPECT_EQ(n->ball->localPosition(), n->ballStartPos);
    }
}

TEST_F(MainGameFeelTest, ABigTurnIsCheeredWithSparksAWordAndForTheBiggestTheBannerAndItsCue) {
    LoadAndStart("three_match");
    hexpop::GameController& board = *MainGameScene::Board();
    ASSERT_TRUE(board.cheerEffect && board.cheerObj) << "the scene gives the board its cheer";
    // Gives an empty string when there is no text component, so a missing text and a blank one
    // fail the same way.
    auto word = [](engine::Object& o) {
        auto* text = o.GetComponentInChildren<engine::TextRenderer>(true);
        return text ? text->text() : std::string();
    };
    EXPECT_FALSE(word(*board.cheerEffect).empty());
    EXPECT_FALSE(word(board.cheerObj->gameObject()).empty());
    for (int round = 0; round < 2; ++round) {  // the banner drops in from the same place each time
        SCOPED_TRACE(round);
        // The counts are set by hand and the check called directly, which avoids having to play a
        // turn that big. The first sits exactly on the threshold, so reaching the value must be
        // enough.
        board.exclamationBubbleCount = hexpop::GameDefine::count_bubble_exclamation_2_value;
        board.normalBubblesCount = 3;
        board.dropBubblesCount = 0;
        board.CheckForPlayExclamationEffect();
        // Starting values beyond any real position: if the banner never shows, they stay as they
        // are and both checks below fail.
        double bannerTop = -1e9, bannerLowest = 1e9;
        bool sparks = false;
        onFrame = [&] {
            if (board.cheerObj->gameObject().activeInHierarchy()) {
                const float y = board.cheerObj->localPosition().y;
                bannerTop = std::max<double>(bannerTop, y);
                bannerLowest = std::min<double>(bannerLowest, y);
            }
            sparks = sparks || board.cheerEffect->activeInHierarchy();
        };
        RunSeconds(3.0f);
        EXPECT_TRUE(sparks);
        EXPECT_GT(bannerTop, 9.85) << "it starts above the view";
        EXPECT_LT(bannerLowest, -5.0) << "and drops through it";
        EXPECT_FALSE(board.cheerEffect->activeInHierarchy());
        EXPECT_FALSE(board.cheerObj->gameObject().activeInHierarchy());
    }
    // One cue for each of the two rounds, as the recorder keeps counting across them.
    EXPECT_EQ(cues.Count(TypeAudio::Eff_CheerSound_2), 2);
}

TEST_F(MainGameFeelTest, ARocketArcsToItsTargetOrFliesOutWhenTheTargetBurstsOnTheWay) {
    LoadAndStart("three_match");
    hexpop::GameController& board = *MainGameScene::Board();
    // The order matters. Both rounds aim at the bubble in (0, 8); the first leaves it on the
    // board, while the second removes it.
    for (bool targetBursts : {false, true}) {
        SCOPED_TRACE(targetBursts ? "target bursts" : "target stays");
        engine::Object* launchPad = engine::Object::Create("RocketBuddy", &board.transform());
        launchPad->transform().SetLocalPosition({1, 8, 0});
        engine::Object* rocket = engine::Object::Create("Rocket", &board.transform());
        auto* missile = rocket->AddComponent<hexpop::MissileController>();
        hexpop::Bubble* target = At({0, 8});
        ASSERT_TRUE(target);
        bool finished = false;
        double highest = -1e9;
        Effects()->FlyPlaneToTarget(rocket, &launchPad->transform(), target, [&] { finished = true; });
        onFrame = [&] { highest = std::max<double>(highest, rocket->transform().localPosition().y); };
        // 18 frames put the rocket on its way before the target is taken from under it.
        RunSeconds(0.3f);
        if (targetBursts) board.RemoveBubble(0, 8, false);
        RunSeconds(3.0f);
        EXPECT_GT(cues.Count(TypeAudio::Eff_BirdRocketStart), 0);
        if (targetBursts) {
            EXPECT_FALSE(finished) << "no arrival without a target";
            EXPECT_TRUE(missile->flyOut);
        } else {
            EXPECT_TRUE(finished);
            EXPECT_LT(engine::Vector3::Distance(rocket->transform().localPosition(), target->transform().localPosition()),
                      0.01f);
            // The launch pad stands at a height of 8, so the path must rise above 11.
            EXPECT_GT(highest, 8 + 3.0) << "it arcs well above its start";
        }
    }
}

TEST_F(MainGameFeelTest, SoundAndMusicSwitchOffAndOnAtOnceAndTheChoiceOutlivesThePlayer) {
    LoadAndStart("three_match");
    SoundManager* sound = SoundManager::Instance;
    engine::AudioSource* shoot = sound->SourceOf(TypeAudio::Eff_BubbleShoot);
    engine::AudioSource* music = sound->SourceOf(TypeAudio::BG_Music);
    ASSERT_TRUE(shoot && music);
    // The volumes the scene starts with are kept, so that switching back on can be checked against
    // them and not merely against zero.
    const float shootFull = shoot->volume();
    const float musicFull = music->volume();
    ASSERT_GT(shootFull, 0);

    sound->SetSoundOff();
    EXPECT_EQ(shoot->volume(), 0.0f);
    EXPECT_EQ(music->volume(), musicFull) << "music is a setting of its own";
    EXPECT_EQ(hexpop::PlayerData::GetSound(), 0);
    sound->SetMusicOff();
    EXPECT_EQ(music->volume(), 0.0f);
    EXPECT_EQ(hexpop::PlayerData::GetMusic(), 0);

    // A replay of the level keeps the one player and its settings.
    scene.Load("three_match");
    // The same pointer after a second load shows that the player survives the scene change.
    EXPECT_EQ(SoundManager::Instance, sound);
    // A new run reads them from the store.
    engine::Object::Destroy(&sound->gameObject());
    // Destruction is completed by the frame, and only then is Instance empty, so that
    // EnsureInstance has to make a new player.
    engine::Runtime::RunFrames(1);
    ASSERT_FALSE(SoundManager::Instance);
    SoundManager* fresh = SoundManager::EnsureInstance();
    // Nothing has set these on the new player, so Off can only come from the zeros stored above.
    // The sources are looked up again too, since shoot and music came from the destroyed player.
    EXPECT_EQ(fresh->sound, SoundManager::State::Off);
    EXPECT_EQ(fresh->music, SoundManager::State::Off);
    EXPECT_EQ(fresh->SourceOf(TypeAudio::Eff_BubbleShoot)->volume(), 0.0f);

    fresh->SetSoundOn();
    fresh->SetMusicOn();
    EXPECT_EQ(fresh->SourceOf(TypeAudio::Eff_BubbleShoot)->volume(), shootFull);
    EXPECT_EQ(fresh->SourceOf(TypeAudio::BG_Music)->volume(), musicFull);
    EXPECT_EQ(hexpop::PlayerData::GetSound(), 1);
    EXPECT_EQ(hexpop::PlayerData::GetMusic(), 1);
}

}  // namespace

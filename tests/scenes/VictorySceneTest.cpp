// The victory sequence on the real level scene, driven by the real finger: the shots left
// fly into the pipe and light its stars, the camera travels to the mode's celebration, the
// win popup opens with the stars earned; a release skips it once the player is far enough in.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "board/TargetAnimController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/input/Controls.h"
#include "engine/resources/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "foundation/GameManager.h"
#include "presentation/CameraController.h"
#include "scenes/SceneSettings.h"
#include "services/FireBaseController.h"
#include "tests/scenes/CueRecorder.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupWin.h"
#include "ui/VictoryPipe.h"

namespace {

using hexpop::GameDefine;
using hexpop::GameState;
using hexpop::State;
using hexpop::UIInGameController;
using hexpop::Vec2;
using scenetest::Finger;
using scenetest::MainGameScene;

// From the win to the popup, with every shot of the longest case fired.
constexpr int kVictoryFrames = 1500;

// Shared state and steps for the victory tests. The accessors go through static instances, so they
// can be called from lambdas that capture nothing, but they have something to point at only once
// Load has brought the scene up.
struct VictorySceneTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;

    static UIInGameController* Game() { return UIInGameController::Instance; }
    static hexpop::UIPopupWin* WinPopup() { return MainGameScene::Find<hexpop::UIPopupWin>(); }
    static engine::Transform& CameraT() { return Game()->cameraCtr->GameCam()->transform(); }

    // A fixture level played with `moves` shots, so that its one winning shot leaves moves - 1.
    void Load(const std::string& fixture, int moves, int level = 1) {
        // The level source below ignores the level number it is handed, so the fixture is played
        // whatever this is set to. The number matters only to what reads the player's progress.
        hexpop::PlayerData::SetCurrentLevel(level);
        // The name and the move count are captured by value because the source stays installed
        // after this call returns.
        hexpop::MainGameScene::SetLevelSource([fixture, moves](int, std::string* error) {
            auto map = scenetest::LoadSceneFixture(fixture, error);
            // A fixture that cannot be read is passed on as null, with the reason left in error.
            if (map) map->stepsNum = moves;
            return map;
        });
        engine::SceneManager::LoadScene("MainGame");
        engine::Runtime::RunFrames(1);
        // RunUntilIngame gives a negative number when play is not reached. ASSERT returns from
        // this helper alone, so the calling test still runs its next line after a failure here.
        ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    }

    // Fires one shot that must win: the aim is searched for first, then the state has 600 frames,
    // ten seconds at 60 a second, to become GameWin. A shot that lands but does not win fails here
    // and not in a later check.
    void ShootInto(Vec2 cell) {
        auto aim = Finger::AimFor(cell);
        ASSERT_TRUE(aim) << "no aim lands in (" << cell.R << ", " << cell.C << ")";
        finger.ShootAt(aim->touch);
        ASSERT_GE(MainGameScene::RunUntil([] { return GameState::state == State::GameWin; }, 600), 0);
    }

    // A free-the-buddies level won by one shot.
    void WinBuddyLevel(int moves, int level = 1) {
        Load("win_buddy", moves, level);
        ShootInto({0, 2});
    }

    // Gives the number of frames waited, or a negative number if kVictoryFrames run out. Both
    // conditions are needed, as the popup being shown does not by itself mean that the sequence
    // has finished.
    static int RunUntilPopup() {
        return MainGameScene::RunUntil([] { return WinPopup()->IsShown() && Game()->VictoryFinished(); },
                                       kVictoryFrames);
    }

    // The lit stars of the win popup once they have flown in.
    static int PopupStarsShown() {
        // The condition is never true, so this simply runs 90 frames, and its timed-out result is
        // ignored.
        MainGameScene::RunUntil([] { return false; }, 90);
        int shown = 0;
        for (engine::Image* star : WinPopup()->starSlots) {
            // A star counts only when it is active and almost opaque, so one still fading in is
            // left out, as is an empty slot.
            if (star && star->gameObject().activeInHierarchy() && star->GetAlpha() > 0.99f) ++shown;
        }
        return shown;
    }
};

// The shots left after the winning one, with the stars and crown they should earn. The pipe is
// full at six shots: four fill 4/6 of it and earn two stars, while nine earn no more than six do.
struct PipeCase {
    int shotsLeft;
    int stars;
    bool crown;
};

// VictorySceneTest is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct VictoryPipeCases : VictorySceneTest, ::testing::WithParamInterface<PipeCase> {};

TEST_P(VictoryPipeCases, EveryShotLeftFliesIntoThePipeAndLightsItsStars) {
    const PipeCase c = GetParam();
    // The winning shot uses one move itself, so nine shots left need a level of ten.
    WinBuddyLevel(c.shotsLeft + 1);
    ASSERT_EQ(GameDefine::NUMBER_SHOTS, c.shotsLeft);
    hexpop::VictoryPipe* pipe = Game()->victoryPipe;
    // The counter runs down as the bubbles leave, and the pipe has taken them all.
    ASSERT_GE(MainGameScene::RunUntil([] { return Game()->victoryObj->activeInHierarchy(); }, 300), 0);
    // The count alone is not enough: the wait also lasts until no bubble is being fired.
    ASSERT_GE(MainGameScene::RunUntil(
                  [&] { return Game()->currentBubblesProgressCount == c.shotsLeft && !Game()->onFireBubble; }, 600),
              0);
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, 0);
    // The progress stops at MAX_BAR_VALUE, while the count above goes on to the number of shots
    // fired.
    EXPECT_EQ(Game()->currentBubblesProgress, std::min(c.shotsLeft, UIInGameController::MAX_BAR_VALUE));
    // The fill is waited for separately, as it may still be rising when the last bubble has been
    // counted. For four shots the target is 4/6, about 0.67; for nine it is 1.5, cut to 1.
    ASSERT_GE(MainGameScene::RunUntil([&] { return pipe->Fill() >= std::min(c.shotsLeft / 6.0f, 1.0f); }, 300), 0);
    EXPECT_EQ(pipe->LitStars(), c.stars);
    EXPECT_EQ(pipe->CrownLit(), c.crown);

    ASSERT_GE(RunUntilPopup(), 0);
    // The stars the game has counted and the stars the popup draws are checked apart, since either
    // could be wrong alone.
    EXPECT_EQ(Game()->starCount, c.stars);
    EXPECT_EQ(PopupStarsShown(), c.stars);
}

// The cases sit on both sides of a full pipe: 1, 2 and 4 leave it part filled, 6 just fills it and
// 9 goes beyond. The test name is made from shotsLeft, so that value must differ in each case.
INSTANTIATE_TEST_SUITE_P(ShotsLeft, VictoryPipeCases,
                         ::testing::Values(PipeCase{1, 1, false}, PipeCase{2, 1, false}, PipeCase{4, 2, false},
                                           PipeCase{6, 3, true}, PipeCase{9, 3, true}),
                         [](const auto& info) { return std::to_string(info.param.shotsLeft) + "ShotsLeft"; });

// Three moves leave two shots, and 2/6 is a third. The same division done in whole numbers would
// give 0 and an empty pipe.
TEST_F(VictorySceneTest, TwoShotsFillAThirdOfThePipeNotNothing) {
    WinBuddyLevel(3);
    hexpop::VictoryPipe* pipe = Game()->victoryPipe;
    ASSERT_GE(MainGameScene::RunUntil([&] { return Game()->currentBubblesProgressCount == 2; }, 600), 0);
    ASSERT_GE(MainGameScene::RunUntil([&] { return pipe->Fill() >= 1.0f / 3.0f - 1e-3f; }, 300), 0);
    // Ten more frames show that the fill comes to rest at a third and is not just passing through
    // it.
    MainGameScene::RunUntil([] { return false; }, 10);
    EXPECT_NEAR(pipe->Fill(), 1.0f / 3.0f, 0.02f);
    EXPECT_EQ(pipe->LitStars(), 1);
}

TEST_F(VictorySceneTest, TheCameraClimbsToTheSkyAndComesDownToTheBuddiesCelebration) {
    WinBuddyLevel(3);
    // Read as soon as the win is declared; the final height is measured against it.
    const float start = CameraT().localPosition().y;
    float highest = start;
    // The peak is passed on the way, so it has to be sampled in every frame; the height at the end
    // would not show it.
    ASSERT_GE(MainGameScene::RunUntil([&] {
                  highest = std::max(highest, CameraT().localPosition().y);
                  return WinPopup()->IsShown();
              },
                                      kVictoryFrames),
              0);
    EXPECT_NEAR(highest, Game()->topCameraPos, 0.05f);
    // The camera ends below where it began, by the authored drop.
    EXPECT_NEAR(CameraT().localPosition().y, start - Game()->tuning.cameraDropBelow, 0.05f);
    // The index follows the kind of win: 0 for freed buddies, 1 for a cleared board and 2 for the
    // queen.
    EXPECT_TRUE(Game()->victoryScenes[0]->activeInHierarchy());
    EXPECT_FALSE(Game()->victoryScenes[1]->activeInHierarchy());
    EXPECT_TRUE(Game()->victoryRibbon->gameObject().activeInHierarchy());
}

TEST_F(VictorySceneTest, AClearedBoardOpensTheChestAndCelebratesOnItsIslandInTheSky) {
    Load("win_clear", 4);
    ShootInto({0, 2});
    ASSERT_GE(RunUntilPopup(), 0);
    EXPECT_TRUE(Game()->victoryScenes[1]->activeInHierarchy());
    // Unlike the buddies' celebration, this one leaves the camera at the top.
    EXPECT_NEAR(CameraT().localPosition().y, Game()->topCameraPos, 0.05f);
    // Four moves less the winning shot leave three, which is half the pipe and worth two stars.
    EXPECT_EQ(PopupStarsShown(), 2);
}

TEST_F(VictorySceneTest, TheQueenIsFreedThenJumpsOntoHerStage) {
    Load("flying_target", 6);
    // The shot waits until the target is still and no path is being searched for, so that cell (2,
    // 5) is settled when the aim is worked out.
    ASSERT_GE(MainGameScene::RunUntil([] { return !MainGameScene::Board()->isTargetMoving &&
                                                  !MainGameScene::Board()->isFindingPath; }),
              0);
    ShootInto({2, 5});
    auto* queen = hexpop::TargetAnimController::Instance;
    ASSERT_TRUE(queen);
    // The name of the queen's animation tells which phase has been reached: Open1 when she is
    // freed, Drop when she jumps.
    ASSERT_GE(MainGameScene::RunUntil([&] { return queen->currentQueenAnimName == "Open1"; }, 400), 0);
    // Freed before the pipe; onto the stage after it.
    EXPECT_FALSE(Game()->queenStageObj->activeInHierarchy());
    ASSERT_GE(MainGameScene::RunUntil([&] { return queen->currentQueenAnimName == "Drop"; }, 900), 0);
    // No shots remain by the time she jumps, which places the jump after the pipe has taken all
    // five.
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, 0);
    EXPECT_TRUE(Game()->queenStageObj->activeInHierarchy());
    ASSERT_GE(RunUntilPopup(), 0);
    EXPECT_TRUE(Game()->victoryScenes[2]->activeInHierarchy());
}

TEST_F(VictorySceneTest, AWinWithNoShotsLeftGoesStraightToTheCelebration) {
    WinBuddyLevel(1);
    ASSERT_EQ(GameDefine::NUMBER_SHOTS, 0);
    // Latched in every frame, so even a brief appearance of the pipe would be caught.
    bool pipeShown = false;
    ASSERT_GE(MainGameScene::RunUntil([&] {
                  pipeShown = pipeShown || Game()->victoryObj->activeInHierarchy();
                  return WinPopup()->IsShown();
              },
                                      kVictoryFrames),
              0);
    EXPECT_FALSE(pipeShown);
    EXPECT_EQ(Game()->currentBubblesProgressCount, 0);
    EXPECT_EQ(Game()->victoryPipe->LitStars(), 0);
    EXPECT_EQ(PopupStarsShown(), 0);
}

TEST_F(VictorySceneTest, EachBubbleIntoThePipeTheCrownTheRibbonAndEachStarAreHeard) {
    // Nine shots are left, more than the six that fill the pipe, so the crown and all three stars
    // are due to sound.
    WinBuddyLevel(10);
    scenetest::CueRecorder cues;
    // Polling inside the condition makes the recorder look once per frame for as long as the wait
    // lasts.
    ASSERT_GE(MainGameScene::RunUntil([&] {
                  cues.Poll();
                  return WinPopup()->IsShown() && Game()->VictoryFinished();
              },
                                      kVictoryFrames),
              0);
    // The stars come in after the popup has opened, so polling goes on for 90 more frames.
    // PopupStarsShown waits as long but does not poll, so it cannot stand in here.
    MainGameScene::RunUntil([&] {
        cues.Poll();
        return false;
    },
                            90);
    using hexpop::TypeAudio;
    EXPECT_EQ(cues.Count(TypeAudio::Eff_PipeBubble), 9);
    EXPECT_EQ(cues.Count(TypeAudio::Eff_Crown), 1);
    EXPECT_EQ(cues.Count(TypeAudio::Eff_EndGameWin), 1);
    for (TypeAudio star : {TypeAudio::Eff_UIStar_1, TypeAudio::Eff_UIStar_2, TypeAudio::Eff_UIStar_3}) {
        EXPECT_EQ(cues.Count(star), 1);
    }
    EXPECT_LT(cues.First(TypeAudio::Eff_Crown), cues.First(TypeAudio::Eff_EndGameWin));
    EXPECT_LT(cues.First(TypeAudio::Eff_UIStar_1), cues.First(TypeAudio::Eff_UIStar_3));
}

// ---- skipping -------------------------------------------------------------------------------

struct VictorySkipTest : VictorySceneTest {
    // A full press and release, one step apart, because it is the release that skips.
    void ReleaseFinger() {
        finger.input.Press({360, 700}).Wait(1).Release();
        finger.Play();
    }
    // The best finished level from which skipping is offered: the remote advert level plus the
    // authored margin, 4 + 5 = 9.
    static int SkipFromBestLevel() {
        return hexpop::FireBaseController::game_play_level_display_intertitial_ads_value +
               Game()->tuning.skipFromLevelsAfterAds;
    }
};

TEST_F(VictorySkipTest, AReleaseOnceAllowedStopsTheShotsWhereTheyAre) {
    hexpop::PlayerData::SetBestLevelFinish(9);  // the built-in remote value 4, plus 5
    WinBuddyLevel(10);
    // Pins the sum the test relies on, so a changed default shows up here and not as a skip that
    // never comes.
    ASSERT_EQ(SkipFromBestLevel(), 9);
    ASSERT_GE(MainGameScene::RunUntil([] { return Game()->canSkip; }, 400), 0);
    EXPECT_TRUE(Game()->tapToSkip->activeInHierarchy());
    // Lets a few of the nine shots go first. Running out of frames is no failure, as the checks
    // below need only some shots to remain.
    MainGameScene::RunUntil([] { return GameDefine::NUMBER_SHOTS <= 6; }, 120);
    ReleaseFinger();
    EXPECT_TRUE(Game()->isSkipped);
    // Taken after the release, to be compared once the popup is up: an equal number means that
    // nothing was launched after the skip.
    const int left = GameDefine::NUMBER_SHOTS;
    EXPECT_GT(left, 0);
    EXPECT_FALSE(Game()->tapToSkip->activeInHierarchy());
    ASSERT_GE(RunUntilPopup(), 0);
    // The shots not yet launched stay unlaunched.
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, left);
    EXPECT_LT(Game()->currentBubblesProgressCount, 9);
}

TEST_F(VictorySkipTest, TheConfirmKeySkipsAsATapDoes) {
    hexpop::PlayerData::SetBestLevelFinish(9);
    WinBuddyLevel(10);
    ASSERT_GE(MainGameScene::RunUntil([] { return Game()->canSkip; }, 400), 0);
    // The press gets frames of its own before the release is queued, so the game sees both.
    engine::Controls::QueuePress(engine::Controls::Action::Confirm);
    engine::Runtime::RunFrames(2);
    engine::Controls::QueueRelease(engine::Controls::Action::Confirm);
    engine::Runtime::RunFrames(1);
    // Clears the queued input state so that no key carries over into another test.
    engine::Controls::Reset();
    EXPECT_TRUE(Game()->isSkipped);
    EXPECT_GT(GameDefine::NUMBER_SHOTS, 0);
}

TEST_F(VictorySkipTest, IsNotOfferedBeforeThePlayerIsFarEnoughIn) {
    hexpop::PlayerData::SetBestLevelFinish(7);  // this win makes it 8 at most: one short
    WinBuddyLevel(10, /*level*/ 8);
    ASSERT_GE(MainGameScene::RunUntil([] { return Game()->victoryObj->activeInHierarchy(); }, 300), 0);
    // The same point at which the permitted skip is tried, so only the player's progress differs.
    MainGameScene::RunUntil([] { return GameDefine::NUMBER_SHOTS <= 6; }, 200);
    ReleaseFinger();
    EXPECT_FALSE(Game()->canSkip);
    EXPECT_FALSE(Game()->isSkipped);
    ASSERT_GE(RunUntilPopup(), 0);
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, 0);
    EXPECT_EQ(Game()->currentBubblesProgressCount, 9);
}

TEST_F(VictorySkipTest, AReleaseWhileThePipeComesInSkipsNothing) {
    // Far above the threshold of 9, so that only the timing can be the cause of the refusal.
    hexpop::PlayerData::SetBestLevelFinish(20);
    WinBuddyLevel(4);
    // The release comes as soon as the pipe's object appears, without waiting for canSkip as the
    // other tests do.
    ASSERT_GE(MainGameScene::RunUntil([] { return Game()->victoryObj->activeInHierarchy(); }, 300), 0);
    ReleaseFinger();
    EXPECT_FALSE(Game()->isSkipped);
    ASSERT_GE(RunUntilPopup(), 0);
    EXPECT_EQ(Game()->currentBubblesProgressCount, 3);
}

// ---- authored values ------------------------------------------------------------------------

std::string ShippedSettingsText() { return engine::Resources::LoadText("Scenes/MainGame").value_or("{}"); }

// Frames from the win to the popup, with the level scene built from `settings`.
int FramesToPopup(VictorySceneTest& test, const hexpop::SceneSettings& settings) {
    // The builder must be registered before WinBuddyLevel loads the scene. It keeps its own copy
    // of the settings, since it outlives this call.
    engine::SceneManager::Register("MainGame",
                                   [settings](engine::Scene& s) { hexpop::MainGameScene::Build(s, settings); });
    test.WinBuddyLevel(3);
    return VictorySceneTest::RunUntilPopup();
}

TEST_F(VictorySceneTest, ItsLengthFollowsTheSceneSettings) {
    nlohmann::json shipped = nlohmann::json::parse(ShippedSettingsText());
    ASSERT_TRUE(shipped.contains("victory"));
    // The unchanged settings also go through dump and FromText, so the two runs differ in nothing
    // but the delays.
    const int normal = FramesToPopup(*this, hexpop::SceneSettings::FromText(shipped.dump(), "MainGame"));
    ASSERT_GE(normal, 0);

    nlohmann::json slower = shipped;
    // The seconds are added to the shipped values, so the expected difference holds even when
    // those are retuned.
    slower["victory"]["sceneRevealDelay"] = shipped["victory"]["sceneRevealDelay"].get<float>() + 2.0f;
    slower["victory"]["cameraDropTime"] = shipped["victory"]["cameraDropTime"].get<float>() + 1.0f;
    const int slow = FramesToPopup(*this, hexpop::SceneSettings::FromText(slower.dump(), "MainGame"));
    ASSERT_GE(slow, 0);
    EXPECT_NEAR(slow - normal, 180, 6);  // three seconds more at 60 frames a second
}

}  // namespace

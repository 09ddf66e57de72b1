/*
 * Moves the board up and down frame by frame and checks where the board, the camera and the map
 * top end up. A test writes the rows wanted into spaceMove, negative for up and positive for down,
 * calls one of the check methods and runs frames until MovingMap is false. The outcome is read
 * from the board's height, from moveCount and from the callbacks the fixture counts.
 */
#include "ui/MapMoverController.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/backend/EngineModules.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/StaticState.h"
#include "presentation/CameraController.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace {

using engine::Object;
using engine::Runtime;
using hexpop::GameDefine;
using hexpop::GameManager;
using hexpop::MapMoverController;
using hexpop::ModeGame;

// Height of one row: half the square root of three, about 0.866. The first row up moves the board
// by 1.5 of these and each further row by 1, so moveCount 2 means 2.5 rows or about 2.165.
constexpr float kRow = 0.5f * 1.7320509f;

struct MapMoverTest : ::testing::Test {
    coretest::RuntimeReset reset;
    MapMoverController* mover = nullptr;
    hexpop::CameraController* camCtrl = nullptr;
    engine::Camera* cam = nullptr;
    int cameraMoves = 0;
    int finished = 0;
    int started = 0;

    void SetUp() override {
        // Static state is cleared before the objects exist and again in TearDown. The MAP_TOP set
        // below and the mode a test chooses would otherwise carry over into the next test.
        hexpop::ResetAllStaticState();
        engine::InstallEngineModules();
        GameDefine::MAP_TOP = 13.75f;
        Object* camObj = Object::Create("GameCamera");
        camObj->transform().SetPosition({5.5f, 5.6f, -10});
        cam = camObj->AddComponent<engine::Camera>();
        camCtrl = Object::Create("CameraController")->AddComponent<hexpop::CameraController>();
        camCtrl->gameCam = cam;
        mover = Object::Create("Board")->AddComponent<MapMoverController>();
        mover->cameraController = camCtrl;
        mover->minDuration = 0.2f;
        mover->maxDuration = 0.4f;
        mover->onFirstMoveFinished = [this] { ++finished; };
        mover->showStartGame = [this] { ++started; };
        camCtrl->OnCameraOrMapMove(*mover, [this] { ++cameraMoves; });
        Runtime::RunFrames(1);
    }
    void TearDown() override { hexpop::ResetAllStaticState(); }

    float BoardY() const { return mover->transform().position().y; }
    // Frames until the board stops moving (bounded).
    int RunUntilStill(int limit = 600) {
        int n = 0;
        // An idle board gives 0. A board that never settles gives the limit, 600 frames or 10 s,
        // so a stuck move cannot hang the run.
        while (mover->MovingMap() && n < limit) {
            Runtime::RunFrames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(MapMoverTest, OpeningPanForThreeRowsStartsHigherAndGlidesDown) {
    mover->spaceMove = -3;
    mover->CheckFirstMove();
    const float raised = 3.5f * kRow;  // 1.5 + 1 + 1 rows
    EXPECT_NEAR(BoardY(), raised, 1e-5f);
    EXPECT_NEAR(mover->mapY, raised, 1e-5f);
    EXPECT_NEAR(GameDefine::MAP_TOP, 13.75f + raised, 1e-5f);
    EXPECT_EQ(mover->spaceMove, 0);
    EXPECT_EQ(mover->moveCount, 3);
    // The camera is lifted by the same 3.031 as the board, so the pan only becomes visible when
    // the camera glides back down.
    EXPECT_NEAR(cam->transform().position().y, 5.6f + raised, 1e-5f);

    // The camera waits 1 s, then glides for clamp(3.5 rows / 30, 0.5, 1) = 0.5 s.
    EXPECT_FLOAT_EQ(MapMoverController::OpeningPanDuration(raised), 0.5f);
    // 59 frames are 0.983 s, just inside the wait. The next 34 end at 1.55 s, past the end of the
    // glide at 1.5 s but before 1.75 s, when the level start is due.
    Runtime::RunFrames(59);
    EXPECT_NEAR(cam->transform().position().y, 5.6f + raised, 1e-5f);
    EXPECT_EQ(finished, 0);
    Runtime::RunFrames(34);
    EXPECT_NEAR(cam->transform().position().y, 5.6f, 1e-4f);
    EXPECT_EQ(finished, 1);
    EXPECT_GT(cameraMoves, 20);  // every glide frame told the listeners
    EXPECT_EQ(started, 0);
    Runtime::RunFrames(16);  // the start of the level follows 0.25 s later
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(GameManager::FIRST_GAME_PLAY);
}

// A positive gap at the opening asks for no raise, so the finish callback runs inside
// CheckFirstMove, without a frame in between.
TEST_F(MapMoverTest, AFieldThatFitsFinishesAtOnce) {
    mover->spaceMove = 2;
    mover->CheckFirstMove();
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(BoardY(), 0.0f);
    EXPECT_EQ(mover->moveCount, 0);
}

TEST_F(MapMoverTest, MovingDownFromOneRowUpReturnsExactlyToTheStart) {
    mover->spaceMove = -1;
    mover->CheckMoveMap(false, 0, false);
    RunUntilStill();
    EXPECT_NEAR(BoardY(), 1.5f * kRow, 1e-5f);
    EXPECT_EQ(mover->moveCount, 1);
    mover->spaceMove = 1;
    mover->CheckMoveMap(false, 0, false);
    RunUntilStill();
    // The way down has to take 1.5 rows when moveCount goes from 1 to 0, not the single row of the
    // other steps, or the board would stop half a row too high.
    EXPECT_FLOAT_EQ(BoardY(), 0.0f);
    EXPECT_FLOAT_EQ(mover->mapY, 0.0f);
    EXPECT_NEAR(GameDefine::MAP_TOP, 13.75f, 1e-5f);
    EXPECT_EQ(mover->moveCount, 0);
    // moveCount never goes below 0: a further request down does nothing.
    mover->spaceMove = 1;
    mover->CheckMoveMap(false, 0, false);
    EXPECT_FALSE(mover->MovingMap());
    EXPECT_EQ(mover->moveCount, 0);
}

TEST_F(MapMoverTest, RowsStillOwedMoveOneAfterAnotherWithTheSameDuration) {
    mover->spaceMove = -2;
    mover->CheckMoveMap(false, 0, false);
    // A gap of two rows: lerp(0.2, 0.4, 1 - 0.5) = 0.3 s per row.
    int frames = RunUntilStill();
    // Two rows at 0.3 s are 36 frames. Picking the second duration afresh from a gap of one would
    // give 0.35 s and about 39 frames, outside the tolerance.
    EXPECT_NEAR(frames, 36, 2);
    EXPECT_NEAR(BoardY(), 2.5f * kRow, 1e-5f);
    EXPECT_EQ(mover->spaceMove, 0);
    EXPECT_EQ(mover->moveCount, 2);
}

TEST_F(MapMoverTest, HelpGhostModeNeverMovesUpAfterTheStartOnlyDown) {
    mover->spaceMove = -2;
    mover->CheckFirstMove();  // the opening pan may raise it
    // Two seconds cover the 1 s wait and the 0.5 s glide. The mode is switched only afterwards,
    // because it refuses moves up.
    Runtime::RunFrames(120);
    GameManager::eMode = ModeGame::HelpGhostBuddied;
    mover->spaceMove = -1;
    mover->CheckMoveMap(false, 0, false);
    EXPECT_FALSE(mover->MovingMap());
    EXPECT_EQ(mover->moveCount, 2);
    mover->spaceMove = 1;
    mover->CheckMoveMap(false, 0, false);
    EXPECT_TRUE(mover->MovingMap());
    RunUntilStill();
    EXPECT_EQ(mover->moveCount, 1);
}

TEST_F(MapMoverTest, ACheckDuringAMoveWaitsForItAndFurtherOnesAreDropped) {
    mover->spaceMove = -1;
    mover->CheckMoveMap(false, 0, false);
    ASSERT_TRUE(mover->MovingMap());
    mover->spaceMove = -1;  // the board asks for one more row while the first moves
    mover->ProcessCheckMoveMap(false, 0, false);
    EXPECT_TRUE(mover->isWaitingCheck);
    mover->ProcessCheckMoveMap(false, 0, false);  // dropped
    // The end of the first move already moves owed rows; the deferred check finds nothing more.
    RunUntilStill();
    // Two more frames let the waiting check run, and the second loop follows any move it starts.
    // Moving the same row twice would give moveCount 3 and 3.5 rows.
    Runtime::RunFrames(2);
    RunUntilStill();
    EXPECT_FALSE(mover->isWaitingCheck);
    EXPECT_EQ(mover->moveCount, 2);
    EXPECT_NEAR(BoardY(), 2.5f * kRow, 1e-5f);
}

TEST_F(MapMoverTest, DurationShrinksWithTheGap) {
    struct Case {
        int gap;
        float duration;
    };
    // The values fit lerp(0.2, 0.4, 1 - |gap| / 4) with the factor held at 0 or above: gap 1 gives
    // 0.2 + 0.2 * 0.75 = 0.35, and -7 ends at the same 0.2 as 4.
    for (Case c : {Case{0, 0.4f}, Case{1, 0.35f}, Case{-2, 0.3f}, Case{4, 0.2f}, Case{-7, 0.2f}}) {
        mover->spaceMove = c.gap;
        EXPECT_NEAR(mover->PickDuration(false), c.duration, 1e-6f) << "gap " << c.gap;
    }
    // With true the duration comes from durationFlyingCam, and the gap of -7 left by the loop
    // plays no part.
    mover->durationFlyingCam = 0.9f;
    EXPECT_FLOAT_EQ(mover->PickDuration(true), 0.9f);
}

TEST_F(MapMoverTest, BoardOffItsTargetGlidesBackInMinDuration) {
    mover->transform().SetPosition({0, 0.7f, 0});
    mover->CheckMoveMap(false, 0, false);
    int frames = RunUntilStill();
    // No rows are owed here, yet the duration is not the 0.4 s that PickDuration gives for gap 0,
    // which would take 24 frames.
    EXPECT_NEAR(frames, 12, 1);  // 0.2 s
    EXPECT_FLOAT_EQ(BoardY(), 0.0f);
}

}  // namespace

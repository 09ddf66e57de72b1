/*
 * Plays the launcher on small boards drawn as text and checks which colour is loaded next and how
 * a shot flies and lands. LevelText takes the rows, the number of shots and, optionally, scripted
 * colour codes; Build turns that into a board with one bubble in the launcher and one in the
 * preview. The shooting tests first let 0.6 seconds pass, then aim and shoot, and most run frames
 * until the launcher is ready again. The path is worked out when the shot is fired, so
 * LastTrajectory can be checked before the bubble arrives.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/shooter/ShooterTestScene.h"

namespace shootertest {
namespace {

using hexpop::BubbleType;
using hexpop::BulletState;
using hexpop::BulletType;
using hexpop::GameDefine;

TEST(BulletQueue, ScriptedColoursAreServedInOrderWhateverTheBoardHolds) {
    ShooterScene scene;
    // Pink (4) and Purple (5) are not on the board; they are still served.
    scene.Build(LevelText({"RRRRRRRRRRR", "BBBBBBBBBB"}, 20, {4, 5, 2}));
    // The script is served from the front: 4 goes to the launcher and 5 to the preview.
    EXPECT_EQ(scene.bullet->bulletData.color, BubbleColor::Pink);
    EXPECT_EQ(scene.preload->bulletData.color, BubbleColor::Purple);
    EXPECT_EQ(scene.bullet->bulletData.type, BubbleType::Normal);
    // On its way into the launcher a preview whose colour is gone takes one that is there.
    scene.preload->CheckLiveBubble();
    // Purple is not on the board, so it is replaced. Either of the two colours present is a
    // correct answer.
    EXPECT_TRUE(scene.preload->bulletData.color == BubbleColor::Red ||
                scene.preload->bulletData.color == BubbleColor::Blue);
}

TEST(BulletQueue, WithoutAScriptTheFirstShotTakesTheRightmostColourOfTheLowestRow) {
    ShooterScene scene;
    scene.Build(LevelText({"RRRRRRRRRRR", "BBBBBYG..."}, 20));
    // The lowest row ends in empty cells, which are skipped, so column 6 with its G decides. The
    // commonest colour of that row would have been Blue.
    EXPECT_EQ(scene.bullet->bulletData.color, BubbleColor::Green);
}

TEST(BulletQueue, RandomPreviewsNeverRepeatAndUseOnlyBoardColours) {
    ShooterScene scene;
    scene.Build(LevelText({"RRRRYYYYBBB", "BBBBRRRRYY"}, 50));
    std::set<BubbleColor> seen;
    // None matches no drawn colour, so the first draw passes the no-repeat check.
    BubbleColor previous = BubbleColor::None;
    for (int i = 0; i < 60; ++i) {
        scene.preload->CheckAvailableBubble();
        BubbleColor c = scene.preload->bulletData.color;
        EXPECT_TRUE(c == BubbleColor::Red || c == BubbleColor::Yellow || c == BubbleColor::Blue);
        EXPECT_NE(c, previous) << i;
        previous = c;
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 3u);
    // With a single colour left every random bubble has that colour.
    ShooterScene single;
    single.Build(LevelText({"GGGGGGGGGGG"}, 50));
    // The no-repeat rule has to give way here: ruling out the previous Green would leave nothing
    // to draw.
    for (int i = 0; i < 10; ++i) {
        single.preload->CheckAvailableBubble();
        EXPECT_EQ(single.preload->bulletData.color, BubbleColor::Green);
    }
}

// The level has two shots. After the first, the scripted Green fills the launcher for the last
// one, and the third scripted colour has no shot left to serve. A swap would bring in a bubble
// that is not on offer.
TEST(BulletQueue, WithOneShotLeftThePreviewIsHiddenAndSwapsAreRefused) {
    ShooterScene scene;
    scene.Build(LevelText({"RRRRGGGGYYY", "BBBBBBBBBB"}, 2, {2, 3, 4}));
    scene.StepSeconds(0.6f);
    EXPECT_TRUE(scene.preload->IsVisible());
    scene.AimAndShoot(ShooterScene::kGunPosition + Vector2{0.0f, 10.0f});
    ASSERT_GE(scene.RunUntilReady(), 0);
    EXPECT_EQ(scene.ShotsLeft(), 1);
    EXPECT_FALSE(scene.preload->IsVisible());
    EXPECT_EQ(scene.bullet->bulletData.color, BubbleColor::Green) << "the preview moved into the launcher";
    scene.gun->SwapBubble();
    EXPECT_FALSE(scene.gun->switchingBubble);
}

TEST(BulletFlight, AnAirBubbleIsPassedThroughAndBurstsOnContact) {
    ShooterScene scene;
    // Column 5 of row 2 holds Air right in the way of a shot straight up from x = 5.5.
    scene.Build(LevelText({"RRRRRRRRRRR", "BBBBBBBBBB", ".....A....."}, 20, {2, 2, 2}));
    scene.StepSeconds(0.6f);
    ASSERT_NE(scene.board->At(2, 5), nullptr);
    ASSERT_EQ(scene.board->At(2, 5)->type, BubbleType::Air);
    scene.AimAndShoot(ShooterScene::kGunPosition + Vector2{0.0f, 10.0f});
    // The path ran through the Air cell up to the bubbles above it.
    ASSERT_NE(scene.bullet->LastTrajectory().hit, nullptr);
    EXPECT_EQ(scene.bullet->LastTrajectory().hit->type, BubbleType::Normal);
    EXPECT_EQ(scene.bullet->LastTrajectory().hit->row, 1);
    ASSERT_GE(scene.RunUntilReady(), 0);
    // The whole board is searched, since the shot itself now fills the Air bubble's old cell. At
    // gives null for an empty cell, hence the test of b first.
    for (int r = 0; r < scene.board->row; ++r) {
        for (int c = 0; c < scene.board->col; ++c) {
            const hexpop::Bubble* b = scene.board->At(r, c);
            EXPECT_FALSE(b && b->type == BubbleType::Air) << "the Air bubble burst";
        }
    }
    ASSERT_NE(scene.board->At(2, 5), nullptr) << "the shot took the freed cell";
    EXPECT_EQ(scene.board->At(2, 5)->type, BubbleType::Normal);
    // Yellow is scripted code 2, the colour that was fired, so this is the shot itself and not a
    // bubble from the level.
    EXPECT_EQ(scene.board->At(2, 5)->bData.color, BubbleColor::Yellow);
}

TEST(BulletFlight, AShotWithNowhereToLandBurstsAndTheNextBubbleIsLoaded) {
    ShooterScene scene;
    scene.Build(LevelText({"RRRRRRRRRRR"}, 20, {2, 3, 4}));
    scene.StepSeconds(0.6f);
    // With the top row far away the path ends at its twelfth point, nowhere near a cell.
    GameDefine::MAP_TOP = 1000.0f;
    const int bubbles = scene.board->GetRemainBubbleCount();
    // A very flat aim: it rises 1 for every 5 across, so a full crossing between the walls at 0.5
    // and 10.5 gains only 2. Twelve points therefore stay far below a top at 1000.
    scene.AimAndShoot(ShooterScene::kGunPosition + Vector2{5.0f, 1.0f});
    ASSERT_EQ(scene.bullet->LastTrajectory().path.size(), 12u);
    // The move is spent even though the bubble never joins the board.
    EXPECT_EQ(scene.ShotsLeft(), 19);
    ASSERT_GE(scene.RunUntilReady(), 0);
    EXPECT_EQ(scene.board->GetRemainBubbleCount(), bubbles);
    // The next bubble came in; its scripted Green is gone from the board, so it took Red.
    EXPECT_EQ(scene.bullet->bulletData.color, BubbleColor::Red);
    EXPECT_EQ(scene.bullet->state, BulletState::Stop);
}

TEST(BulletFlight, ABoosterShotCostsNoMoveAndLandsWhereTheAimSaid) {
    ShooterScene scene;
    scene.Build(LevelText({"RRRRRRRRRRR", "BBBBBBBBBB"}, 20));
    scene.StepSeconds(0.6f);
    scene.bullet->SetSpecialBullet(BulletType::Rainbow, false, false);
    scene.AimAndShoot(ShooterScene::kGunPosition + Vector2{0.0f, 10.0f});
    EXPECT_EQ(scene.ShotsLeft(), 20);
    // Row 1 is the row of the blue bubble that was hit. The target is that bubble, not the empty
    // cell below it where a normal shot would settle.
    EXPECT_EQ(scene.bullet->vTarget.R, 1) << "the rainbow aimed at the bubble it hit";
    EXPECT_EQ(scene.bullet->type, BulletType::Normal) << "the board takes the booster and resets the type";
}

TEST(BulletFlight, TheFlightFollowsThePolylineAtConstantSpeed) {
    ShooterScene scene;
    scene.Build(LevelText({"RRRRRRRRRRR", "BBBBBBBBBB"}, 20, {2}));
    scene.StepSeconds(0.6f);
    const Vector2 gun = ShooterScene::kGunPosition;
    // The drag ends 5 to the right of the launcher at x = 5.5, which is exactly the wall line at
    // 10.5, so the path has to turn there.
    scene.finger.Press(scene.Screen(gun + Vector2{1.5f, 2.0f})).MoveTo(scene.Screen(gun + Vector2{5.0f, 5.5f}), 4).Wait(1);
    scene.RunScript();
    scene.finger.Release();
    scene.Step(1);
    ASSERT_EQ(scene.bullet->state, BulletState::Move);
    const std::vector<Vector2> path = scene.bullet->LastTrajectory().path;
    ASSERT_GE(path.size(), 2u) << "the aim bounces";
    // While flying, the bubble stays on the segments and moves speed/60 per frame.
    Vector2 last = scene.bullet->transform().position().xy();
    int frames = 0;
    while (scene.bullet->state == BulletState::Move && frames < 300) {
        scene.Step(1);
        ++frames;
        Vector2 now = scene.bullet->transform().position().xy();
        // The step that ends the flight may move the bubble off the path into its cell, so it is
        // not measured.
        if (scene.bullet->state != BulletState::Move) break;
        // An upper bound, not an equality: in a frame with a bounce the straight distance is
        // shorter than the way travelled along both segments.
        EXPECT_LE(Vector2::Distance(now, last), scene.bullet->speed / 60.0f + 1e-3f);
        EXPECT_GE(now.x, 0.5f - 1e-3f);
        EXPECT_LE(now.x, 10.5f + 1e-3f);
        last = now;
    }
    // Guards against a flight that ends at once, in which the checks in the loop would hardly have
    // run.
    EXPECT_GT(frames, 5);
    EXPECT_EQ(hexpop::GameState::GetStateIngame(), hexpop::StateIngame::Wait);
}

}  // namespace
}  // namespace shootertest

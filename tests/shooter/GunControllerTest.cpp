/*
 * Plays the launcher through a scripted finger and single frames, then compares its aim state,
 * dots, marker, loaded bubbles and shot counter with what the gesture should bring about. The
 * fixture builds a small level with twenty shots and lets the launcher settle first. Finger calls
 * only queue up a script, which moves on as the scene steps frames, so a gesture has to be run
 * before its result can be read. Tests that loop over cases keep one scene throughout, so each
 * pass must leave the launcher at rest for the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/TextRenderer.h"
#include "shooter/DotLine.h"
#include "tests/shooter/ShooterTestScene.h"

namespace shootertest {
namespace {

using hexpop::BulletState;
using hexpop::BulletType;
using hexpop::FirstTouchState;
using hexpop::GameDefine;

// Two rows of bubbles at the top; the rest of the board is open.
const std::vector<std::string> kTwoRows = {"RRBBYYGGRRB", "BBRRGGYYBB"};

struct GunControllerTest : ::testing::Test {
    ShooterScene scene;
    void SetUp() override {
        // The script 1, 2, 3 loads red first, then yellow, then green, so tests can name the
        // colour of the bubble in the launcher and of those that follow.
        scene.Build(LevelText(kTwoRows, 20, {1, 2, 3}));
        scene.StepSeconds(0.6f);  // past the shot gate of the level start
    }
};

TEST_F(GunControllerTest, GestureStatesFollowWhereThePressStartsAndWhereItGoes) {
    const Vector2 gun = ShooterScene::kGunPosition;
    // Taken once while the bubble rests; it stays valid for later cases because a fired shot is
    // followed by a wait until the next bubble sits in the launcher.
    const Vector2 loaded = scene.bullet->transform().position().xy();
    struct Case {
        const char* name;
        Vector2 press;  // world
        Vector2 drag;   // world
        // The state expected at the end of the drag, before the finger is lifted. The flat case
        // drags to 5.4 across and 0.4 up, an angle of about 4 degrees, and must give None although
        // the press itself began above the gun.
        FirstTouchState whileHeld;
        bool fires;
    } cases[] = {
        {"aim up", gun + Vector2{0.5f, 3.0f}, gun + Vector2{2.0f, 8.0f}, FirstTouchState::Up, true},
        {"on the loaded bubble, held there", loaded, loaded, FirstTouchState::In, false},
        {"from the circle upwards", loaded, gun + Vector2{-1.5f, 6.0f}, FirstTouchState::Up, true},
        {"from the circle pulled down", loaded, gun + Vector2{0.4f, -1.8f}, FirstTouchState::Down, true},
        {"too flat", gun + Vector2{0.0f, 2.0f}, gun + Vector2{5.4f, 0.4f}, FirstTouchState::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int shotsBefore = scene.ShotsLeft();
        // No Release is queued here, so the script runs out with the finger still down and the
        // next checks see the aim as it is being held.
        scene.finger.Press(scene.Screen(c.press)).MoveTo(scene.Screen(c.drag), 5).Wait(3);
        scene.RunScript();
        EXPECT_EQ(scene.gun->firstState, c.whileHeld);
        // Dots exist exactly while the aim is Up or Down; resting on the loaded bubble (In) or
        // aiming too flat (None) must show none.
        EXPECT_EQ(!scene.gun->listDotActive.empty(), c.whileHeld == FirstTouchState::Up ||
                                                         c.whileHeld == FirstTouchState::Down);
        scene.finger.Release();
        scene.RunScript(1);
        // Compared with the count taken at the start of this case, since earlier cases have
        // already used up shots.
        EXPECT_EQ(scene.ShotsLeft(), shotsBefore - (c.fires ? 1 : 0));
        EXPECT_EQ(scene.gun->firstState, FirstTouchState::None);
        EXPECT_TRUE(scene.gun->listDotActive.empty());
        if (c.fires) {
            // A pull-back aim shoots the other way: up into the board.
            EXPECT_EQ(scene.bullet->state, BulletState::Move);
            // A shot still flying would spoil the next case, so wait until the launcher is
            // reloaded, then step 0.6 s to get past the half second between shots.
            ASSERT_GE(scene.RunUntilReady(), 0);
            scene.StepSeconds(0.6f);
        }
    }
}

TEST_F(GunControllerTest, APressInTheTopStripNeverAims) {
    // Screen pixels, not world units: on the default 1280 pixel height the press is at y = 1130
    // and the drag ends at 1150, so the whole gesture stays near the top edge.
    const float y = static_cast<float>(engine::Screen::height()) - 150.0f;
    scene.finger.Press({360.0f, y}).MoveTo({300.0f, y + 20.0f}, 5).Wait(2);
    scene.RunScript();
    EXPECT_EQ(scene.gun->firstState, FirstTouchState::None);
    EXPECT_TRUE(scene.gun->listDotActive.empty());
    scene.finger.Release();
    scene.RunScript(1);
    EXPECT_EQ(scene.bullet->state, BulletState::Stop);
    EXPECT_EQ(scene.ShotsLeft(), 20);
}

TEST_F(GunControllerTest, NoShotWithinHalfASecondOfTheLast) {
    // SetUp has already waited out the gate, so it is closed again by hand, as if a shot had been
    // fired in this very frame.
    scene.gun->lastShootTime = engine::Time::time();
    const Vector2 up = ShooterScene::kGunPosition + Vector2{0.0f, 6.0f};
    scene.finger.Press(scene.Screen(up)).Wait(3).Release();
    scene.RunScript(1);
    EXPECT_EQ(scene.ShotsLeft(), 20) << "the gate holds the first 0.5 s";
    EXPECT_EQ(scene.bullet->state, BulletState::Stop);
    // These 30 frames come on top of those the refused press took, so more than 0.5 s have passed
    // since lastShootTime when the second press is released.
    scene.StepSeconds(0.5f);
    scene.finger.Press(scene.Screen(up)).Wait(3).Release();
    scene.RunScript(1);
    EXPECT_EQ(scene.ShotsLeft(), 19);
    EXPECT_EQ(scene.bullet->state, BulletState::Move);
}

TEST_F(GunControllerTest, ATapBelowTheLauncherSwapsUnlessRefused) {
    struct Case {
        const char* name;
        // Changes one condition just before the tap; everything else is the same in each case, so
        // a refusal can only come from that change.
        std::function<void(ShooterScene&)> setUp;
        bool swaps;
    } cases[] = {
        {"plain", [](ShooterScene&) {}, true},
        {"one shot left", [](ShooterScene&) { GameDefine::NUMBER_SHOTS = 1; }, false},
        {"booster loaded", [](ShooterScene& s) { s.bullet->type = BulletType::Rainbow; }, false},
        {"booster on its way", [](ShooterScene& s) { s.gun->isSwitchingBooster = true; }, false},
    };
    // World point (3.0, -3.8): to the left of the gun and 1.2 units lower.
    const Vector2 below = ShooterScene::kGunPosition + Vector2{-2.5f, -1.2f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undo what the previous case left behind: its shot count, booster type, switching flag
        // and perhaps swapped colours. Red in the launcher and blue in the preview make a swap
        // visible.
        GameDefine::NUMBER_SHOTS = 20;
        scene.bullet->type = BulletType::Normal;
        scene.gun->isSwitchingBooster = false;
        scene.bullet->bulletData = scene.catalogue.GetBubbleData(hexpop::BubbleKey{hexpop::BubbleType::Normal, BubbleColor::Red});
        scene.preload->bulletData = scene.catalogue.GetBubbleData(hexpop::BubbleKey{hexpop::BubbleType::Normal, BubbleColor::Blue});
        // Must come after the resets above, which would otherwise wipe out the condition under
        // test.
        c.setUp(scene);
        scene.finger.Tap(scene.Screen(below));
        scene.RunScript(1);
        EXPECT_EQ(scene.gun->switchingBubble, c.swaps);
        // A second tap while the swap runs changes nothing.
        scene.finger.Tap(scene.Screen(below));
        scene.RunScript(1);
        // Gives the swap 24 frames to finish. Had the second tap started another swap, the flag
        // could still be set or the colours be back where they began.
        scene.StepSeconds(0.4f);
        EXPECT_FALSE(scene.gun->switchingBubble);
        EXPECT_EQ(scene.bullet->bulletData.color, c.swaps ? BubbleColor::Blue : BubbleColor::Red);
        EXPECT_EQ(scene.preload->bulletData.color, c.swaps ? BubbleColor::Red : BubbleColor::Blue);
        EXPECT_EQ(scene.bullet->state, BulletState::Stop);
        EXPECT_EQ(scene.ShotsLeft(), GameDefine::NUMBER_SHOTS) << "a swap costs no move";
        // The two bubbles are back at their rest places.
        EXPECT_NEAR(scene.bullet->transform().localPosition().x, scene.gun->bulletLocalPos.x, 1e-5f);
        EXPECT_NEAR(scene.bullet->transform().localPosition().y, scene.gun->bulletLocalPos.y, 1e-5f);
        EXPECT_NEAR(scene.preload->transform().localPosition().x, scene.gun->preloadLocalPos.x, 1e-5f);
    }
}

// Holds an aim towards `target` for `frames` frames and checks every frame that each dot
// lies on the drawn line: the first two segments for a normal bubble.
void HoldAndCheckDots(ShooterScene& scene, Vector2 target, int frames, bool fullLine, float* farthest,
                      float* lineLength) {
    // Results go out through pointers because gtest's fatal ASSERT macros can be used only in
    // functions returning void.
    const Vector2 gun = ShooterScene::kGunPosition;
    // The press lies 3 units from the gun on the way to the target, so the drag runs along the aim
    // line and the direction stays the same.
    scene.finger.Press(scene.Screen(gun + (target - gun).Normalized() * 3.0f)).MoveTo(scene.Screen(target), 4);
    scene.RunScript();
    *farthest = 0.0f;
    std::vector<Vector2> line;
    for (int f = 0; f < frames; ++f) {
        scene.Step(1);
        // Built anew after each frame, so the dots are measured against the path the gun holds at
        // that moment.
        hexpop::DotLine::Polyline(scene.gun->dotPath, fullLine, line);
        const float length = hexpop::DotLine::Length(line);
        *lineLength = length;
        for (const hexpop::Dot& d : scene.gun->listDotActive) {
            // A dot's distance is measured along the line from its start, so a value above the
            // length would put it past the end. The small margin is for float rounding.
            ASSERT_LE(d.distance, length + 1e-4f) << "frame " << f;
            Vector2 p = d.dot->localPosition().xy();
            if (p.x < -90.0f) continue;  // a new dot parked until the next frame
            Vector2 want = hexpop::DotLine::PointAt(line, d.distance);
            EXPECT_NEAR(p.x, want.x, 1e-3f);
            EXPECT_NEAR(p.y, want.y, 1e-3f);
            *farthest = std::max(*farthest, d.distance);
        }
    }
    // End the aim before letting go, so nothing is fired.
    scene.gun->ResetDirectLine();
    scene.finger.Release();
    scene.RunScript(1);
}

TEST_F(GunControllerTest, DotsNeverGoPastTheFirstBounce) {
    // A steep aim at the right wall: the path bounces more than once before the bubbles.
    const Vector2 target = ShooterScene::kGunPosition + Vector2{5.2f, 4.0f};
    float farthest = 0, length = 0;
    HoldAndCheckDots(scene, target, 240, false, &farthest, &length);
    // The path holds the launch point and then one point per bounce, so more than 2 means at least
    // two bounces. With fewer there would be no hidden part for the dots to stay out of.
    ASSERT_GT(scene.bullet->LastTrajectory().path.size(), 2u) << "the aim must bounce";
    // Dots are spaced out, so the foremost one may stop short of the end; one dotDistance plus 0.2
    // is allowed for that.
    EXPECT_GT(farthest, length - scene.gun->dotDistance - 0.2f) << "the dots reach the end of the drawn line";
}

TEST_F(GunControllerTest, BoosterDotsShowTheWholePath) {
    // The type is set before the aim starts, since it decides how much of the path the dots cover.
    scene.bullet->type = BulletType::Rainbow;
    const Vector2 target = ShooterScene::kGunPosition + Vector2{5.2f, 2.5f};
    float farthest = 0, length = 0;
    HoldAndCheckDots(scene, target, 300, true, &farthest, &length);
    std::vector<Vector2> normalLine;
    // The same path cut off as for a normal bubble. A booster's dots must have travelled further
    // than this shorter line is long.
    hexpop::DotLine::Polyline(scene.gun->dotPath, false, normalLine);
    EXPECT_GT(farthest, hexpop::DotLine::Length(normalLine)) << "past the segment after the first bounce";
}

TEST_F(GunControllerTest, WithoutABounceTheDotsCoverTheStraightSegment) {
    // Almost straight up: even at y = 15.6, the top of the camera's view, x has only grown to
    // about 6.2, well clear of the side wall.
    const Vector2 target = ShooterScene::kGunPosition + Vector2{0.3f, 8.0f};
    float farthest = 0, length = 0;
    HoldAndCheckDots(scene, target, 240, false, &farthest, &length);
    // Only the launch point is in the path, so there was no bounce.
    EXPECT_EQ(scene.bullet->LastTrajectory().path.size(), 1u);
    EXPECT_GT(farthest, length - scene.gun->dotDistance - 0.1f);
}

TEST_F(GunControllerTest, TheMarkerShowsOnlyUpToOneBounce) {
    const Vector2 gun = ShooterScene::kGunPosition;
    struct Case {
        Vector2 target;
        bool marker;
    } cases[] = {{gun + Vector2{0.3f, 8.0f}, true}, {gun + Vector2{5.2f, 7.0f}, true}, {gun + Vector2{5.2f, 1.6f}, false}};
    for (const Case& c : cases) {
        scene.finger.Press(scene.Screen(gun + (c.target - gun).Normalized() * 3.0f)).MoveTo(scene.Screen(c.target), 4).Wait(2);
        scene.RunScript();
        // The trajectory's path leaves out its end point, hence the + 1: a straight shot has 2
        // points, one bounce gives 3 and two bounces give 4.
        size_t points = scene.bullet->LastTrajectory().path.size() + 1;
        EXPECT_EQ(scene.bullet->IsTargetShown(), c.marker) << "path of " << points << " points";
        // Guards the case table itself: each target must really produce the number of bounces its
        // expected marker stands for.
        EXPECT_EQ(c.marker, points <= 3);
        scene.gun->ResetDirectLine();
        scene.finger.Release();
        scene.RunScript(1);
        EXPECT_FALSE(scene.bullet->IsTargetShown());
    }
}

TEST_F(GunControllerTest, AShotLandsOnTheBoardAndCostsAMove) {
    // Straight up from x = 5.5 the shot meets row 1 and sticks below it at (2, 5): a red
    // shot between greens matches nothing.
    ASSERT_EQ(scene.bullet->bulletData.color, BubbleColor::Red);
    const int bubblesBefore = scene.board->GetRemainBubbleCount();
    // AimAndShoot returns one frame after its script ends, with the shot already counted and the
    // marker gone, but before the bubble has landed.
    scene.AimAndShoot(ShooterScene::kGunPosition + Vector2{0.0f, 10.0f});
    EXPECT_EQ(scene.ShotsLeft(), 19);
    EXPECT_FALSE(scene.bullet->IsTargetShown());
    ASSERT_GE(scene.RunUntilReady(), 0);
    ASSERT_NE(scene.board->At(2, 5), nullptr);
    EXPECT_EQ(scene.board->At(2, 5)->bData.color, BubbleColor::Red);
    // Exactly one more bubble: the shot stayed and nothing popped.
    EXPECT_EQ(scene.board->GetRemainBubbleCount(), bubblesBefore + 1);
    // The preview came into the launcher; the scripted colours follow in order.
    EXPECT_EQ(scene.bullet->bulletData.color, BubbleColor::Yellow);
    EXPECT_EQ(scene.preload->bulletData.color, BubbleColor::Green);
    EXPECT_EQ(scene.bullet->state, BulletState::Stop);
    EXPECT_NEAR(scene.bullet->transform().localPosition().y, scene.gun->bulletLocalPos.y, 1e-5f);
}

TEST_F(GunControllerTest, ALandingShotMakesTheBubblesAroundItSwing) {
    scene.AimAndShoot(ShooterScene::kGunPosition + Vector2{0.0f, 10.0f});
    // Stops at the landing instead of waiting for the reload, because the swing has to be watched
    // from its beginning. The limit of 120 frames keeps a shot that never lands from hanging the
    // test.
    for (int f = 0; f < 120 && scene.bullet->state == BulletState::Move; ++f) scene.Step(1);
    ASSERT_NE(scene.board->At(2, 5), nullptr);
    hexpop::Bubble* above = scene.board->At(1, 5);
    hexpop::Bubble* farRow = scene.board->At(0, 0);
    ASSERT_NE(above, nullptr);
    float aboveSwing = 0.0f, farSwing = 0.0f;
    for (int f = 0; f < 30; ++f) {
        scene.Step(1);
        // Keeps the largest offset of the half second, as a swinging ball passes through its start
        // position again and a single reading could miss the movement.
        aboveSwing = std::max(aboveSwing, (above->ball->localPosition() - above->ballStartPos).xy().Length());
        farSwing = std::max(farSwing, (farRow->ball->localPosition() - farRow->ballStartPos).xy().Length());
    }
    EXPECT_GT(aboveSwing, 0.02f) << "the neighbour is pushed away from the shot";
    EXPECT_FLOAT_EQ(farSwing, 0.0f) << "the wave dies out before the far corner";
}

TEST_F(GunControllerTest, MoveCounterBlinksAtThreeLeft) {
    // Set one above the warning level, so the next UpdateMove(-1) brings the count from 4 to 3 and
    // starts the blink.
    GameDefine::NUMBER_SHOTS = 4;
    scene.gun->UpdateMove(-1);
    EXPECT_TRUE(scene.gun->effNumberRunning);
    EXPECT_EQ(scene.gun->txtNumberShoot->text(), "3");
    scene.StepSeconds(0.3f);
    // Going back up to 5 in the middle of the blink must stop it at once and restore the normal
    // colour.
    scene.gun->UpdateMove(+2);
    EXPECT_FALSE(scene.gun->effNumberRunning);
    EXPECT_EQ(scene.gun->txtNumberShoot->color(), scene.gun->colorTextNormal);
    EXPECT_EQ(scene.gun->txtNumberShoot->text(), "5");
    GameDefine::NUMBER_SHOTS = 4;
    scene.gun->UpdateMove(-1);
    // This time the blink is left to run to its end.
    scene.StepSeconds(1.2f);
    EXPECT_FALSE(scene.gun->effNumberRunning);
    EXPECT_EQ(scene.gun->txtNumberShoot->color(), scene.gun->colorTextWarning) << "the blink ends on the warning colour";
    // 3 - 5 would be -2; the counter stops at 0 instead.
    scene.gun->UpdateMove(-5);
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, 0) << "never below zero";
    // Negative numbers bring their own minus, positive ones get a plus, and zero has no sign.
    EXPECT_EQ(hexpop::GunController::NumberText(-3), "-3");
    EXPECT_EQ(hexpop::GunController::NumberText(5), "+5");
    EXPECT_EQ(hexpop::GunController::NumberText(0), "0");
}

}  // namespace
}  // namespace shootertest

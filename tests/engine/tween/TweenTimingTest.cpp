/*
 * Steps tweens by whole 1/60 s frames and checks which frame they start and finish on and which
 * values they pass through. Durations are chosen to fall on frames: 0.05 s is 3, 0.1 s is 6 and
 * 0.2 s is 12. Values on the way are compared with a tolerance, while landings are mostly compared
 * exactly, since a tween must store its end value and not a rounded sum. Tests that look at a
 * midpoint set a linear ease where the default curve would shift it.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/engine/tween/TweenTestSupport.h"

using engine::Ease;
using engine::LoopType;
using engine::Object;
using engine::Time;
using engine::Tweens;
using engine::Vector3;
using tweentest::Frames;

namespace {

// t is bound through mover, so the two must keep this order.
struct TweenTimingTest : tweentest::TweenTest {
    Object* mover = Make();
    engine::Transform& t = mover->transform();
};

// Making the tween does not move anything; the first frame after it covers 1/6 of the way. The
// fractional end values would expose a landing computed as start plus difference with rounding.
TEST_F(TweenTimingTest, FirstAdvancedTheFrameAfterItWasMadeAndLandsExactlyOnItsEnd) {
    const Vector3 end{1.3f, -2.7f, 0.5f};
    int completed = 0;
    auto tween = Tweens::LocalMove(t, end, 0.1f)->SetEase(Ease::Linear)->OnComplete([&] { ++completed; });
    EXPECT_EQ(t.localPosition(), Vector3{});
    Frames(1);
    EXPECT_NEAR(t.localPosition().x, 1.3f / 6, 1e-5f);
    Frames(4);
    EXPECT_NE(t.localPosition(), end);
    EXPECT_TRUE(tween->IsActive());
    Frames(1);  // six frames of 1/60 s make 0.1 s
    EXPECT_EQ(t.localPosition(), end);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween->IsActive());
    // Further frames must neither repeat OnComplete nor leave the finished tween in the manager's
    // count.
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::TweenManager::Count(), 0u);
}

// Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween would be at 0.5.
TEST_F(TweenTimingTest, WithoutAnEaseTheTweenFollowsOutQuad) {
    Tweens::LocalMoveX(t, 1, 0.2f);  // 12 frames
    Frames(6);
    EXPECT_NEAR(t.localPosition().x, 0.75f, 1e-5f);
}

// The 0.05 s delay runs out on frame 3. That frame fires OnStart and reads the start value but has
// no time left over, so x is still 0.4. Three frames later it is 0.4 + 0.6 / 2 = 0.7.
TEST_F(TweenTimingTest, DelayWaitsBeforeReadingTheStartValue) {
    std::vector<int> startFrames;
    Tweens::LocalMoveX(t, 1, 0.1f)
        ->SetDelay(0.05f)
        ->SetEase(Ease::Linear)
        ->OnStart([&] { startFrames.push_back(Time::frameCount()); });
    const int begin = Time::frameCount();
    Frames(2);
    t.SetLocalPosition({0.4f, 0, 0});  // moved during the delay: the tween starts from here
    Frames(1);
    ASSERT_EQ(startFrames.size(), 1u);
    EXPECT_EQ(startFrames[0] - begin, 3);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.4f);
    Frames(3);
    EXPECT_NEAR(t.localPosition().x, 0.7f, 1e-5f);
    Frames(3);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(TweenTimingTest, LoopsRestartYoyoAndIncrementalPassThroughTheRightPositions) {
    struct Case {
        LoopType type;
        int loops;
        // The last sample of each row is taken three frames after the final loop, to show that the
        // tween stays where it landed.
        std::vector<float> everyThreeFrames;  // x after 3, 6, 9, ... frames of a 0.1 s loop from 0 to 1
        int stepCompletes;
    };
    const Case cases[] = {
        {LoopType::Yoyo, 2, {0.5f, 1, 0.5f, 0, 0}, 2},
        {LoopType::Yoyo, 3, {0.5f, 1, 0.5f, 0, 0.5f, 1, 1}, 3},
        {LoopType::Restart, 2, {0.5f, 0, 0.5f, 1, 1}, 2},  // frame 6 is the start of loop 2
        {LoopType::Incremental, 3, {0.5f, 1, 1.5f, 2, 2.5f, 3, 3}, 3},
    };
    for (const Case& c : cases) {
        engine::TweenManager::Clear();
        // The start is read from the transform, so the place where the previous case landed has to
        // be wiped first.
        t.SetLocalPosition({});
        int steps = 0;
        int completes = 0;
        Tweens::LocalMoveX(t, 1, 0.1f)
            ->SetEase(Ease::Linear)
            ->SetLoops(c.loops, c.type)
            ->OnStepComplete([&] { ++steps; })
            ->OnComplete([&] { ++completes; });
        for (size_t i = 0; i < c.everyThreeFrames.size(); ++i) {
            Frames(3);
            EXPECT_NEAR(t.localPosition().x, c.everyThreeFrames[i], 1e-5f)
                << "loop type " << static_cast<int>(c.type) << " x" << c.loops << " after " << 3 * (i + 1);
        }
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_EQ(completes, 1);
    }
}

// 183 frames are 30 whole loops of six and three frames more. The tolerance is wider than
// elsewhere because rounding adds up over that many frames.
TEST_F(TweenTimingTest, InfiniteYoyoKeepsGoingUntilKilled) {
    auto tween = Tweens::LocalMoveX(t, 1, 0.1f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
    Frames(60 * 3 + 3);  // 30 loops and a half
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(tween->CompletedLoops(), 30);
    tween->Kill();
    // Two more frames would carry a live tween well away from the middle.
    Frames(2);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
}

// The offsets add to what the transform holds: 10 + 500 gives 510 degrees without wrapping, and
// the y scale becomes 1 + 0.5, with x and z untouched.
TEST_F(TweenTimingTest, RelativeEndIsAnOffsetFromTheStart) {
    t.SetLocalPosition({3, 3, 1});
    t.SetLocalRotation(10);
    Tweens::LocalMove(t, {1, 2, 0}, 0.1f)->SetRelative();
    Tweens::RotateBy(t, 500, 0.1f);
    Tweens::ScaleY(t, 0.5f, 0.1f)->SetRelative();
    Frames(6);
    EXPECT_EQ(t.localPosition(), (Vector3{4, 5, 1}));
    EXPECT_FLOAT_EQ(t.localRotation(), 510);
    EXPECT_EQ(t.localScale(), (Vector3{1, 1.5f, 1}));
}

// From 350 to 10 the short way is 20 degrees forward, so the midpoint is 360 or 0; remainder
// accepts either. Beyond360 takes the numbers as they are, 340 degrees backwards, and passes 180.
// Both must end on 10 itself, not on an equal angle such as 370.
TEST_F(TweenTimingTest, RotateTakesTheShortestWayUnlessToldOtherwise) {
    Object* other = Make("other");
    t.SetLocalRotation(350);
    other->transform().SetLocalRotation(350);
    Tweens::LocalRotate(t, 10, 0.1f)->SetEase(Ease::Linear);
    Tweens::LocalRotate(other->transform(), 10, 0.1f, engine::RotateMode::Beyond360)->SetEase(Ease::Linear);
    Frames(3);
    EXPECT_NEAR(std::remainder(t.localRotation(), 360.0f), 0, 1e-3f);  // through 0, 20 degrees in all
    EXPECT_NEAR(other->transform().localRotation(), 180, 1e-3f);
    Frames(3);
    EXPECT_EQ(t.localRotation(), 10);
    EXPECT_EQ(other->transform().localRotation(), 10);
}

TEST_F(TweenTimingTest, TimeScaleIsHonouredUnlessTheTweenOrDelayedCallIgnoresIt) {
    struct Case {
        const char* what;
        float scale;
        bool tweenIgnores;  // for tweens; delayed calls get it as their ignoreTimeScale argument
        bool delayedCall;
        int frames;
    };
    const Case cases[] = {
        {"tween at half speed", 0.5f, false, false, 12},
        {"tween on real time", 0.5f, true, false, 6},
        {"tween while paused by time scale 0", 0, true, false, 6},
        {"delayed call, default real time, paused game", 0, true, true, 6},
        {"delayed call on game time", 0.5f, false, true, 12},
    };
    for (const Case& c : cases) {
        engine::TweenManager::Clear();
        Time::SetTimeScale(c.scale);
        // Stays at -1 if the callback never runs, so a tween that hangs fails the comparison.
        int doneFrame = -1;
        const int begin = Time::frameCount();
        auto done = [&] { doneFrame = Time::frameCount() - begin; };
        if (c.delayedCall) {
            // The flag is left out here on purpose, so that the default argument of DelayedCall is
            // what gets tested.
            if (c.tweenIgnores)
                Tweens::DelayedCall(*mover, 0.1f, done);
            else
                Tweens::DelayedCall(*mover, 0.1f, done, false);
        } else {
            // x is not reset between cases, so a later move may run from 1 to 1; only the
            // finishing frame matters.
            Tweens::LocalMoveX(t, 1, 0.1f)->SetUpdate(c.tweenIgnores)->OnComplete(done);
        }
        Frames(30);
        EXPECT_EQ(doneFrame, c.frames) << c.what;
    }
    // The time scale is global and would slow whatever runs next.
    Time::SetTimeScale(1);
}

// With SetSpeedBased the 10 is a speed instead of a duration. The distance is 5, from the 3-4-5
// triangle, so the move takes 0.5 s or 30 frames.
TEST_F(TweenTimingTest, SpeedBasedDurationIsDistanceOverSpeed) {
    auto tween = Tweens::LocalMove(t, {3, 4, 0}, 10)->SetSpeedBased()->SetEase(Ease::Linear);  // 5 units at 10/s
    Frames(15);
    EXPECT_NEAR(t.localPosition().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(tween->Duration(), 0.5f);
    Frames(15);
    EXPECT_EQ(t.localPosition(), (Vector3{3, 4, 0}));
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTimingTest, PausedTweenHoldsItsValueAndPlayCarriesOn) {
    auto tween = Tweens::LocalMoveX(t, 1, 0.1f)->SetEase(Ease::Linear);
    Frames(3);
    tween->Pause();
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_TRUE(tween->IsActive());
    // Ten frames exceed the three still to run, so a pause that let time pass would show as x = 1
    // or as a jump after Play.
    Frames(10);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-5f);
    tween->Play();
    Frames(3);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(TweenTimingTest, RoutineThenDelayedCallThenLateUpdateWithinAFrame) {
    struct Host : engine::Component {
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("LateUpdate"); }
        engine::Routine Wait() {
            co_await engine::WaitSeconds(0.1f);
            log->push_back("routine");
        }
    };
    std::vector<std::string> log;
    Host* host = mover->AddComponent<Host>();
    // LateUpdate writes through this pointer, so it must be set before the first frame.
    host->log = &log;
    Frames(1);
    // The delayed call is made before the coroutine starts, yet the routine must log first: the
    // order comes from the stages of a frame, not from creation.
    Tweens::DelayedCall(*host, 0.1f, [&] { log.push_back("delayed"); });
    host->StartCoroutine(host->Wait());
    log.clear();
    Frames(5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "delayed"), 0);
    // Both waits end on the sixth frame; clearing here leaves just that frame's entries to
    // compare.
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"routine", "delayed", "LateUpdate"}));
}

// At frame 3 a quarter of the 6 units is covered, 1.5, and the first jump is at its full height of
// 2.
TEST_F(TweenTimingTest, JumpHopsAboveTheLineAndLandsOnTheEnd) {
    Tweens::Jump(t, {6, 0, 0}, 2, 2, 0.2f)->SetEase(Ease::Linear);  // 12 frames, a jump each 6
    Frames(3);
    EXPECT_NEAR(t.position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(t.position().y, 2, 1e-4f);  // top of the first jump
    Frames(3);
    EXPECT_NEAR(t.position().y, 0, 1e-4f);  // touches down between the jumps
    Frames(6);
    EXPECT_EQ(t.position(), (Vector3{6, 0, 0}));
}

// In the second round the 3-frame tweens finish while the 6-frame ones go on writing to the same
// scale and position. The finished axes must keep their values, and z keeps the 2 from the uniform
// scale.
TEST_F(TweenTimingTest, ScaleAndSingleAxisTweensLeaveTheOtherAxesFree) {
    Tweens::Scale(t, 2, 0.1f);
    Frames(6);
    EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
    Tweens::ScaleX(t, 0.5f, 0.1f);
    Tweens::ScaleY(t, 3, 0.05f);
    Tweens::MoveY(t, -2, 0.1f);
    Tweens::MoveX(t, 4, 0.05f);
    Frames(6);
    EXPECT_EQ(t.localScale(), (Vector3{0.5f, 3, 2}));
    EXPECT_EQ(t.position(), (Vector3{4, -2, 0}));
}

// The world end is converted through the parent: 10 + 2 * x = 4 gives a local x of -3.
TEST_F(TweenTimingTest, WorldMoveOfAChildLandsOnTheWorldPoint) {
    Object* parent = Make("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    t.SetParent(&parent->transform(), false);
    Tweens::Move(t, {4, 6, 0}, 0.1f);
    Frames(6);
    EXPECT_NEAR(t.position().x, 4, 1e-5f);
    EXPECT_NEAR(t.position().y, 6, 1e-5f);
    EXPECT_NEAR(t.localPosition().x, -3, 1e-5f);
}

// To asks the getter for its start, 4, so halfway to 10 it is at 7. Value calls its setter once a
// frame and not when it is made, hence exactly three entries.
TEST_F(TweenTimingTest, ValueTweensFromGetterOrFixedStart) {
    engine::Lifetime owner;
    float value = 4;
    std::vector<float> seen;
    Tweens::To(owner, [&] { return value; }, [&](float v) { value = v; }, 10, 0.1f)->SetEase(Ease::Linear);
    Tweens::Value(owner, Vector3{0, 0, 0}, Vector3{0, 6, 0}, 0.05f, [&](Vector3 v) { seen.push_back(v.y); })
        ->SetEase(Ease::Linear);
    Frames(3);
    EXPECT_NEAR(value, 7, 1e-5f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 2, 1e-5f);
    EXPECT_NEAR(seen[1], 4, 1e-5f);
    EXPECT_EQ(seen[2], 6);
    Frames(3);
    EXPECT_EQ(value, 10);
}

}  // namespace

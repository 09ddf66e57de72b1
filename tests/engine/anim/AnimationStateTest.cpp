/*
 * Checks how animations are timed, queued, completed and turned into poses, without objects or
 * rendering. SetAnimation replaces what a track plays, AddAnimation queues behind it, Update moves
 * time on and fires the completion listeners, and Apply writes the pose for the current time.
 * Listeners may sit on one entry or on the whole state. Most timing checks look just before and
 * just after the expected moment, since time moves in frame-sized steps.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "helpers/LogCapture.h"
#include "tests/engine/anim/AnimTestSupport.h"

using engine::AnimationState;
using engine::PartPose;
using engine::TrackEntry;

namespace {

struct AnimationStateTest : ::testing::Test {
    AnimationState state{animtest::Arm()};
    // Advances in frame-sized steps, as the game does.
    void Run(float seconds, float step = 1.0f / 60.0f) {
        // The small allowance keeps rounding in the running sum from adding a step: 2 seconds
        // should be 120 steps, not 121. A length that is no whole number of steps is rounded up.
        for (float t = 0; t < seconds - 1e-4f; t += step) state.Update(step);
    }
};

TEST_F(AnimationStateTest, DurationsByName) {
    struct Case {
        const char* name;
        float duration;
    };
    for (const Case& c : {Case{"wave", 1.0f}, Case{"swing", 1.0f}, Case{"fade", 0.5f}, Case{"blink", 0.25f}}) {
        const auto* a = state.data().FindAnimation(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_FLOAT_EQ(a->duration, c.duration) << c.name;  // "fade" lasts until its last key
        EXPECT_FLOAT_EQ(state.SetAnimation(0, c.name, false)->duration(), c.duration) << c.name;
    }
    EXPECT_EQ(state.data().FindAnimation("nope"), nullptr);
}

TEST_F(AnimationStateTest, CompletionFiresOnceForOnePlayAndAtEveryPassOfALoop) {
    int once = 0, looped = 0, global = 0;
    state.SetAnimation(0, "blink", false)->OnComplete([&](TrackEntry&) { ++once; });
    state.OnComplete([&](TrackEntry&) { ++global; });
    // Two seconds cover eight lengths of blink, yet a single play completes once and then stays
    // complete.
    Run(2.0f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(global, 1);
    EXPECT_TRUE(state.GetCurrent(0)->isComplete());

    auto loop = state.SetAnimation(0, "blink", true);
    loop->OnComplete([&](TrackEntry& e) {
        ++looped;
        EXPECT_EQ(&e, loop.get());
    });
    Run(0.9f);  // 3.6 passes of 0.25 s
    EXPECT_EQ(looped, 3);
    // The listener on the state outlives the entry it first heard: one completion from the single
    // play plus three from the loop.
    EXPECT_EQ(global, 4);
}

TEST_F(AnimationStateTest, QueuedAnimationStartsWhenThePreviousCompletes) {
    state.SetAnimation(0, "wave", false);
    auto next = state.AddAnimation(0, "blink", true, 0);
    // After 0.9 s the wave still has 0.1 s to go. The next 0.2 s pass its end, which leaves about
    // 0.1 s for the queued entry.
    Run(0.9f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "wave");
    Run(0.2f);
    EXPECT_EQ(state.GetCurrent(0), next);
    EXPECT_NEAR(next->trackTime(), 0.1f, 0.02f);  // the time beyond the end carried over
}

TEST_F(AnimationStateTest, QueueDelays) {
    struct Case {
        const char* what;
        bool firstLoops;
        float delay;
        float startsAt;
    };
    const Case cases[] = {
        {"positive: after the previous starts", false, 0.4f, 0.4f},
        {"negative: before the previous ends", false, -0.25f, 0.75f},
        {"after a loop: at the end of its pass", true, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Setting the track anew drops what the previous case left there and restarts the clock,
        // so startsAt counts from here.
        state.SetAnimation(0, "wave", c.firstLoops);
        auto next = state.AddAnimation(0, "swing", false, c.delay);
        // The two runs stop 0.05 s either side of the start. With a delay of -0.25 on the
        // one-second wave that is 0.70 and 0.80 s, around 1 - 0.25 = 0.75.
        Run(c.startsAt - 0.05f);
        EXPECT_NE(state.GetCurrent(0), next) << c.what;
        Run(0.1f);
        EXPECT_EQ(state.GetCurrent(0), next) << c.what;
    }
    // On an empty track a delay holds the start back.
    state.ClearTracks();
    // With nothing ahead of it the entry becomes current at once, but its time starts at -0.5:
    // about -0.1 after 0.4 s and +0.1 after 0.6 s.
    auto waiting = state.AddAnimation(1, "blink", false, 0.5f);
    Run(0.4f);
    EXPECT_LT(waiting->trackTime(), 0.0f);
    Run(0.2f);
    EXPECT_GT(waiting->trackTime(), 0.0f);
}

TEST_F(AnimationStateTest, TimeScalesOfEntryAndState) {
    struct Case {
        float entryScale, stateScale, completesAfter;
    };
    // The scales multiply, so the one-second wave takes 1 / (entry x state) seconds: 1 / (2 x 1) =
    // 0.5, 1 / (1 x 0.5) = 2 and 1 / (2 x 2) = 0.25.
    for (const Case& c : {Case{2, 1, 0.5f}, Case{1, 0.5f, 2.0f}, Case{2, 2, 0.25f}}) {
        int done = 0;
        state.SetTimeScale(c.stateScale);
        auto e = state.SetAnimation(0, "wave", false);
        e->SetTimeScale(c.entryScale);
        e->OnComplete([&](TrackEntry&) { ++done; });
        Run(c.completesAfter - 0.05f);
        EXPECT_EQ(done, 0) << c.entryScale << " x " << c.stateScale;
        Run(0.1f);
        EXPECT_EQ(done, 1) << c.entryScale << " x " << c.stateScale;
    }
}

TEST_F(AnimationStateTest, ListenerMayStartTheNextAnimation) {
    std::vector<std::string> played;
    state.OnComplete([&](TrackEntry& e) {
        played.push_back(e.animationName());
        // The track is replaced while its own completion is being reported, so the state must cope
        // with a change in the middle of Update. Blink and wave end at about 0.25 and 1.25 s, both
        // within the 1.5 s run.
        if (e.animationName() == "blink") state.SetAnimation(0, "wave", false);
    });
    state.SetAnimation(0, "blink", false);
    Run(1.5f);
    EXPECT_EQ(played, (std::vector<std::string>{"blink", "wave"}));
}

TEST_F(AnimationStateTest, ClearedTracksCompleteNothing) {
    int done = 0;
    state.OnComplete([&](TrackEntry&) { ++done; });
    state.SetAnimation(0, "blink", true);
    state.AddAnimation(0, "wave", false, 0);
    state.ClearTracks();
    Run(2.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, ListenerWithAnOwnerStopsWithIt) {
    auto owner = std::make_unique<engine::Lifetime>();
    int calls = 0;
    // The second argument ties the listener to the owner's life. After the owner goes, the loop
    // passes its end four more times in the next second without a call.
    state.SetAnimation(0, "blink", true)->OnComplete([&](TrackEntry&) { ++calls; }, owner.get());
    Run(0.3f);
    EXPECT_EQ(calls, 1);
    owner.reset();
    Run(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationStateTest, UnknownAnimationLogsOnceAndCompletesAtOnce) {
    test::LogCapture logged;
    int done = 0;
    // An unknown name still gives an entry, of length zero, so callers can attach listeners
    // without a null check and code waiting for completion is released at the next update.
    auto e = state.SetAnimation(0, "fly", false);
    ASSERT_NE(e, nullptr);
    e->OnComplete([&](TrackEntry&) { ++done; });
    EXPECT_EQ(e->duration(), 0.0f);
    state.Update(1.0f / 60);
    EXPECT_EQ(done, 1);
    // The same unknown name is played again, and the log must still hold just one error.
    state.SetAnimation(0, "fly", true);
    state.Update(1.0f / 60);
    ASSERT_EQ(logged.errors.size(), 1u);
    EXPECT_NE(logged.errors[0].find("fly"), std::string::npos);
    // Tracks out of range are refused, not crashed on.
    EXPECT_NE(state.SetAnimation(99, "wave", false), nullptr);
    EXPECT_EQ(state.GetCurrent(99), nullptr);
}

TEST_F(AnimationStateTest, PoseFollowsTheKeysWithTheirCurves) {
    std::vector<PartPose> pose;
    state.SetAnimation(0, "wave", false);
    // Keyed positions are added to the rest position, and the hand's keys run from 0 to 2 in one
    // second, so a quarter of a second adds 0.5.
    state.Update(0.25f);
    state.Apply(pose);
    ASSERT_EQ(pose.size(), 3u);
    EXPECT_NEAR(pose[2].position.x, 1.0f + 0.5f, 1e-5f);  // rest 1 plus a quarter of 2
    EXPECT_EQ(pose[1].rotation, 0.0f);                    // not keyed: at rest

    state.SetAnimation(0, "swing", false);
    state.Update(0.25f);
    state.Apply(pose);
    // The smooth curve is 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, or about 14
    // of the 90 degrees.
    EXPECT_NEAR(pose[1].rotation, 90.0f * 0.15625f, 1e-3f);  // smooth step at a quarter
    EXPECT_EQ(pose[2].position.x, 1.0f);                     // the wave no longer plays

    state.SetAnimation(0, "fade", false);
    // At 0.2 s the alpha is 0.2 / 0.5 = 40% of the way from 1 to 0.5, which is 0.8. The second
    // scale key, at 0.25 s, is not reached yet.
    state.Update(0.2f);
    state.Apply(pose);
    EXPECT_EQ(pose[2].scale.x, 1.0f);  // stepped: holds until the next key
    EXPECT_NEAR(pose[2].alpha, 0.8f, 1e-5f);
    state.Update(10.0f);
    state.Apply(pose);
    EXPECT_EQ(pose[2].scale.y, 3.0f);  // a finished animation holds its last frame
    EXPECT_NEAR(pose[2].alpha, 0.5f, 1e-5f);
}

TEST_F(AnimationStateTest, HigherTrackOverridesWhatItKeys) {
    std::vector<PartPose> pose;
    state.SetAnimation(0, "wave", true);
    state.SetAnimation(1, "swing", true);
    // Half a second is the middle of both animations: the hand is at 1 + 1 = 2 and the smooth
    // curve also gives exactly half, 45 degrees. They key different parts, so both show in one
    // pose.
    state.Update(0.5f);
    state.Apply(pose);
    EXPECT_NEAR(pose[2].position.x, 2.0f, 1e-5f);  // from track 0
    EXPECT_NEAR(pose[1].rotation, 45.0f, 1e-3f);   // from track 1
}

}  // namespace

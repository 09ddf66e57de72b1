/*
 * Drives tweens for a set number of 1/60 s frames and then ends them from outside: by handle, by
 * target, by destroying their owner, by unloading a scene or from inside a callback. What happened
 * is read back from positions, from TweenManager::Count and from the order of the entries that
 * Note callbacks add to the fixture's log. The tween manager is shared by the whole process, so
 * the base fixture clears it before and after each test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/CallbackTween.h"
#include "helpers/LogCapture.h"
#include "tests/engine/tween/TweenTestSupport.h"

using engine::Ease;
using engine::Object;
using engine::Scene;
using engine::SceneManager;
using engine::TweenManager;
using engine::TweenPtr;
using engine::Tweens;
using engine::Vector3;
using tweentest::Faded;
using tweentest::Frames;

namespace {

// The base constructor runs first, so the runtime is reset and the manager installed before Make
// creates the object. mover must stay declared above t, which is bound through it.
struct TweenControlTest : tweentest::TweenTest {
    Object* mover = Make();
    engine::Transform& t = mover->transform();
    std::vector<std::string> log;
    // The callback copies the text but reaches the log through the fixture pointer, so it must not
    // run after the fixture is gone.
    engine::Tween::Callback Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

// A 0.1 s tween takes six frames, so three linear frames leave x at 0.5. A plain Kill keeps that
// value and skips OnComplete; Kill(true) lands exactly on 1. Although three loops were asked for,
// the jump reports one step, not one per loop left.
TEST_F(TweenControlTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    Object* other = Make("other");
    auto plain = Tweens::LocalMoveX(t, 1, 0.1f)->SetEase(Ease::Linear)->OnComplete(Note("plain done"));
    auto completed =
        Tweens::LocalMoveX(other->transform(), 1, 0.1f)->SetLoops(3)->OnStepComplete(Note("step"))->OnComplete(
            Note("completed done"));
    Frames(3);
    plain->Kill();
    completed->Kill(true);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-5f);
    EXPECT_EQ(other->transform().localPosition().x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "completed done"}));
    EXPECT_FALSE(plain->IsActive());
    EXPECT_FALSE(completed->IsActive());
    // Ten frames are more than the three that were left, so a tween still running would reach 1
    // here.
    Frames(10);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-5f);
    EXPECT_EQ(log.size(), 2u);
    plain->Kill(true);  // already dead: nothing happens
    EXPECT_EQ(log.size(), 2u);
}

// No frame has run, so Complete has to skip the 1 s delay and read the start value itself. The
// relative end is then 2 + 1 = 3, and OnStart still comes before OnComplete.
TEST_F(TweenControlTest, CompleteBeforeTheFirstFrameStillReadsTheStartAndLands) {
    t.SetLocalPosition({2, 0, 0});
    auto tween = Tweens::LocalMoveX(t, 1, 0.5f)->SetRelative()->SetDelay(1)->OnStart(Note("start"))->OnComplete(
        Note("done"));
    tween->Complete();
    EXPECT_EQ(t.localPosition().x, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "done"}));
}

// An endless tween has no last loop to jump to, so the end of the loop in progress counts. Nine
// frames are one and a half loops; loop 2 of a yoyo runs from 1 back to 0, hence the landing on 0.
TEST_F(TweenControlTest, CompleteOfAnEndlessLoopEndsTheCurrentLoop) {
    auto tween = Tweens::LocalMoveX(t, 1, 0.1f)->SetEase(Ease::Linear)->SetLoops(-1, engine::LoopType::Yoyo);
    Frames(9);  // half way back in loop 2
    tween->Complete();
    EXPECT_EQ(t.localPosition().x, 0.0f);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenControlTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Object* other = Make("other");
    auto* faded = other->AddComponent<Faded>();
    int otherUpdates = 0;
    Tweens::LocalMoveX(t, 1, 1);
    Tweens::ScaleY(t, 2, 1)->OnComplete(Note("scale done"));
    Tweens::LocalMoveX(other->transform(), 1, 1)->OnUpdate([&] { ++otherUpdates; });
    Tweens::Fade(*faded, 0, 1)->OnComplete(Note("fade done"));
    float level = 0;
    // SetTarget gives this tween the address of level as its key, so it can be killed apart from
    // other tweens.
    Tweens::Value(*other, 0, 1, 1, [&](float v) { level = v; })->SetTarget(&level);
    Frames(1);
    EXPECT_EQ(TweenManager::Kill(&level), 1);
    // The move and the scale share this transform as target, so both go; the move on the other
    // object's transform is left.
    EXPECT_EQ(TweenManager::Kill(&t), 2);
    // A fade is found through the component or through its alpha interface alike.
    EXPECT_EQ(TweenManager::Kill(static_cast<engine::AlphaTarget*>(faded), true), 1);
    // The same fade looked up through the component pointer: the kill above already ended it, so
    // nothing is counted.
    EXPECT_EQ(TweenManager::Kill(faded), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"fade done"}));
    EXPECT_EQ(faded->alpha, 0);
    EXPECT_EQ(TweenManager::Count(), 1u);
    Frames(2);
    // One update came before the kills and two after, which shows the surviving tween missed no
    // frame.
    EXPECT_EQ(otherUpdates, 3);
}

// Four tweens with two kinds of owner: the fade and the move belong to mover, the delayed call and
// the value tween to a component on keeper. They last 6 or 12 frames, so none has finished when
// the owners are destroyed after frame 2.
TEST_F(TweenControlTest, NoCallbackOnceTheOwnerIsDestroyed) {
    auto* faded = mover->AddComponent<Faded>();
    Object* keeper = Make("keeper");
    auto* owner = keeper->AddComponent<Faded>();
    Tweens::Fade(*faded, 0, 0.2f)->OnUpdate(Note("fade update"))->OnComplete(Note("fade done"));
    Tweens::LocalMoveX(t, 1, 0.2f)->OnUpdate(Note("move update"))->OnComplete(Note("move done"));
    Tweens::DelayedCall(*owner, 0.1f, Note("delayed"));
    Tweens::Value(*owner, 0, 1, 0.2f, [this](float) { log.push_back("value"); });
    Frames(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fade update"), 2);
    Object::Destroy(owner);  // a component dies at once
    Object::Destroy(mover);  // an object at the end of the frame
    // Entries from the first two frames are dropped, so what follows shows only calls made after
    // the two Destroy calls.
    log.clear();
    Frames(1);
    // The object lives out its frame; the dead component's tweens do nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"fade update", "move update"}));
    log.clear();
    Frames(20);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TweenManager::Count(), 0u);
}

// The sequence counts as one tween, which makes three with the move and the delayed call. Three
// frames are 0.05 s, too short for the 0.2 s interval, and the 120 frames after the switch outlast
// the 1 s move, so a surviving callback would show in the log.
TEST_F(TweenControlTest, UnloadingASceneEndsTheTweensAndDelayedCallsOfItsObjects) {
    SceneManager::Register("Level", [this](Scene&) {
        Object* box = Object::Create("box");
        Tweens::LocalMoveX(box->transform(), 5, 1)->OnComplete(Note("move"));
        Tweens::DelayedCall(*box, 0.5f, Note("delayed"));
        auto seq = Tweens::Sequence(*box);
        seq->AppendInterval(0.2f)->AppendCallback(Note("sequence"));
    });
    SceneManager::Register("Other", [](Scene&) {});
    SceneManager::LoadScene("Level");
    Frames(3);
    EXPECT_EQ(TweenManager::Count(), 3u);
    SceneManager::LoadScene("Other");
    Frames(120);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TweenManager::Count(), 0u);
}

// The delayed call fires on frame 3 and makes a tween while the manager is in its pass. That tween
// must wait for frame 4, where its first value is one frame out of six, 1/6.
TEST_F(TweenControlTest, ATweenMadeInACallbackStartsTheNextFrame) {
    engine::Lifetime owner;
    std::vector<std::pair<int, float>> seen;
    int firstEnd = -1;
    Tweens::DelayedCall(owner, 0.05f, [&] {
        firstEnd = engine::Time::frameCount();
        Tweens::Value(owner, 0, 1, 0.1f, [&](float v) { seen.push_back({engine::Time::frameCount(), v}); })
            ->SetEase(Ease::Linear);
    });
    Frames(3);
    EXPECT_GE(firstEnd, 0);
    EXPECT_TRUE(seen.empty());
    Frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, firstEnd + 1);
    EXPECT_NEAR(seen[0].second, 1.0f / 6, 1e-5f);
}

TEST_F(TweenControlTest, KillingFromCallbacksIsSafe) {
    Object* other = Make("other");
    // The handles are declared ahead of the tweens because the lambdas capture them by reference;
    // second is filled in before the first frame runs.
    TweenPtr second;
    int secondUpdates = 0;
    TweenPtr first;
    first = Tweens::LocalMoveX(t, 1, 0.1f)->OnUpdate([&] {
        second->Kill();   // a tween later in this frame's pass
        first->Kill();    // and itself
        TweenManager::Kill(&t);
    });
    first->OnComplete(Note("first done"));
    second = Tweens::LocalMoveX(other->transform(), 1, 0.1f)->OnUpdate([&] { ++secondUpdates; });
    // Clearing from inside the pass must also stop fourth, which comes later in the same frame.
    TweenPtr third = Tweens::ScaleX(other->transform(), 2, 0.1f)->OnUpdate([&] { TweenManager::Clear(); });
    TweenPtr fourth = Tweens::ScaleY(other->transform(), 2, 0.1f)->OnUpdate(Note("fourth"));
    Frames(1);
    EXPECT_EQ(secondUpdates, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(fourth->IsActive());
    EXPECT_EQ(TweenManager::Count(), 0u);
    Frames(10);
    EXPECT_TRUE(log.empty());
}

// Three frames are only half the duration, so x can be 1 only through the Complete call. The count
// guards against a second OnComplete when the tween is ended inside its own update.
TEST_F(TweenControlTest, CompleteFromItsOwnUpdateCompletesOnce) {
    TweenPtr tween;
    int completes = 0;
    tween = Tweens::LocalMoveX(t, 1, 0.1f)->OnUpdate([&] { tween->Complete(); })->OnComplete([&] { ++completes; });
    Frames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

// With three frames a loop, frame 3 logs its step before its update, while the last frame logs
// update, step and complete in that order.
TEST_F(TweenControlTest, CallbacksRunStartUpdateStepCompleteInOrder) {
    Tweens::LocalMoveX(t, 1, 0.05f)
        ->SetLoops(2)
        ->OnStart(Note("start"))
        ->OnUpdate(Note("update"))
        ->OnStepComplete(Note("step"))
        ->OnComplete(Note("complete"));
    Frames(6);
    // Frame 3 ends loop 1 before it moves on into loop 2.
    const std::vector<std::string> expected{"start",  "update", "update", "step", "update",
                                            "update", "update", "update", "step", "complete"};
    EXPECT_EQ(log, expected);
}

// Bare is no component, so Fade finds no owner to tie the tween to. It logs one error and returns
// an inactive tween that can still be chained; passing a Lifetime as owner makes the same fade
// run.
TEST_F(TweenControlTest, AFadeOfSomethingWithoutAnOwnerIsRefusedAndHarmless) {
    struct Bare : engine::AlphaTarget {
        float GetAlpha() const override { return a; }
        void SetAlpha(float v) override { a = v; }
        float a = 1;
    } bare;
    test::LogCapture capture;
    auto tween = Tweens::Fade(bare, 0, 0.1f)->SetEase(Ease::InQuad)->OnComplete(Note("done"));
    EXPECT_FALSE(tween->IsActive());
    Frames(10);
    EXPECT_EQ(bare.a, 1);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(capture.errors.size(), 1u);
    engine::Lifetime owner;
    Tweens::Fade(bare, 0.25f, 0.1f, owner);
    Frames(6);
    EXPECT_EQ(bare.a, 0.25f);
}

}  // namespace

/*
 * Coroutines owned by a component are stepped by the frame loop, and these tests fix when each
 * kind of wait resumes and what ends a routine early. Host supplies sample routines that write to
 * the same log as its Update and LateUpdate, so their interleaving can be compared directly.
 * StartCoroutine runs a routine up to its first wait, and Runtime::RunFrames drives the rest.
 * RoutineScheduler::Count shows whether anything is left behind.
 */
#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTestSupport.h"

using engine::Object;
using engine::Routine;
using engine::Runtime;
using engine::Time;

namespace {

class Host : public engine::Cloneable<Host> {
public:
    std::vector<std::string> log;
    int frameSeen = -1;
    bool flag = true;

    void Update() override { log.push_back("Update"); }
    void LateUpdate() override { log.push_back("LateUpdate"); }

    Routine Steps() {
        log.push_back("step0");
        co_await engine::WaitFrame();
        log.push_back("step1");
        co_await engine::WaitEndOfFrame();
        log.push_back("end");
    }
    // Stores the frame number on resuming, so a test can subtract the starting frame to get the
    // length of the wait.
    Routine AfterSeconds(float s, bool real) {
        if (real)
            co_await engine::WaitRealSeconds(s);
        else
            co_await engine::WaitSeconds(s);
        frameSeen = Time::frameCount();
    }
    Routine Inner() {
        log.push_back("inner0");
        co_await engine::WaitFrame();
        log.push_back("inner1");
    }
    // Awaiting another routine suspends this one until the inner one has finished, including its
    // own waits.
    Routine Outer() {
        log.push_back("outer0");
        co_await Inner();
        log.push_back("outer1");
    }
    Routine WhileFlag() {
        co_await engine::WaitWhile([this] { return flag; });
        log.push_back("released");
    }
    // Has no end of its own, so it stops only when something stops it; any "tick" after that point
    // is a failure.
    Routine Forever() {
        for (;;) {
            co_await engine::WaitFrame();
            log.push_back("tick");
        }
    }
};

struct RoutineTest : ::testing::Test {
    coretest::RuntimeReset reset;
    Host* host = nullptr;
    void SetUp() override {
        host = Object::Create("host")->AddComponent<Host>();
        // This frame gets the host's first-frame calls out of the way, and clearing the log
        // afterwards leaves each test with only its own entries.
        Runtime::RunFrames(1);
        host->log.clear();
    }
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenAfterUpdateAndAtEndOfFrame) {
    host->StartCoroutine(host->Steps());
    EXPECT_EQ(host->log, (std::vector<std::string>{"step0"}));
    Runtime::RunFrames(1);
    // One frame shows both resume points: a frame wait resumes between Update and LateUpdate, an
    // end-of-frame wait after LateUpdate.
    EXPECT_EQ(host->log, (std::vector<std::string>{"step0", "Update", "step1", "LateUpdate", "end"}));
}

TEST_F(RoutineTest, WaitSecondsCountsScaledTimeAndRealSecondsIgnoresScale) {
    struct Case {
        float seconds;
        float scale;
        bool real;
        int frames;
    };
    // The counts follow from 60 frames per second: 0.1 s is 6 frames, and at half scale 12. A real
    // wait ignores the scale, so 0.1 s stays at 6, and 0.25 s takes 15 even with time frozen. A
    // wait of zero still costs one frame.
    for (Case c : {Case{0.1f, 1, false, 6}, Case{0.1f, 0.5f, false, 12}, Case{0.1f, 0.5f, true, 6},
                   Case{0.0f, 1, false, 1}, Case{0.25f, 0, true, 15}}) {
        Time::SetTimeScale(c.scale);
        int start = Time::frameCount();
        // If the routine never resumes, -1 remains and the difference cannot match an expected
        // count.
        host->frameSeen = -1;
        host->StartCoroutine(host->AfterSeconds(c.seconds, c.real));
        // 40 frames is more than the longest case needs, so no routine runs on into the next case.
        Runtime::RunFrames(40);
        EXPECT_EQ(host->frameSeen - start, c.frames) << c.seconds << "s at scale " << c.scale;
    }
    // The last case leaves the scale at 0, so it is put back to normal speed.
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeCallerContinues) {
    host->StartCoroutine(host->Outer());
    Runtime::RunFrames(2);
    // The inner routine's end resumes the outer one in the same step, so "inner1" and "outer1"
    // both land before the first LateUpdate. The second frame shows that nothing is left to run.
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer0", "inner0", "Update", "inner1", "outer1", "LateUpdate",
                                                   "Update", "LateUpdate"}));
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, WaitWhileReleasesTheFrameAfterTheFlagDrops) {
    host->StartCoroutine(host->WhileFlag());
    Runtime::RunFrames(3);
    host->flag = false;
    host->log.clear();
    Runtime::RunFrames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"Update", "released", "LateUpdate"}));
}

TEST_F(RoutineTest, StoppedByHandleByDisableAndByDestroyWithNoStepAfterwards) {
    auto handle = host->StartCoroutine(host->Forever());
    Runtime::RunFrames(2);
    host->StopCoroutine(handle);
    host->log.clear();
    Runtime::RunFrames(2);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "tick"), 0);

    host->StartCoroutine(host->Forever());
    host->SetEnabled(false);
    // Enabling again does not revive the routine that disabling ended.
    host->SetEnabled(true);
    Runtime::RunFrames(2);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "tick"), 0);

    host->StartCoroutine(host->Forever());
    host->gameObject().SetActive(false);
    // Checked without running a frame: deactivating the object removes its routines immediately.
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
    host->gameObject().SetActive(true);
    // A nonzero handle means the routine was accepted, so the destroy below really has one to end.
    EXPECT_EQ(host->StartCoroutine(host->Forever()) != 0, true);
    Object::Destroy(&host->gameObject());
    Runtime::RunFrames(3);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

// Destroys its own object and stops its own routines from within a running step, the hardest
// moment for the scheduler to release them.
class SelfStopper : public engine::Cloneable<SelfStopper> {
public:
    int* after = nullptr;  // outside the component: it is gone when the test reads it
    Routine StopMyself() {
        co_await engine::WaitFrame();
        // Destroy only marks the object, so the members used in the following lines are still
        // alive until the frame ends.
        Object::Destroy(&gameObject());
        StopAllCoroutines();  // stopping the running routine itself must be safe
        // Stopping does not cut the current step short. Code up to the next co_await still runs,
        // which is why the test expects exactly 1.
        ++*after;
        co_await engine::WaitFrame();
        ++*after;  // never reached
    }
};

TEST_F(RoutineTest, ARoutineMayStopItselfWhileRunning) {
    int after = 0;
    auto* s = Object::Create("s")->AddComponent<SelfStopper>();
    s->after = &after;
    auto watch = s->Watch();
    s->StartCoroutine(s->StopMyself());
    Runtime::RunFrames(1);
    EXPECT_EQ(after, 1);
    Runtime::RunFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutines) {
    host->gameObject().SetActive(false);
    // Zero is the handle for a refused start.
    EXPECT_EQ(host->StartCoroutine(host->Forever()), 0u);
}

}  // namespace

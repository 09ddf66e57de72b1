/*
 * Drives two animated objects through real frames: a curve line that changes between idle and
 * touch animations, and a missile that steers, leaves the field and explodes. The curve line gets
 * a small skeleton with known animation lengths, so frame counts decide which clip should be
 * playing. The missile tests first check the sign of the steering alone, then fly whole rockets
 * from several seeds and angles. Engine modules have to be installed before components are
 * created, and physics before a rocket can move.
 */
#include <gtest/gtest.h>

#include "bubble/CurveLineController.h"
#include "bubble/MissileController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/backend/EngineModules.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace hexpop {
namespace {

using engine::Object;
using engine::Runtime;

struct CurveLineTest : ::testing::Test {
    coretest::RuntimeReset reset;
    CurveLineController* line = nullptr;

    void SetUp() override {
        engine::InstallEngineModules();
        Object* o = Object::Create("CurveLine");
        auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetData(engine::SkeletonData::Parse(
            R"({"parts": [{"name": "root"}], "animations": {
                "idle": {"duration": 1.0, "parts": {}}, "fidget_a": {"duration": 0.5, "parts": {}},
                "fidget_b": {"duration": 0.5, "parts": {}}, "fidget_c": {"duration": 0.5, "parts": {}},
                "touch": {"duration": 1.0, "parts": {}}}})",
            "test curve line"));
        line = o->AddComponent<CurveLineController>();
        // The fields are filled in by hand before the first frame runs, so the component finds its
        // skeleton and animation names when it starts.
        line->skeletonAnim = skeleton;
        line->idleAnimStr = {"idle", "fidget_a", "fidget_b", "fidget_c"};
        line->activeAnimStr = "touch";
        Runtime::RunFrames(1);
    }
};

TEST_F(CurveLineTest, StartsIdlingWithAFidgetOnlyOnce) {
    EXPECT_EQ(line->state, CurveLineController::State::None);
    line->PlayIdleAnimationOnStart();
    EXPECT_EQ(line->state, CurveLineController::State::Idle);
    EXPECT_EQ(line->currentAnimName, "fidget_a");
    // 40 frames are longer than the fidget's half second, so the line has gone on to the plain
    // idle clip.
    Runtime::RunFrames(40);  // past the fidget
    EXPECT_EQ(line->currentAnimName, "idle");
    line->PlayIdleAnimationOnStart();
    EXPECT_EQ(line->currentAnimName, "idle") << "already idle: no new start";
}

TEST_F(CurveLineTest, ASecondTouchDoesNotRestartTheActiveAnimation) {
    line->PlayIdleAnimationOnStart();
    line->PlayActiveAnimation();
    EXPECT_EQ(line->state, CurveLineController::State::Active);
    EXPECT_EQ(line->currentAnimName, "touch");
    Runtime::RunFrames(30);
    line->PlayActiveAnimation();  // half-way through
    // 30 + 33 = 63 frames are just over one second after the first touch but only about half a
    // second after the second. Had the second touch restarted the clip, it would still be playing.
    Runtime::RunFrames(33);       // the first touch's second has passed
    EXPECT_EQ(line->state, CurveLineController::State::Idle);
    EXPECT_EQ(line->currentAnimName, "idle");
}

TEST(MissileSteering, TurnsTowardsTheTarget) {
    // Target to the right of straight up: turn clockwise (negative degrees per second).
    EXPECT_LT(MissileController::SteerAngularVelocity({1, 0}, {0, 1}, 500), 0.0f);
    EXPECT_GT(MissileController::SteerAngularVelocity({-1, 0}, {0, 1}, 500), 0.0f);
    // The target vector has length 3 and points straight ahead, so the result is zero whatever the
    // distance.
    EXPECT_FLOAT_EQ(MissileController::SteerAngularVelocity({0, 3}, {0, 1}, 500), 0.0f);
}

TEST(MissileFlyOut, AlwaysLeavesThroughASideAndExplodesThere) {
    coretest::RuntimeReset reset;
    engine::InstallEngineModules();
    engine::PhysicsWorld::Install();
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::InitState(seed);
        Object* rocket = Object::Create("Missile");
        rocket->transform().SetPosition({5.5f, 4.0f, 0.0f});
        // The seeds give starting angles from 50 to 300 degrees, so some rockets first point down
        // or away from their target.
        rocket->transform().SetRotation(static_cast<float>(seed) * 50.0f);
        auto* rb = rocket->AddComponent<engine::Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        auto* missile = rocket->AddComponent<MissileController>();
        Runtime::RunFrames(1);
        missile->SetFlyOut();
        EXPECT_TRUE(missile->target.x == MissileController::kLeftEdge ||
                    missile->target.x == MissileController::kRightEdge);
        EXPECT_GE(missile->target.y, 6.0f);
        EXPECT_LE(missile->target.y, 12.0f);
        float xAtExplosion = 0.0f;
        // flyOut goes down when the rocket explodes. The position is read after each frame, so the
        // last value kept is the one from the frame of the explosion.
        for (int f = 0; f < 600 && missile->flyOut; ++f) {
            Runtime::RunFrames(1);
            xAtExplosion = rocket->transform().position().x;
        }
        EXPECT_FALSE(missile->flyOut) << "seed " << seed;
        EXPECT_TRUE(xAtExplosion < -3.3f || xAtExplosion > 14.3f) << "seed " << seed << " x " << xAtExplosion;
        // The rocket stays active while its explosion plays, so it is checked only after some more
        // frames.
        Runtime::RunFrames(40);
        EXPECT_FALSE(rocket->activeSelf()) << "gone once the explosion is over";
    }
}

}  // namespace
}  // namespace hexpop

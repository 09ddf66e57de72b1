/*
 * Runs bodies through the frame loop and checks where gravity, forces, mass, sleep, scale and
 * transform changes leave them. A test builds its objects, advances Runtime by some frames, then
 * reads positions and velocities back. The expected figures rest on 60 frames per simulated
 * second, fixed steps of 0.02 s and a gravity of -9.81, so a change to one of these shifts the
 * results. The base fixture installs the physics world and restores its settings for each test.
 */
#include <cmath>

#include "engine/core/SceneManager.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using engine::CircleCollider2D;
using engine::ForceMode2D;
using engine::Object;
using engine::PhysicsWorld;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Runtime;
using phystest::MakeBall;
using phystest::MakeBox;

namespace {

struct BodyMotionTest : phystest::PhysicsTest {};

TEST_F(BodyMotionTest, FallingBodyLandsOnTheFloorAndComesToRest) {
    MakeBox("floor", {0, 0}, {20, 1});  // top at y = 0.5
    Object* ball = MakeBall("ball", {0, 5}, RigidbodyType2D::Dynamic);
    auto* body = ball->GetComponent<Rigidbody2D>();
    // Half a second. The ball touches down at y = 1, a fall of 4 units that takes about 0.9 s, so
    // it is still in the air for the next two checks.
    Runtime::RunFrames(30);
    EXPECT_LT(ball->transform().position().y, 5.0f);
    EXPECT_LT(body->velocity().y, -1.0f);
    Runtime::RunFrames(300);
    // Rest height is the floor's top at 0.5 plus the ball's radius of 0.5. By now the body must
    // also have gone to sleep by itself.
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(body->velocity().Length(), 0.0f, 1e-3f);
    EXPECT_FALSE(body->IsAwake());
}

TEST_F(BodyMotionTest, OneStepPerFixedStepEvenWhenInstalledTwice) {
    // The fixture has already installed the world once. If each call added another step, the ball
    // would fall at a multiple of the expected -0.981.
    PhysicsWorld::Install();
    PhysicsWorld::Install();
    auto* body = MakeBall("ball", {0, 0}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    Runtime::RunFrames(6);  // 0.1 s: five fixed steps of 0.02 s
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.1f, 1e-4f);
}

TEST_F(BodyMotionTest, GravityScaleImpulseAndMass) {
    auto* floating = MakeBall("floating", {0, 0}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    floating->SetGravityScale(0);
    auto* pushed = MakeBall("pushed", {5, 0}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    pushed->SetGravityScale(0);
    pushed->SetMass(2);
    pushed->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(pushed->velocity().x, 2.0f, 1e-5f);  // impulse / mass, at once
    auto* forced = MakeBall("forced", {10, 0}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    forced->SetGravityScale(0);
    // One step of 0.02 s at 50 gives a speed of 1; a force that stayed on for the whole second
    // would give 50.
    forced->AddForce({50, 0});  // acts over one step only
    Runtime::RunFrames(60);
    EXPECT_EQ(floating->transform().position().y, 0.0f);
    // A speed of 2 for 60 frames, one second, carries the body from 5 to 7. The tolerance leaves
    // room for one fixed step of travel, 0.04.
    EXPECT_NEAR(pushed->transform().position().x, 5.0f + 2.0f * 1.0f, 0.05f);
    EXPECT_NEAR(forced->velocity().x, 50.0f * 0.02f, 1e-3f);
}

TEST_F(BodyMotionTest, FrozenRotationIgnoresSpin) {
    auto* free = MakeBall("free", {0, 0}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    auto* frozen = MakeBall("frozen", {5, 0}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    for (auto* b : {free, frozen}) {
        // Gravity and angular drag are off so that 90 degrees per second for one second turns the
        // free body by just 90.
        b->SetGravityScale(0);
        b->SetAngularDrag(0);
    }
    frozen->SetFreezeRotation(true);
    free->SetAngularVelocity(90);
    frozen->SetAngularVelocity(90);
    Runtime::RunFrames(60);
    EXPECT_NEAR(free->transform().rotation(), 90.0f, 1.0f);
    EXPECT_EQ(frozen->transform().rotation(), 0.0f);
}

TEST_F(BodyMotionTest, KinematicBodyMovesByItsVelocityAndIgnoresGravity) {
    auto* body = MakeBall("k", {0, 0}, RigidbodyType2D::Kinematic)->GetComponent<Rigidbody2D>();
    body->SetVelocity({1, 0});
    Runtime::RunFrames(60);
    // One unit per second for one second; the tolerance covers one fixed step, 0.02, more or less.
    EXPECT_NEAR(body->transform().position().x, 1.0f, 0.03f);
    EXPECT_EQ(body->transform().position().y, 0.0f);
}

TEST_F(BodyMotionTest, SleepStopsAndWakeUpResumes) {
    auto* body = MakeBall("ball", {0, 0}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    Runtime::RunFrames(10);
    body->Sleep();
    EXPECT_FALSE(body->IsAwake());
    // Sleep must clear the speed gained over the first ten frames, not merely pause the body with
    // it.
    EXPECT_EQ(body->velocity().y, 0.0f);
    float y = body->transform().position().y;
    Runtime::RunFrames(10);
    // Compared exactly, because even one step of gravity would change the height.
    EXPECT_EQ(body->transform().position().y, y);
    body->WakeUp();
    Runtime::RunFrames(10);
    EXPECT_LT(body->transform().position().y, y);
}

TEST_F(BodyMotionTest, ScaledObjectHasAScaledCollider) {
    MakeBox("floor", {0, 0}, {20, 1});
    Object* ball = MakeBall("ball", {0, 5}, RigidbodyType2D::Dynamic);
    // The scale is set after the collider was added, so the change has to reach a shape that
    // already exists. Rest height becomes 0.5 + 1.0 = 1.5.
    ball->transform().SetLocalScale({2, 2, 1});
    Runtime::RunFrames(240);
    EXPECT_NEAR(ball->transform().position().y, 1.5f, 0.02f);  // radius 0.5 x 2
}

TEST_F(BodyMotionTest, ColliderOnAChildBelongsToTheParentBody) {
    MakeBox("floor", {0, 0}, {20, 1});
    Object* parent = Object::Create("parent");
    parent->transform().SetPosition({0, 5, 0});
    Object* child = Object::Create("child", &parent->transform());
    child->transform().SetLocalPosition({0, -1, 0});  // hangs one unit below
    auto* circle = child->AddComponent<CircleCollider2D>();
    auto* body = parent->AddComponent<Rigidbody2D>();  // added after the collider
    // The circle hangs off the parent's centre, so a free body could swing over on landing. With
    // rotation frozen the child stays straight below: child at 0.5 + 0.5 = 1, parent one unit
    // higher at 2.
    body->SetFreezeRotation(true);
    EXPECT_EQ(circle->attachedRigidbody(), body);
    Runtime::RunFrames(240);
    EXPECT_NEAR(child->transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(parent->transform().position().y, 2.0f, 0.02f);
}

TEST_F(BodyMotionTest, ClonedTemplateFallsWhileTheTemplateStaysOutOfTheWorld) {
    size_t before = PhysicsWorld::Get().bodyCount();
    Object* prefab = Object::Create("prefab", &engine::SceneManager::TemplateScene());
    prefab->AddComponent<Rigidbody2D>()->SetGravityScale(2);
    prefab->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    // Both components are on the template by now, yet the world has gained no body; only the copy
    // made below adds one.
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), before);
    Object* copy = Object::Instantiate(*prefab, engine::Vector3{0, 10, 0});
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), before + 1);
    EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->gravityScale(), 2.0f);
    EXPECT_EQ(copy->GetComponent<CircleCollider2D>()->radius(), 0.25f);
    Runtime::RunFrames(6);
    // Five steps of 0.02 s at gravity scale 2 give -1.962, so the copied scale is used by the
    // simulation and not just stored.
    EXPECT_NEAR(copy->GetComponent<Rigidbody2D>()->velocity().y, -2 * 9.81f * 0.1f, 1e-3f);
}

TEST_F(BodyMotionTest, BodiesLeaveTheWorldWhenDeactivatedOrDestroyed) {
    size_t before = PhysicsWorld::Get().bodyCount();
    Object* ball = MakeBall("ball", {0, 0}, RigidbodyType2D::Dynamic);
    Object* wall = MakeBox("wall", {3, 0}, {1, 1});
    // The wall has no Rigidbody2D but still counts as a body in the world, hence two more.
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), before + 2);
    ball->SetActive(false);
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), before + 1);
    ball->SetActive(true);
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), before + 2);
    Object::Destroy(ball);
    Object::Destroy(wall);
    // The count is read after one more frame, which gives the destruction time to take effect.
    Runtime::RunFrames(1);
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), before);
}

TEST_F(BodyMotionTest, TransformMoveTeleportsADynamicBody) {
    Object* ball = MakeBall("ball", {0, 0}, RigidbodyType2D::Dynamic);
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Runtime::RunFrames(5);
    ball->transform().SetPosition({7, 3, 0});
    Runtime::RunFrames(5);
    // With gravity off nothing else moves the ball, so the match is exact. The body's former
    // position must not be written back over the new transform during the five frames.
    EXPECT_EQ(ball->transform().position().xy(), (engine::Vector2{7, 3}));
}

}  // namespace

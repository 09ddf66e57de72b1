/*
 * Checks which collision and trigger callbacks reach which objects, how often they come, and what
 * makes them stop. A test places objects, attaches listeners that append "self>Kind>other" lines
 * to the fixture's log, runs frames, then counts or compares the lines. Listeners have to be
 * attached before the frames whose callbacks matter. Several tests move objects by their transform
 * or change layers, trigger flags, enabled or active state between frames, to see contacts begin
 * and end without help from forces.
 */
#include <functional>

#include "tests/engine/physics/PhysicsTestSupport.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Collision2D;
using engine::LayerMask;
using engine::Object;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Runtime;
using phystest::ContactLog;
using phystest::Count;
using phystest::MakeBall;
using phystest::MakeBox;

namespace {

struct ContactTest : phystest::PhysicsTest {
    // All listeners of a test write into this one vector, so it keeps the order across objects and
    // its size counts the callbacks of every object listened to. An object without a listener
    // leaves no line, whatever it touches.
    std::vector<std::string> log;
    ContactLog* Listen(Object* o) { return o->AddComponent<ContactLog>(&log); }
};

TEST_F(ContactTest, CollisionEnterReachesBothSidesOnceWithTheOtherCollider) {
    Object* floor = MakeBox("floor", {0, 0}, {20, 1});
    Object* ball = MakeBall("ball", {0, 3}, RigidbodyType2D::Dynamic);
    Listen(floor);
    ContactLog* ballLog = Listen(ball);
    // Four seconds, though the ball lands after about 0.64 s. The long rest on the floor shows
    // that Enter is not repeated while a contact lasts.
    Runtime::RunFrames(240);
    EXPECT_EQ(Count(log, "ball>Collision>floor"), 1u);
    EXPECT_EQ(Count(log, "floor>Collision>ball"), 1u);
    EXPECT_EQ(log.size(), 2u);
    const Collision2D& hit = ballLog->last;
    // Seen from the ball: collider and rigidbody belong to the other side, otherCollider and
    // otherRigidbody to the listener itself.
    EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.otherCollider, ball->GetComponent<CircleCollider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr);  // the floor is static scenery
    EXPECT_EQ(hit.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-4f);  // away from the floor, towards the ball
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);
    // A fall of 2 units, from y = 3 to y = 1, ends at about -6.3. Zero minus that is about +6.3,
    // which clears the limit of 5.
    EXPECT_GT(hit.relativeVelocity.y, 5.0f);  // floor's velocity minus the falling ball's
}

// The game moves resting bubbles, the flying shot and map buttons by their transform;
// Box2D alone would never report these pairs.
struct MovedPair {
    // Becomes part of the generated test's name, so it must be unique among the rows and hold only
    // letters, digits or underscores.
    const char* name;
    RigidbodyType2D mover;  // Static: a collider with no Rigidbody2D
    bool moverTrigger;
    // The target stays at the origin while the mover passes over it.
    RigidbodyType2D target;
    bool targetTrigger;
};

// Builds one side of a pair. A Static type adds no Rigidbody2D at all, only the collider; other
// types get a body with gravity off, so that even a dynamic side stays where the test puts it. The
// circle keeps its default radius, which the distances in the tests below count on as 0.5.
Object* MakeSide(const char* name, RigidbodyType2D type, bool trigger, engine::Vector2 at) {
    Object* o = Object::Create(name);
    o->transform().SetPosition({at.x, at.y, 0});
    if (type != RigidbodyType2D::Static) {
        auto* body = o->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        body->SetGravityScale(0);
    }
    o->AddComponent<CircleCollider2D>()->SetTrigger(trigger);
    return o;
}

// Uses WithParamInterface instead of TestWithParam because ContactTest already brings in the gtest
// Test base; this way the log and listeners stay available to parameterised tests.
struct TransformMovedTrigger : ContactTest, ::testing::WithParamInterface<MovedPair> {};

TEST_P(TransformMovedTrigger, PassingOverGivesExactlyOneEnterAndOneExitOnEachSide) {
    const MovedPair& p = GetParam();
    Object* mover = MakeSide("mover", p.mover, p.moverTrigger, {-4, 0});
    Object* target = MakeSide("target", p.target, p.targetTrigger, {0, 0});
    Listen(mover);
    Listen(target);
    std::vector<float> enteredAt;
    // 81 positions, 0.1 apart, lead from x = -4 to x = 4. The circles overlap roughly between -1
    // and 1, so the pair starts and ends apart, and both Enter and Exit fall inside the loop.
    for (int frame = 0; frame <= 80; ++frame) {
        mover->transform().SetPosition({-4.0f + 0.1f * static_cast<float>(frame), 0, 0});
        // Comparing the count before and after a single frame ties the Enter to the mover's
        // position in that frame.
        size_t before = Count(log, "mover>Enter>target");
        Runtime::RunFrames(1);
        if (Count(log, "mover>Enter>target") > before) enteredAt.push_back(mover->transform().position().x);
    }
    EXPECT_EQ(Count(log, "mover>Enter>target"), 1u);
    EXPECT_EQ(Count(log, "target>Enter>mover"), 1u);
    EXPECT_EQ(Count(log, "mover>Exit>target"), 1u);
    EXPECT_EQ(Count(log, "target>Exit>mover"), 1u);
    // Two Enters and two Exits are the whole log, so no other callback, such as a Collision, may
    // slip in for these pairs.
    EXPECT_EQ(log.size(), 4u);
    ASSERT_EQ(enteredAt.size(), 1u);
    EXPECT_NEAR(enteredAt[0], -1.0f, 0.25f);  // radii 0.5 + 0.5
    // The counts alone would accept an Exit that came first; this pins the order.
    EXPECT_EQ(log.front().find("Enter") != std::string::npos, true);
}

// Each row has at least one trigger and at least one side with a Rigidbody2D. Pairs that lack one
// of these are expected to stay silent, as the next two tests check. The lambda takes the test's
// suffix from the row's name.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TransformMovedTrigger,
    ::testing::Values(MovedPair{"KinematicTriggerOverStatic", RigidbodyType2D::Kinematic, true, RigidbodyType2D::Static, false},
                      MovedPair{"KinematicTriggerOverKinematic", RigidbodyType2D::Kinematic, true, RigidbodyType2D::Kinematic, false},
                      MovedPair{"KinematicOverKinematicTrigger", RigidbodyType2D::Kinematic, false, RigidbodyType2D::Kinematic, true},
                      MovedPair{"KinematicOverStaticTrigger", RigidbodyType2D::Kinematic, false, RigidbodyType2D::Static, true},
                      MovedPair{"StaticTriggerOverKinematic", RigidbodyType2D::Static, true, RigidbodyType2D::Kinematic, false},
                      MovedPair{"BothTriggers", RigidbodyType2D::Kinematic, true, RigidbodyType2D::Kinematic, true},
                      MovedPair{"DynamicTriggerOverStatic", RigidbodyType2D::Dynamic, true, RigidbodyType2D::Static, false},
                      MovedPair{"KinematicTriggerOverDynamic", RigidbodyType2D::Kinematic, true, RigidbodyType2D::Dynamic, false}),
    [](const ::testing::TestParamInfo<MovedPair>& info) { return std::string(info.param.name); });

TEST_F(ContactTest, TwoStaticCollidersNeverTouch) {
    Object* a = MakeSide("a", RigidbodyType2D::Static, true, {-4, 0});
    MakeSide("b", RigidbodyType2D::Static, false, {0, 0});
    Listen(a);
    // The same sweep as in the parameterised test, straight across the other collider, but with no
    // Rigidbody2D on either side. The trigger flag alone must not be enough.
    for (int frame = 0; frame <= 80; ++frame) {
        a->transform().SetPosition({-4.0f + 0.1f * static_cast<float>(frame), 0, 0});
        Runtime::RunFrames(1);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactTest, TwoSolidKinematicBodiesReportNothing) {
    Object* a = MakeSide("a", RigidbodyType2D::Kinematic, false, {0, 0});
    // Centres 0.5 apart with radii adding up to 1 overlap from the start, so the silence comes
    // from the kind of pair and not from distance.
    MakeSide("b", RigidbodyType2D::Kinematic, false, {0.5f, 0});
    Listen(a);
    Runtime::RunFrames(10);
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactTest, LayerMatrixFiltersContactsAndCanChangeAtRunTime) {
    int drop = LayerMask::Define("TestDrop");
    int ground = LayerMask::Define("TestGround");
    Object* floor = MakeBox("floor", {0, 0}, {20, 1});
    floor->SetLayer(ground);
    Object* ball = MakeBall("ball", {0, 3}, RigidbodyType2D::Dynamic);
    ball->SetLayer(drop);
    Listen(ball);
    Physics2D::IgnoreLayerCollision(drop, ground);
    // Set as (drop, ground) but read as (ground, drop): the order of the two layers must not
    // matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(ground, drop));
    // One second of free fall covers about 4.9 units, taking the ball from 3 to about -1.9, well
    // past the floor.
    Runtime::RunFrames(60);
    EXPECT_LT(ball->transform().position().y, -1.0f);  // fell through
    EXPECT_TRUE(log.empty());

    // Allowed again: the ball, put back above, lands.
    Physics2D::IgnoreLayerCollision(drop, ground, false);
    ball->transform().SetPosition({0, 3, 0});
    // Moving the transform does not take away the speed of nearly 10 gained in the fall, so the
    // velocity is cleared for a fresh drop.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    Runtime::RunFrames(120);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.05f);
    // The log was not cleared since the first fall, so one entry means the landing was reported
    // and the fall-through was not.
    EXPECT_EQ(Count(log, "ball>Collision>floor"), 1u);

    // Moving the resting ball to a layer that ignores the floor drops it through.
    int ghost = LayerMask::Define("TestGhost");
    Physics2D::IgnoreLayerCollision(ghost, ground);
    ball->SetLayer(ghost);
    // After two seconds the resting ball may be asleep, and a sleeping body does not move even
    // when its support no longer counts.
    ball->GetComponent<Rigidbody2D>()->WakeUp();
    Runtime::RunFrames(60);
    EXPECT_LT(ball->transform().position().y, -1.0f);
}

TEST_F(ContactTest, LayerMatrixAlsoFiltersTransformMovedTriggers) {
    int a = LayerMask::Define("TestShot");
    int b = LayerMask::Define("TestButton");
    // Both sides sit at the origin for the whole test, so the layer matrix is the only thing that
    // can start a contact.
    Object* mover = MakeSide("mover", RigidbodyType2D::Kinematic, true, {0, 0});
    Object* target = MakeSide("target", RigidbodyType2D::Static, false, {0, 0});
    mover->SetLayer(a);
    target->SetLayer(b);
    Listen(mover);
    Physics2D::IgnoreLayerCollision(a, b);
    Runtime::RunFrames(5);
    EXPECT_TRUE(log.empty());
    // Allowing the pair again must report an overlap that was there all along, without either
    // object having to move.
    Physics2D::IgnoreLayerCollision(a, b, false);
    Runtime::RunFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"mover>Enter>target"}));
}

// Sinks a falling ball through the floor once it has hit it, as a falling bubble does.
class SinkOnHit : public engine::Component {
public:
    void OnCollisionEnter2D(const Collision2D& c) override {
        // From here on the collider no longer blocks, so the body carries on down through what it
        // has just hit.
        if (c.gameObject->CompareTag("BottomCollider")) GetComponent<CircleCollider2D>()->SetTrigger(true);
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        if (other.gameObject().CompareTag("UnderBottomCollider")) reachedBelow++;
    }
    int reachedBelow = 0;
};

TEST_F(ContactTest, SwitchingToTriggerInsideACallbackLetsTheBodyFallThrough) {
    Object* floor = MakeBox("floor", {0, 0}, {20, 1});
    floor->SetTag("BottomCollider");
    Object* under = MakeBox("under", {0, -4}, {20, 1});
    under->SetTag("UnderBottomCollider");
    // A trigger too, so the sinking ball passes into it instead of landing on it. Its top is at
    // -3.5, which the ball's lower edge reaches at y = -3.
    under->GetComponent<BoxCollider2D>()->SetTrigger(true);
    Object* ball = MakeBall("ball", {0, 3}, RigidbodyType2D::Dynamic);
    auto* sink = ball->AddComponent<SinkOnHit>();
    Listen(ball);
    // Two seconds are enough: about 0.64 s to land, then about 0.9 s to sink from 1 to -3, even
    // from a standstill.
    Runtime::RunFrames(120);
    EXPECT_EQ(Count(log, "ball>Collision>floor"), 1u);
    EXPECT_EQ(sink->reachedBelow, 1);
    // As a trigger it passed through the floor: in and out once.
    EXPECT_EQ(Count(log, "ball>Enter>floor"), 1u);
    EXPECT_EQ(Count(log, "ball>Exit>floor"), 1u);
    EXPECT_LT(ball->transform().position().y, -3.0f);
}

TEST_F(ContactTest, TriggerSwitchedBackToSolidStopsTheNextBody) {
    Object* floor = MakeBox("floor", {0, 0}, {20, 1});
    floor->GetComponent<BoxCollider2D>()->SetTrigger(true);
    Object* first = MakeBall("first", {0, 3}, RigidbodyType2D::Dynamic);
    Runtime::RunFrames(60);
    EXPECT_LT(first->transform().position().y, -1.0f);
    floor->GetComponent<BoxCollider2D>()->SetTrigger(false);
    // A second ball is dropped rather than the first one re-used; that one is already far below
    // the floor and out of the way.
    Object* second = MakeBall("second", {0, 3}, RigidbodyType2D::Dynamic);
    Runtime::RunFrames(120);
    EXPECT_NEAR(second->transform().position().y, 1.0f, 0.05f);
}

TEST_F(ContactTest, DisabledColliderStopsContactsAndReportsItsExit) {
    Object* area = MakeSide("area", RigidbodyType2D::Static, true, {0, 0});
    // Centres 0.2 apart, so the circles overlap from the start. Nothing moves later, which leaves
    // SetEnabled as the cause of every further line.
    Object* shot = MakeSide("shot", RigidbodyType2D::Kinematic, false, {0.2f, 0});
    Listen(area);
    Runtime::RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"area>Enter>shot"}));
    // Clearing between stages lets each comparison show just what the last change caused.
    log.clear();
    shot->GetComponent<CircleCollider2D>()->SetEnabled(false);
    // Ten frames instead of two, to show that the Exit comes once and that no Enter follows while
    // the collider is off.
    Runtime::RunFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"area>Exit>shot"}));
    log.clear();
    shot->GetComponent<CircleCollider2D>()->SetEnabled(true);
    Runtime::RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"area>Enter>shot"}));
}

TEST_F(ContactTest, DisabledColliderLetsABodyFallThrough) {
    Object* floor = MakeBox("floor", {0, 0}, {20, 1});
    floor->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Object* ball = MakeBall("ball", {0, 3}, RigidbodyType2D::Dynamic);
    Listen(ball);
    Runtime::RunFrames(60);
    EXPECT_LT(ball->transform().position().y, -1.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactTest, DeactivatedObjectStopsCollidingAndHearsNothing) {
    Object* area = MakeSide("area", RigidbodyType2D::Static, true, {0, 0});
    Object* shot = MakeSide("shot", RigidbodyType2D::Kinematic, false, {0.2f, 0});
    Listen(area);
    Listen(shot);
    Runtime::RunFrames(2);
    log.clear();
    shot->SetActive(false);
    Runtime::RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"area>Exit>shot"}));  // not heard by the inactive shot
    log.clear();
    // Moved while inactive, so it comes back 5 units from the area. A line here would mean that
    // the old position or the old contact had survived the pause.
    shot->transform().SetPosition({5, 0, 0});
    shot->SetActive(true);  // re-used elsewhere, as a pooled object is
    Runtime::RunFrames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactTest, GrowingTriggerKeepsItsContact) {
    Object* area = MakeSide("area", RigidbodyType2D::Static, false, {0, 0});
    Object* bubble = MakeSide("bubble", RigidbodyType2D::Kinematic, true, {0.6f, 0});
    Listen(area);
    for (int frame = 0; frame < 30; ++frame) {
        // Scale grows from 1.00 to 1.29 while the centres stay 0.6 apart, so the overlap only
        // deepens. If a resize dropped and rebuilt the contact, extra Exit and Enter lines would
        // show.
        float s = 1.0f + 0.01f * static_cast<float>(frame);
        bubble->transform().SetLocalScale({s, s, 1});
        Runtime::RunFrames(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"area>Enter>bubble"}));
}

TEST_F(ContactTest, ContactsReachTheBodyObjectOfAChildCollider) {
    Object* floor = MakeBox("floor", {0, 0}, {20, 1});
    (void)floor;
    Object* parent = Object::Create("parent");
    parent->transform().SetPosition({0, 3, 0});
    parent->AddComponent<Rigidbody2D>();
    Object* child = Object::Create("child", &parent->transform());
    child->AddComponent<CircleCollider2D>();
    // The body is on the parent and the collider on the child. Both listen, and each must hear of
    // the same landing once.
    Listen(parent);
    Listen(child);
    Runtime::RunFrames(120);
    EXPECT_EQ(Count(log, "parent>Collision>floor"), 1u);
    EXPECT_EQ(Count(log, "child>Collision>floor"), 1u);
}

TEST_F(ContactTest, DestroyingAnObjectInsideItsCallbackIsSafe) {
    class DestroyOnEnter : public engine::Component {
    public:
        void OnTriggerEnter2D(Collider2D& other) override { Object::Destroy(&other.gameObject()); }
    };
    Object* area = MakeSide("area", RigidbodyType2D::Static, true, {0, 0});
    area->AddComponent<DestroyOnEnter>();
    Object* a = MakeSide("a", RigidbodyType2D::Kinematic, false, {0.2f, 0});
    // Both objects overlap the area from the start, so destroying one inside the callback must not
    // keep the other from being reported.
    Object* b = MakeSide("b", RigidbodyType2D::Kinematic, false, {-0.2f, 0});
    // Watch handles are taken while the objects live; afterwards expired() tells that they are
    // gone without touching the plain pointers.
    auto wa = a->Watch();
    auto wb = b->Watch();
    Runtime::RunFrames(3);
    EXPECT_TRUE(wa.expired());
    EXPECT_TRUE(wb.expired());
}

}  // namespace

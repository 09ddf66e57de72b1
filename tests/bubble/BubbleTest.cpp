/*
 * Follows single bubbles through shaking, falling, bursting and changing colour or arrow direction
 * on a board of four full rows. A push starts a shake routine that moves the ball child away from
 * its rest position and can pass on to the neighbours, so the tests step the scene frame by frame
 * and measure that offset. The drop and burst tests take the bubble off the board first, then let
 * it run until it returns to the pool. Loops have a frame limit, so a bubble that does not finish
 * fails a check and does not hang the run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/Item.h"
#include "bubble/BubbleCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/shooter/ShooterTestScene.h"

namespace shootertest {
namespace {

using hexpop::Bubble;
using hexpop::BubbleType;

// Four full rows: every bubble has neighbours on all sides but the top.
const std::vector<std::string> kFourRows = {"RBYGPURBYGP", "BYGPURBYGP", "YGPURBYGPUR", "GPURBYGPUR"};

struct BubbleTest : ::testing::Test {
    ShooterScene scene;
    void SetUp() override { scene.Build(LevelText(kFourRows, 20)); }

    // Distance of the ball from its rest position in the bubble's own space. Depth is left out, so
    // a z offset does not count as a swing.
    static float Offset(const Bubble& b) { return (b.ball->localPosition() - b.ballStartPos).xy().Length(); }
};

TEST(BubbleSwing, DisplacementIsDampedForTheFirstTwoSwings) {
    struct Case {
        int swing;
        bool bullet;
        float factor;
    } cases[] = {{0, true, 0.5f}, {1, true, 0.5f}, {0, false, 0.75f}, {1, false, 0.75f}, {2, false, 1.0f}, {3, true, 1.0f}};
    for (const Case& c : cases) {
        // Way covered under constant acceleration: 2 * 0.1 + 0.5 * -16 * 0.01 = 0.2 - 0.08 = 0.12.
        // In swings 0 and 1 the bullet keeps half of it, 0.06, and another bubble three quarters,
        // 0.09. From swing 2 on the full 0.12 counts.
        float raw = 2.0f * 0.1f + 0.5f * -16.0f * 0.01f;
        EXPECT_FLOAT_EQ(Bubble::SwingDisplacement(2.0f, -16.0f, 0.1f, c.swing, c.bullet), raw * c.factor);
    }
}

TEST_F(BubbleTest, AShakeSwingsWithinItsLimitsAndComesToRest) {
    Bubble* b = scene.board->At(1, 4);
    ASSERT_NE(b, nullptr);
    // Strong enough that the free swing would pass the 0.65 limit of a neighbour's first swings.
    b->AddForce(16.0f, {1.0f, 0.0f}, 0.25f, false, false);
    EXPECT_TRUE(b->running);
    float widest = 0.0f;
    // The check runs after every frame because the limit has to hold throughout the swing, not
    // only at its end. The small tolerance allows for float rounding.
    for (int f = 0; f < 120 && b->running; ++f) {
        scene.Step(1);
        widest = std::max(widest, Offset(*b));
        EXPECT_LE(Offset(*b), 0.65f + 1e-4f);
    }
    EXPECT_GT(widest, 0.45f) << "the body visibly swings";
    EXPECT_FALSE(b->running);
    // The ball must be back exactly at its start, since a leftover offset would make the bubble
    // sit beside its cell.
    EXPECT_FLOAT_EQ(Offset(*b), 0.0f);
    EXPECT_EQ(b->speed, 0.0f);
}

TEST_F(BubbleTest, ABubbleThatMayNotMoveNeverShakesNorPassesTheWaveOn) {
    Bubble* b = scene.board->At(1, 4);
    b->allowForce = false;
    b->AddForce(4.0f, {1.0f, 0.0f}, 0.25f, false, false);
    EXPECT_FALSE(b->running);
    scene.Step(30);
    EXPECT_FLOAT_EQ(Offset(*b), 0.0f);
    // The cast to const selects the const form of the neighbour query.
    for (Bubble* n : static_cast<const hexpop::GameController&>(*scene.board).GetListBubblesNearCell({1, 4}, false)) {
        EXPECT_FALSE(n->running);
    }
}

TEST_F(BubbleTest, ASecondPushCarriesOnTheRunningShake) {
    Bubble* b = scene.board->At(1, 4);
    b->AddForce(4.0f, {1.0f, 0.0f}, 0.25f, false, false);
    // The handle of the running routine is kept to show that the second push feeds the same shake.
    // Two routines would both write the ball's position.
    const auto handle = b->shakeBubble;
    scene.Step(3);
    b->AddForce(3.0f, {0.0f, 1.0f}, 0.2f, false, false);
    EXPECT_EQ(b->shakeBubble, handle) << "no second routine";
    // The new push replaces speed and direction: the speed reads 3, not 4 + 3.
    EXPECT_FLOAT_EQ(b->speed, 3.0f);
    EXPECT_EQ(b->direct, (Vector2{0.0f, 1.0f}));
    scene.Step(2);
    EXPECT_GT(b->ball->localPosition().y - b->ballStartPos.y, 0.0f) << "the body follows the new direction";
}

TEST_F(BubbleTest, TheWaveReachesTheNextRingOnlyAboveTheMinimumSpeed) {
    struct Case {
        float force;
        bool passesOn;
    } cases[] = {{4.0f, true}, {1.0f, true}, {0.6f, false}};
    for (const Case& c : cases) {
        Bubble* b = scene.board->At(1, 4);
        // The bubble and its neighbours get the same minimum speed, so the cases depend only on
        // the force. The wave arrives with 0.475 of it: 4 gives 1.9 and 1 gives 0.475, both above
        // 0.3, while 0.6 gives 0.285 and stops.
        b->minSpeed = 0.3f;
        for (Bubble* n : static_cast<const hexpop::GameController&>(*scene.board).GetListBubblesNearCell({1, 4}, false)) {
            n->minSpeed = 0.3f;
        }
        b->AddForce(c.force, {1.0f, 0.0f}, 0.25f, false, false);
        bool anyNeighbour = false;
        for (Bubble* n : static_cast<const hexpop::GameController&>(*scene.board).GetListBubblesNearCell({1, 4}, false)) {
            anyNeighbour = anyNeighbour || n->running;
        }
        EXPECT_EQ(anyNeighbour, c.passesOn) << "force " << c.force << " (0.475 x force vs 0.3)";
        // Two seconds let the shakes die down, or a neighbour still running would spoil the next
        // case.
        scene.StepSeconds(2.0f);
    }
}

TEST_F(BubbleTest, OnARotatedBoardAPushToTheRightMovesTheBodyRightOnScreen) {
    Bubble* b = scene.board->At(2, 5);
    b->SetEuler({0.0f, 0.0f, 90.0f});
    // World positions are compared here, because the local axes are turned by 90 degrees and a
    // local offset to the right would show as a move upwards.
    const Vector2 before = b->ball->position().xy();
    b->AddForce(4.0f, {1.0f, 0.0f}, 0.25f, false, true);
    scene.Step(3);
    const Vector2 moved = b->ball->position().xy() - before;
    EXPECT_GT(moved.x, 0.02f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
}

TEST_F(BubbleTest, ADroppedBubbleFallsAsABodyAndGoesBackToThePool) {
    // A floor and the trigger below it, as the level scene has them.
    engine::Object* floor = engine::Object::Create("Floor");
    floor->SetTag(hexpop::GameDefine::LAYER_BOTTOM_COLLIDER);
    floor->SetLayer(engine::LayerMask::NameToLayer(hexpop::GameDefine::LAYER_BOTTOM_COLLIDER));
    floor->transform().SetPosition({5.5f, -4.0f, 0.0f});
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({20.0f, 0.5f});
    engine::Object* under = engine::Object::Create("UnderFloor");
    under->SetTag(hexpop::GameDefine::LAYER_UNDER_BOTTOM_COLLIDER);
    under->transform().SetPosition({5.5f, -7.0f, 0.0f});
    auto* underBox = under->AddComponent<engine::BoxCollider2D>();
    underBox->SetSize({30.0f, 1.0f});
    // A trigger reports the contact without stopping the body, so the bubble can fall through it.
    underBox->SetTrigger(true);

    Bubble* b = scene.board->At(3, 4);
    const float startY = b->Pos().y;
    const size_t idleBefore = scene.pool->IdleBubbleCount();
    // The cell is cleared before the drop, so the board no longer refers to a bubble that is about
    // to go back to the pool.
    scene.board->RemoveBubble(3, 4, true);
    b->Drop(b->Pos(), 0.0f, true, 0.0f);
    EXPECT_TRUE(b->ballCol->isDropping);
    EXPECT_EQ(b->render->sortingOrder(), 10);
    EXPECT_EQ(b->gameObject().layer(), engine::LayerMask::NameToLayer(hexpop::GameDefine::LAYER_ITEM_DROP));
    bool sawFall = false, bounced = false;
    for (int f = 0; f < 600 && !b->ballCol->isDisable; ++f) {
        scene.Step(1);
        // Both signs are collected during the fall, because they cannot be read reliably once the
        // bubble has been put away.
        sawFall = sawFall || b->Pos().y < startY - 1.0f;
        bounced = bounced || b->ballCol->onDropDestroy;
    }
    EXPECT_TRUE(sawFall);
    EXPECT_TRUE(bounced) << "it bounces on the floor, then sinks through it";
    EXPECT_TRUE(b->ballCol->isDisable);
    EXPECT_FALSE(b->gameObject().activeSelf());
    // Exactly one more: a bubble handed back twice would raise the count by two.
    EXPECT_EQ(scene.pool->IdleBubbleCount(), idleBefore + 1);
}

TEST_F(BubbleTest, ABurstNormalBubbleGrowsThenGoesBackToThePool) {
    Bubble* b = scene.board->At(3, 4);
    const size_t idleBefore = scene.pool->IdleBubbleCount();
    scene.board->RemoveBubble(3, 4, true);
    b->Effect(false, 0);
    float largest = 1.0f;
    for (int f = 0; f < 30 && b->gameObject().activeSelf(); ++f) {
        scene.Step(1);
        // The growth is over by the time the bubble is idle, so the peak has to be recorded on the
        // way.
        largest = std::max(largest, b->thisT->localScale().x);
    }
    EXPECT_GT(largest, 1.1f);
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(scene.pool->IdleBubbleCount(), idleBefore + 1);
    // Taken again, it comes back clean.
    auto* again = scene.pool->GetBubbleAs<Bubble>(0, false);
    // The checks that follow mean something only if the pool returns this very bubble, so a
    // different one ends the test here.
    ASSERT_EQ(again, b);
    EXPECT_FLOAT_EQ(again->thisT->localScale().x, 1.0f);
    EXPECT_FALSE(again->visited);
    EXPECT_FALSE(again->ballCol->enabled());
}

TEST_F(BubbleTest, ChangeBubble2ColoursFollowTheirList) {
    Bubble* b = scene.board->At(0, 0);
    // An empty list gives Blue after Red. A list of one gives its colour even when that was the
    // last one, as there is no other choice. A longer list leaves out the last colour, so Red,
    // Yellow, Pink after Red yields Yellow or Pink.
    struct Case {
        std::vector<BubbleColor> list;
        BubbleColor last;
        std::vector<BubbleColor> allowed;
    } cases[] = {
        {{}, BubbleColor::Red, {BubbleColor::Blue}},
        {{BubbleColor::Green}, BubbleColor::Green, {BubbleColor::Green}},
        {{BubbleColor::Red, BubbleColor::Yellow, BubbleColor::Pink}, BubbleColor::Red, {BubbleColor::Yellow, BubbleColor::Pink}},
    };
    for (const Case& c : cases) {
        // The pick is random, so each case is repeated. Both colour fields are set back each time,
        // or the next draw would start from the previous result.
        for (int i = 0; i < 20; ++i) {
            b->bData.color = c.last;
            b->lastChangeBubbleColor = c.last;
            b->ChangeToRandomColor2(c.list);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), b->bData.color), c.allowed.end());
            EXPECT_EQ(b->lastChangeBubbleColor, b->bData.color);
        }
    }
}

TEST_F(BubbleTest, AnArrowNeverTurnsToItselfAndNotUnderIce) {
    Bubble* b = scene.board->At(0, 0);
    for (int i = 0; i < 40; ++i) {
        BubbleType before = i % 2 ? BubbleType::ArrowLeft : BubbleType::ArrowRightTop;
        // The type is stored on the bubble and in its data. Both are set to the same value here,
        // and the switch has to change them together.
        b->type = before;
        b->bData.type = before;
        b->SwitchArrowType();
        EXPECT_NE(b->type, before);
        EXPECT_EQ(b->type, b->bData.type);
        EXPECT_TRUE(b->type == BubbleType::ArrowLeft || b->type == BubbleType::ArrowRight ||
                    b->type == BubbleType::ArrowLeftTop || b->type == BubbleType::ArrowRightTop);
    }
    engine::Object* iceObject = engine::Object::Create("ice");
    auto* ice = iceObject->AddComponent<hexpop::Item>();
    ice->type = hexpop::ItemType::Ice;
    // With ice as its static item the arrow must keep its direction.
    b->staticItem = ice;
    b->type = BubbleType::ArrowLeft;
    b->SwitchArrowType();
    EXPECT_EQ(b->type, BubbleType::ArrowLeft);
    // Takes the handmade item off again before the scene is torn down.
    b->staticItem = nullptr;
}

}  // namespace
}  // namespace shootertest

// The board's frame and counters as the level scene draws them, with its authored values.
#include <gtest/gtest.h>

#include "bubble/Bubble.h"
#include "bubble/BubbleCollider.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/SortingLayers.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using hexpop::Vec2;
using scenetest::Finger;
using scenetest::MainGameScene;

struct MainGameFrameTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;

    static hexpop::Bubble* At(Vec2 c) { return MainGameScene::Board()->At(c); }
    // An ASSERT in this helper returns from the helper alone, so a cell that no aim reaches is
    // recorded as a fatal failure while the calling test goes on to its next statement.
    void ShootInto(Vec2 cell) {
        auto aim = Finger::AimFor(cell);
        ASSERT_TRUE(aim) << "no aim lands in (" << cell.R << ", " << cell.C << ")";
        finger.ShootAt(aim->touch);
    }
    static engine::SpriteRenderer* Plate(const char* name) {
        engine::Object* o = engine::Object::Find(name);
        return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
};

TEST_F(MainGameFrameTest, AFallingBubbleIsDrawnOverTheTrayAndTheMovePlate) {
    scene.Load("drop");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    hexpop::Bubble* hanging = At({2, 0});
    ASSERT_TRUE(hanging);
    ShootInto({0, 2});
    // The wait stops at the first frame on which the bubble is dropping, so the layers are
    // compared during the fall rather than after the turn has ended.
    ASSERT_GE(MainGameScene::RunUntil([&] { return hanging->ballCol->isDropping; }, 300), 0) << "it falls";
    for (const char* name : {"PreviewTray", "MoveCounterBadge"}) {
        SCOPED_TRACE(name);
        engine::SpriteRenderer* plate = Plate(name);
        ASSERT_TRUE(plate);
        // Sorting orders rank renderers within one layer, so the equal layer names are what give
        // the order comparison below its meaning.
        EXPECT_EQ(plate->sortingLayerName(), hanging->render->sortingLayerName());
        EXPECT_LT(plate->sortingOrder(), hanging->render->sortingOrder());
    }
    auto* counter = Finger::Gun()->txtNumberShoot;
    EXPECT_LT(counter->sortingOrder(), hanging->render->sortingOrder()) << "the plate's number too";
}

TEST_F(MainGameFrameTest, TheCeilingIsDrawnJustAboveTheTopRow) {
    scene.Load("three_match");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    engine::Object* line = engine::Object::Find("LineTop");
    ASSERT_TRUE(line);
    auto* bar = line->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(bar && bar->sprite()) << "the ceiling has a picture";
    EXPECT_EQ(bar->sprite(), engine::SpriteLibrary::Find("Sprites/Board/ceiling"));
    EXPECT_TRUE(line->activeInHierarchy());
    // A bubble's position is its centre, so half a unit up is its top edge. With a centre at y =
    // 5.0 the edge is 5.5, and the ceiling may start anywhere from 5.49 up to just under 5.8.
    const float topEdge = At({0, 0})->transform().position().y + 0.5f;
    const float lineBottom = line->transform().position().y;
    EXPECT_GE(lineBottom, topEdge - 0.01f) << "the top row hangs below it";
    EXPECT_LT(lineBottom, topEdge + 0.3f) << "and touches it";
    EXPECT_GT(bar->size().x, 11.0f) << "across the board";
}

TEST_F(MainGameFrameTest, CountersAreDrawnOnTheirBubblesAndAGoldHitChangesItsPicture) {
    scene.Load("counters");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    struct Case {
        Vec2 cell;
        const char* text;
    } cases[] = {{{0, 5}, "+5"}, {{0, 8}, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        hexpop::Bubble* b = At(c.cell);
        ASSERT_TRUE(b && b->textMeshValue) << "a number badge";
        EXPECT_EQ(b->textMeshValue->text(), c.text);
        EXPECT_TRUE(b->textMeshValue->gameObject().activeInHierarchy());
    }
    hexpop::Bubble* gold = At({0, 2});
    ASSERT_TRUE(gold);
    const engine::SpritePtr before = gold->render->sprite();
    // Odd rows sit half a cell to the right, so (1, 0) touches (0, 0) and (0, 1) but not the gold
    // at (0, 2). The gold is hit by what the landing sets off, not by the shot touching it.
    ShootInto({1, 0});
    ASSERT_GE(Finger::RunUntilTurnOver(), 0);
    // The same pointer in the cell shows that the bubble survived. One hit of three leaves two,
    // hence the 2.0 and the picture ending in _2.
    ASSERT_EQ(At({0, 2}), gold) << "a gold bubble takes three hits";
    EXPECT_FLOAT_EQ(gold->bData.valueBad, 2.0f);
    EXPECT_NE(gold->render->sprite(), before);
    EXPECT_EQ(gold->render->sprite(), engine::SpriteLibrary::Find("Sprites/Bubbles/bubble_gold_2"));
}

}  // namespace

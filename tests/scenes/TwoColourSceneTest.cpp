// A two-colour bubble in the real level scene shows both colours: its second colour is
// one of the level's others and the half laid over the ball is that colour's sprite.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

TEST(TwoColourScene, TheSecondColourIsAnotherOfTheLevelsAndIsDrawnOverTheBall) {
    scenetest::MainGameScene scene;
    foundationtest::LogCapture log;
    scene.Load("two_colour_on_a_busy_board");
    ASSERT_GE(scenetest::MainGameScene::RunUntilIngame(), 0);
    const hexpop::Bubble* b = scenetest::MainGameScene::Board()->At(2, 1);
    ASSERT_TRUE(b && b->type == hexpop::BubbleType::TwoColor);
    EXPECT_NE(b->twoColor, b->bData.color);
    EXPECT_NE(b->twoColor, hexpop::BubbleColor::None);
    ASSERT_TRUE(b->childObject);
    EXPECT_TRUE(b->childObject->activeInHierarchy());
    const auto* half = b->childObject->GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_TRUE(half && half->sprite());
    EXPECT_EQ(half->sprite()->name(), b->bubbleManager->GetTwoColorSprite(b->twoColor));
    EXPECT_EQ(half->sortingOrder(), b->render->sortingOrder()) << "it sorts with the ball";
    EXPECT_LT(half->transform().position().z, b->render->transform().position().z) << "in front of the ball";
    EXPECT_FALSE(log.Contains("Bug Select new Bubble"));
}

}  // namespace

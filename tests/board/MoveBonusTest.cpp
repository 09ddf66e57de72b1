// The burst of small bubbles when moves are granted, in the shipped level scene.
#include <gtest/gtest.h>

#include "board/figures/MoveBonus.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "shooter/CharacterBaseController.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using scenetest::Finger;
using scenetest::MainGameScene;

TEST(MoveBonus, GrantedMovesSendTheBubblesToTheCounterAndTheCatIdlesAgain) {
    MainGameScene scene;
    scene.Load("three_match");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    auto* bonus = MainGameScene::Find<hexpop::MoveBonus>();
    auto* cat = MainGameScene::Find<hexpop::CharacterBaseController>();
    ASSERT_TRUE(bonus && cat);
    ASSERT_FALSE(bonus->gameObject().activeSelf());
    ASSERT_FALSE(bonus->bubbles.empty());
    cat->PlayLoseAnimation();

    const int before = hexpop::GameDefine::NUMBER_SHOTS;
    Finger::Gun()->UpdateOutOfMoveBonus(5);
    EXPECT_EQ(hexpop::GameDefine::NUMBER_SHOTS, before + 5);
    EXPECT_EQ(cat->state, hexpop::CharacterBaseController::CharacterState::Idle);
    EXPECT_TRUE(bonus->gameObject().activeSelf());
    EXPECT_EQ(bonus->bubbles.front()->localScale().x, 0.0f) << "the bubbles start unseen";

    // Popped out, all of them, before they fly.
    engine::Runtime::RunFrames(60);
    for (engine::Transform* b : bonus->bubbles) EXPECT_NEAR(b->localScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(bonus->transform().localScale().x, 1.5f, 0.01f);

    // Then each reaches the move counter, faded out, and the effect puts itself away.
    const engine::Vector3 counter = Finger::Gun()->txtNumberShoot->transform().position();
    MainGameScene::RunUntil([bonus] { return !bonus->gameObject().activeSelf(); }, 240);
    EXPECT_FALSE(bonus->gameObject().activeSelf());
    for (std::size_t i = 0; i < bonus->bubbles.size(); ++i) {
        EXPECT_NEAR(engine::Vector3::Distance(bonus->bubbles[i]->position(), counter), 0.0f, 0.01f) << i;
        EXPECT_NEAR(bonus->bubbleImgs[i]->GetAlpha(), 0.0f, 0.01f) << i;
    }

    // A second grant starts from the home positions again.
    Finger::Gun()->UpdateOutOfMoveBonus(3);
    EXPECT_EQ(bonus->bubbles.front()->localPosition(), bonus->bubblePos.front());
    EXPECT_NEAR(bonus->bubbleImgs.front()->GetAlpha(), 1.0f, 0.01f);
}

}  // namespace

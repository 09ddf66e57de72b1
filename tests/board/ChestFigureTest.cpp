// The chest that stands for the clear-the-board goal, in the shipped level scene.
#include <gtest/gtest.h>

#include "board/figures/ChestFigure.h"
#include "engine/anim/SkeletonAnimation.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using scenetest::MainGameScene;

// Reads the entry on track 0. With no entry it returns a marker string, so a comparison on an idle
// track fails with readable text instead of dereferencing null.
std::string Playing(engine::SkeletonAnimation* skeleton) {
    auto entry = skeleton->state().GetCurrent(0);
    return entry ? entry->animationName() : "<nothing>";
}

TEST(ChestFigure, StandsOnlyOverAClearTheBoardLevel) {
    {
        // The inner block destroys this scene before the second level loads, so the later Find
        // cannot pick up a chest from the first one.
        MainGameScene scene;
        scene.Load("win_buddy");
        ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
        auto* chest = MainGameScene::Find<hexpop::ChestFigure>();
        ASSERT_TRUE(chest);
        EXPECT_FALSE(chest->gameObject().activeInHierarchy());
    }
    MainGameScene scene;
    scene.Load("three_match");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    auto* chest = MainGameScene::Find<hexpop::ChestFigure>();
    ASSERT_TRUE(chest && chest->gameObject().activeInHierarchy());
    EXPECT_EQ(Playing(chest->chestAnim), "Idle_before");
}

TEST(ChestFigure, OpensAfterItsLandingWithItsSoundThenIdlesOpen) {
    MainGameScene scene;
    scene.Load("three_match");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    auto* chest = MainGameScene::Find<hexpop::ChestFigure>();
    ASSERT_TRUE(chest);
    std::vector<hexpop::TypeAudio> sounds;
    // Set before the chest opens so that the whole run up to Open is recorded. The vector
    // comparison below then fails on a repeated or additional cue as well as on a missing one.
    chest->playSound = [&](hexpop::TypeAudio cue) { sounds.push_back(cue); };
    const float startY = chest->transform().localPosition().y;
    chest->PlayChestOpenAnim();
    EXPECT_EQ(Playing(chest->chestAnim), "Landing");
    MainGameScene::RunUntil([&] { return Playing(chest->chestAnim) == "Open"; }, 120);
    EXPECT_EQ(sounds, std::vector<hexpop::TypeAudio>{hexpop::TypeAudio::Eff_OpenChest});
    // By the time Open starts the landing has finished: the chest rests 6 units below where it
    // stood, relative to its own start height.
    EXPECT_NEAR(chest->transform().localPosition().y, startY - 6.0f, 0.01f);
    EXPECT_NEAR(chest->transform().localScale().x, 0.6f, 0.01f);
    MainGameScene::RunUntil([&] { return Playing(chest->chestAnim) == "Idle_after"; }, 120);
    // The wait also ends when its limit runs out, so the state is checked again here.
    EXPECT_EQ(Playing(chest->chestAnim), "Idle_after");
    EXPECT_TRUE(chest->chestOpenEffect->activeSelf());
    chest->PlayChestFlyUpAnim();
    EXPECT_EQ(Playing(chest->chestAnim), "Fly_up");
}

}  // namespace

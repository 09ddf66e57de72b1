// The characters beside the launcher in the shipped level scene: every clip their lists
// name exists, and they play the right clip at the named moments.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "scenes/SceneSettings.h"
#include "shooter/BoosterCharacterController.h"
#include "shooter/CharacterBaseController.h"
#include "shooter/SubCharacterController.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/BoosterAdsController.h"

namespace {

using hexpop::BoosterCharacterController;
using hexpop::CharacterBaseController;
using scenetest::Finger;
using scenetest::MainGameScene;
using State = CharacterBaseController::CharacterState;

// Reads animation track 0. A missing skeleton or an empty track gives a readable text, so a test
// fails on the comparison instead of crashing on a null pointer.
std::string Playing(engine::SkeletonAnimation* skeleton) {
    auto entry = skeleton ? skeleton->state().GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : "<nothing>";
}

// Looks the character up afresh on each call. The tests assert the result before using it, as a
// scene may hold none.
CharacterBaseController* Cat() { return MainGameScene::Find<CharacterBaseController>(); }

// A clip name that is missing from the skeleton would only show when that clip is due, so each
// listed name is looked up in advance. The level is one with the booster bar, so that the helpers
// exist as well.
TEST(Characters, EveryClipTheSceneNamesIsInTheCharactersAnimation) {
    MainGameScene scene;
    scene.Load("booster_bar", hexpop::GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    CharacterBaseController* cat = Cat();
    ASSERT_TRUE(cat);
    for (const auto* list : {&cat->idleAnims, &cat->winAnims, &cat->loseAnims}) {
        for (const std::string& clip : *list) EXPECT_TRUE(cat->skeletonAnimation->FindAnimation(clip)) << clip;
    }
    EXPECT_TRUE(cat->skeletonAnimation->FindAnimation(cat->startAnim));
    EXPECT_TRUE(cat->skeletonAnimation->FindAnimation(cat->warningAnim));
    auto* helpers = MainGameScene::Find<hexpop::SubCharacterController>();
    ASSERT_TRUE(helpers);
    // Goes through the helpers of all modes, not just the one in use, so a wrong name in a mode
    // this level does not play is found too.
    for (BoosterCharacterController* helper : helpers->charsByMode) {
        ASSERT_TRUE(helper);
        for (const auto* list : {&helper->idleAnimStr, &helper->activeBoosterStr, &helper->activeAnimStr,
                                 &helper->winAnimStr, &helper->failAnimStr}) {
            // An empty list would pass the loop below without checking anything.
            EXPECT_FALSE(list->empty());
            for (const std::string& clip : *list) {
                EXPECT_TRUE(helper->skeletonAnimation->FindAnimation(clip)) << helper->gameObject().name() << " " << clip;
            }
        }
    }
}

TEST(Characters, TheCatEntersOnceWarnsWhenMovesRunLowAndSulksOnceAtTheEnd) {
    MainGameScene scene;
    scene.Load("lose");
    CharacterBaseController* cat = Cat();
    ASSERT_TRUE(cat);
    // The opening pan is over (at once on a board this small): the entrance plays, then the idle.
    EXPECT_EQ(Playing(cat->skeletonAnimation), cat->startAnim);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    // The result is not checked here; if the idle never starts within 240 frames, the next line
    // fails and names the clip that is playing.
    MainGameScene::RunUntil([cat] { return cat->state == State::Idle; }, 240);
    EXPECT_EQ(Playing(cat->skeletonAnimation), cat->idleAnims[0]);
    // Asks for the entrance a second time, when the cat is already idle. The call must leave the
    // running idle clip alone.
    cat->StartIdleMidAnimation();
    EXPECT_EQ(Playing(cat->skeletonAnimation), cat->idleAnims[0]) << "the entrance ran twice";

    cat->PlayWarningAnim();
    EXPECT_EQ(cat->state, State::Warning);
    EXPECT_EQ(Playing(cat->skeletonAnimation), cat->warningAnim);
    // The warning is a passing state: nobody ends it, the cat goes back to idle by itself.
    MainGameScene::RunUntil([cat] { return cat->state == State::Idle; }, 240);

    // The one move of this level misses: the level is lost and the cat sulks.
    auto aim = Finger::AimFor({1, 5});
    // No aim may lead to that cell, and the result must not be dereferenced when it is empty.
    ASSERT_TRUE(aim);
    Finger finger;
    finger.ShootAt(aim->touch);
    MainGameScene::RunUntil([cat] { return cat->state == State::Fail; }, 600);
    ASSERT_EQ(cat->state, State::Fail);
    // Losing plays one of two clips, so the one chosen is remembered. The second lose call is then
    // compared with that clip and not with a fixed name.
    const std::string sulk = Playing(cat->skeletonAnimation);
    EXPECT_TRUE(sulk == cat->loseAnims[0] || sulk == cat->loseAnims[1]) << sulk;
    cat->PlayLoseAnimation();
    EXPECT_EQ(Playing(cat->skeletonAnimation), sulk) << "a second lose call changed the clip";
}

TEST(Characters, TheHelperShowsTheBallThenThrowsItWithItsClips) {
    MainGameScene scene;
    scene.Load("booster_bar", hexpop::GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    auto* bar = hexpop::BoosterAdsController::Instance;
    BoosterCharacterController* helper = bar->subCharCtr->currentCharCtr;
    ASSERT_TRUE(helper);
    // One call with the full refill amount fills the bar, and the helper reacts at once, before
    // any frame has run.
    bar->RefillBoosterBar(hexpop::GameDefine::REFILL_BOOSTER_NUM);
    EXPECT_EQ(Playing(helper->skeletonAnimation), helper->activeBoosterStr[0]);
    // The clip that presents the ball has to finish first; only then does the helper settle into
    // the idle checked below.
    MainGameScene::RunUntil([helper] { return !helper->playingAnim; }, 240);
    EXPECT_EQ(Playing(helper->skeletonAnimation), helper->idleAnimStr[3]) << "the owl's idle while it carries a ball";
    bar->UseAdsBooster();
    EXPECT_EQ(Playing(helper->skeletonAnimation), helper->activeAnimStr[0]);
    // The throw takes several frames to reach the launcher. The loaded bubble's type is read only
    // after the switch is over, or after 120 frames at most.
    MainGameScene::RunUntil([] { return !Finger::Gun()->isSwitchingBooster; }, 120);
    EXPECT_EQ(Finger::Loaded()->type, hexpop::BulletType::Lightning);
}

}  // namespace

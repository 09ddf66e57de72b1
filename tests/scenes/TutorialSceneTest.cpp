// Tutorials in the real level scene, through the real pointer: the popup's pages, the
// spotlight and its finger, the one action a tutorial lets through, the end of the
// tutorial on that action, and a tutorial shown once per profile.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpotlightOverlay.h"
#include "engine/ui/Text.h"
#include "foundation/GameManager.h"
#include "scenes/MainGameTutorial.h"
#include "shooter/BoosterCharacterController.h"
#include "shooter/SubCharacterController.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/BoosterAdsController.h"
#include "ui/TutorialFinger.h"
#include "ui/TutorialManager.h"
#include "ui/UIPopupController.h"
#include "ui/UIPopupTutorial.h"

namespace {

using hexpop::GameDefine;
using hexpop::GameManager;
using hexpop::GameState;
using hexpop::State;
using hexpop::TaughtAction;
using hexpop::TutorialData;
using hexpop::TutorialManager;
using scenetest::Finger;
using scenetest::MainGameScene;

// Two picture pages followed by a highlight that waits for the swap. Each call builds an equal
// copy, so a test can hand a second one to Seen() or read its highlightSize.
TutorialData SwapTutorial(int level) {
    TutorialData data;
    data.id = "test_swap";
    data.level = level;
    data.tutorialType = TutorialData::TutorialType::Image;
    data.pages = {{"tutorial_swap", "txt_tutorial_swap_1", false}, {"tutorial_swap_tap", "txt_tutorial_swap_2", false}};
    data.highlightPoint = "swapArea";
    data.taughtAction = TaughtAction::Swap;
    return data;
}

// Has no pages, so a test goes directly to waiting for the spotlight, with no popup button to
// press first.
TutorialData BoosterTutorial(int level) {
    TutorialData data;
    data.id = "test_booster";
    data.level = level;
    data.tutorialType = TutorialData::TutorialType::Highlight;
    data.highlightPoint = "boosterHelper";
    data.taughtAction = TaughtAction::Booster;
    return data;
}

struct TutorialSceneTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;

    // The tutorial list is static and outlives the scene, so it is emptied here or the next test
    // would be offered this one's tutorials.
    ~TutorialSceneTest() override { hexpop::MainGameTutorial::SetTutorialsForOtherLevels({}); }

    void Load(const std::string& fixture, int level, std::vector<TutorialData> tutorials) {
        // Set before the scene loads: the tests expect HELP_GAME to be on as soon as Load returns.
        hexpop::MainGameTutorial::SetTutorialsForOtherLevels(std::move(tutorials));
        scene.Load(fixture, level);
    }

    static TutorialManager* Tutorials() { return TutorialManager::instance; }
    static hexpop::UIPopupTutorial* Popup() { return Tutorials()->popupTutorial; }

    static engine::Vector2 ScreenCentre(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        // A missing object gives a point far off the screen, so the press lands on nothing and the
        // test fails on its own checks.
        if (!o) return {-1000, -1000};
        engine::Vector2 corners[4];
        o->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const auto* canvas = o->GetComponentInParent<engine::Canvas>();
        // Corners 0 and 2 are diagonal, so their midpoint is the centre: (2, 1) and (6, 3) give
        // (4, 2). The canvas then turns it into the screen coordinates the pointer works in.
        return canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    }

    // The popup has grown in and its button has popped in: it takes a press.
    static bool PopupSteady() {
        auto* popup = Popup();
        return popup->IsOpenAndSteady() && popup->popupContent->localScale().x >= 0.999f &&
               popup->playBtnScale->localScale().x >= 0.999f;
    }

    void PressPlayButton() {
        // Pressing waits until both scales are within a thousandth of full size. A failed ASSERT
        // leaves only this helper; the calling test goes on, already marked as failed.
        ASSERT_GE(MainGameScene::RunUntil(PopupSteady, 600), 0);
        finger.input.Press(ScreenCentre("TutorialPlayButton")).Wait(1).Release();
        finger.Play();
    }

    static bool SpotlightDown() {
        // Both halves are needed: an action is being waited for, and the shrinking animation is
        // over, so the spotlight has its final size.
        return Tutorials()->WaitingAction() != TaughtAction::None && !Tutorials()->onHighlightAnim;
    }

    // A whole aim above the launcher and its release: what a shot would be.
    void TryToShoot() {
        // Aims straight up from the launcher. Whether it counts as a shot is for the caller to
        // judge, by comparing NUMBER_SHOTS before and after.
        const engine::Vector2 at = Finger::Gun()->gunUIPos + engine::Vector2{0, 300};
        finger.input.Press(at).Wait(2).Release();
        finger.Play();
    }

    void TapBelowTheLauncher() {
        const engine::Vector2 gun = Finger::Gun()->gunUIPos;
        // Same x as the launcher at half its height: a launcher at y 400 is tapped at y 200. This
        // is the tap that asks for a swap.
        finger.input.Press({gun.x, gun.y * 0.5f}).Wait(1).Release();
        finger.Play();
    }

    void TapTheHelper() {
        auto* bar = hexpop::BoosterAdsController::Instance;
        const engine::Vector3 at = bar->subCharCtr->currentCharCtr->triggerArea->position();
        // The helper stands in the world, so its position goes through the launcher's camera to
        // become a screen point.
        finger.input.Press(Finger::Gun()->cam->WorldToScreenPoint(at).xy()).Wait(1).Release();
        finger.Play();
    }

    // Runs a few frames and says whether the launcher swapped meanwhile.
    static bool SwapsWithin(int frames) {
        // Looks before running each frame, so a swap already started by the tap is seen at once. A
        // false answer means all the frames were run without one.
        for (int i = 0; i < frames; ++i) {
            if (Finger::Gun()->switchingBubble) return true;
            engine::Runtime::RunFrames(1);
        }
        return false;
    }
};

TEST_F(TutorialSceneTest, ThePopupPagesThroughThePointerAndThenOnlyTheSwapEndsTheTutorial) {
    Load("three_match", 3, {SwapTutorial(3)});
    ASSERT_TRUE(GameManager::HELP_GAME);
    ASSERT_GE(MainGameScene::RunUntil(PopupSteady, 900), 0);
    // The same text object serves both pages, so this pointer is read again after the first press.
    auto* counter = engine::Object::Find("TutorialPageCounterText")->GetComponent<engine::Text>();
    EXPECT_EQ(counter->text(), "1 / 2");
    EXPECT_NE(Popup()->imgHelpGame->sprite(), nullptr) << "the page shows its picture";
    EXPECT_EQ(GameState::state, State::Waiting) << "the level waits on the popup";

    PressPlayButton();
    // The first press only turns the page; it takes the second, on the last page, to close the
    // popup.
    EXPECT_TRUE(Popup()->IsShown());
    EXPECT_EQ(counter->text(), "2 / 2");
    PressPlayButton();
    ASSERT_GE(MainGameScene::RunUntil([] { return !Popup()->IsShown(); }, 120), 0);
    EXPECT_TRUE(GameManager::HELP_GAME) << "a highlight follows the pages";

    // Taps are tried only once the spotlight has settled, so a refusal comes from the tutorial's
    // rule and not from the animation.
    ASSERT_GE(MainGameScene::RunUntil(SpotlightDown, 240), 0);
    auto* finger = Popup()->finger;
    ASSERT_TRUE(finger->Showing());

    // Everything but the swap is refused, and the tutorial goes on.
    const int shots = GameDefine::NUMBER_SHOTS;
    TryToShoot();
    // Gives a shot time to show itself, so the unchanged count below means it was refused and not
    // merely late.
    engine::Runtime::RunFrames(20);
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, shots);
    EXPECT_EQ(Finger::Loaded()->state, hexpop::BulletState::Stop) << "no shot left the launcher";
    EXPECT_TRUE(GameManager::HELP_GAME);
    EXPECT_TRUE(Tutorials()->HighlightShown());

    TapBelowTheLauncher();
    // Passes on either sign, a swap in progress or the tutorial having ended; the next line then
    // insists on the end.
    EXPECT_TRUE(SwapsWithin(20) || !GameManager::HELP_GAME) << "the taught swap was not taken";
    EXPECT_FALSE(GameManager::HELP_GAME);
    EXPECT_EQ(GameState::state, State::Ingame);
    EXPECT_FALSE(finger->Showing());
    EXPECT_TRUE(TutorialManager::Seen(SwapTutorial(3)));
    // The highlight may outlast the tutorial by some frames, so its going is waited for and not
    // expected at once.
    ASSERT_GE(MainGameScene::RunUntil([] { return !Tutorials()->HighlightShown(); }, 120), 0);

    // The level is played as usual from here.
    MainGameScene::RunUntil(Finger::LauncherReady);
    TryToShoot();
    // The same gesture that was refused above now costs exactly one shot, which shows the block
    // was lifted.
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, shots - 1);
}

TEST_F(TutorialSceneTest, TheSpotlightShrinksOntoThePointAndTheFingerShowsIt) {
    Load("three_match", 3, {SwapTutorial(3)});
    PressPlayButton();
    PressPlayButton();
    // Waits for the highlight to appear, not to settle: the first size has to be read while the
    // hole is still large.
    ASSERT_GE(MainGameScene::RunUntil([] { return Tutorials()->HighlightShown(); }, 240), 0);
    engine::SpotlightOverlay* spot = Tutorials()->highlightMask;
    const float first = spot->holeSize().x;
    ASSERT_GE(MainGameScene::RunUntil(SpotlightDown, 240), 0);
    const float last = spot->holeSize().x;
    // With a final width of 100, the first one read has to be above 1000.
    EXPECT_GT(first, 10 * last) << "the spotlight starts over the whole screen";
    EXPECT_NEAR(last, SwapTutorial(3).highlightSize * Tutorials()->pointScale, 0.5f);
    // Centred over the waiting bubble, which the finger's tip points at.
    const engine::Vector3 preview = Finger::Gun()->bulletPreloadTr->position();
    // Kept before the next call, which moves the hole. If the hole was already over the waiting
    // bubble, the two centres differ by less than half a unit.
    const engine::Vector2 shown = spot->holeCenter();
    spot->SetHoleOverWorldPoint(preview, Finger::Gun()->cam);
    EXPECT_LT(engine::Vector2::Distance(shown, spot->holeCenter()), 0.5f);
    EXPECT_LT(engine::Vector3::Distance(Popup()->finger->Tip(), preview), 1.5f);
}

TEST_F(TutorialSceneTest, ABoosterTutorialChargesTheBarAndEndsOnlyOnTheTapOnTheHelper) {
    Load("booster_bar", GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL, {BoosterTutorial(GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL)});
    ASSERT_TRUE(GameManager::HELP_GAME);
    ASSERT_GE(MainGameScene::RunUntil(SpotlightDown, 900), 0);
    auto* bar = hexpop::BoosterAdsController::Instance;
    // Nothing in this test fills the bar, so a full one here comes from the tutorial itself.
    EXPECT_TRUE(bar->BoosterReady()) << "a booster is taught with a full bar";
    MainGameScene::RunUntil([bar] { return bar->CanUseBooster(); }, 240);

    // The same tap that ends the swap tutorial must do nothing here, since only the taught action
    // is let through.
    TapBelowTheLauncher();
    EXPECT_FALSE(SwapsWithin(20)) << "the swap is not what this tutorial teaches";
    const int shots = GameDefine::NUMBER_SHOTS;
    TryToShoot();
    engine::Runtime::RunFrames(20);
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, shots);
    EXPECT_TRUE(GameManager::HELP_GAME);

    TapTheHelper();
    EXPECT_FALSE(GameManager::HELP_GAME);
    // The tap has to do more than close the tutorial: the charge is spent and the launcher is
    // changing to the booster.
    EXPECT_FALSE(bar->BoosterReady()) << "the helper threw the booster";
    EXPECT_TRUE(Finger::Gun()->isSwitchingBooster);
    EXPECT_EQ(GameState::state, State::Ingame);
}

TEST_F(TutorialSceneTest, ATutorialIsShownOncePerProfile) {
    Load("three_match", 3, {SwapTutorial(3)});
    PressPlayButton();
    PressPlayButton();
    ASSERT_GE(MainGameScene::RunUntil(SpotlightDown, 240), 0);
    TapBelowTheLauncher();
    // Asserted because the second load means nothing unless the tutorial was really finished in
    // the first.
    ASSERT_FALSE(GameManager::HELP_GAME);

    // The same level again, on the same profile.
    engine::SceneManager::LoadScene("MainGame");
    engine::Runtime::RunFrames(1);
    // No new tutorial list was set for this load, so it is having been played once that keeps the
    // swap tutorial away.
    EXPECT_FALSE(GameManager::HELP_GAME);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    EXPECT_FALSE(Popup()->IsShown());
    EXPECT_FALSE(Tutorials()->HighlightShown());
}

TEST_F(TutorialSceneTest, ALevelWithoutATutorialStartsAsUsual) {
    // The only tutorial on offer is for level 3, so level 4 finds no match.
    Load("three_match", 4, {SwapTutorial(3)});
    EXPECT_FALSE(GameManager::HELP_GAME);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    EXPECT_FALSE(Popup()->IsShown());
}

TEST_F(TutorialSceneTest, AHighlightOnAPointTheSceneDoesNotHaveEndsTheTutorialInsteadOfWaitingForever) {
    TutorialData broken = BoosterTutorial(3);
    broken.highlightPoint = "nowhere";
    Load("three_match", 3, {broken});
    // The bad point name does not stop the tutorial from starting; it has to end itself later,
    // when there is nothing to highlight.
    ASSERT_TRUE(GameManager::HELP_GAME);
    ASSERT_GE(MainGameScene::RunUntilIngame(900), 0);
    EXPECT_FALSE(GameManager::HELP_GAME);
    MainGameScene::RunUntil(Finger::LauncherReady);
    const int shots = GameDefine::NUMBER_SHOTS;
    TryToShoot();
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, shots - 1);
}

TEST_F(TutorialSceneTest, APictureTutorialWithoutHighlightStartsTheLevelWhenItsPopupCloses) {
    TutorialData picture = SwapTutorial(3);
    // With no point to highlight, no swap is waited for although taughtAction is still Swap;
    // closing the popup is enough.
    picture.highlightPoint.clear();
    // One page is left, so a single press closes the popup.
    picture.pages.resize(1);
    // Start and end differ, which makes the finger show a drag and not a tap.
    picture.fingerStartPos = {5.5f, 1.0f, 0};
    picture.fingerEndPos = {3.0f, 4.0f, 0};
    Load("three_match", 3, {picture});
    PressPlayButton();
    ASSERT_GE(MainGameScene::RunUntilIngame(120), 0);
    EXPECT_FALSE(GameManager::HELP_GAME);
    // Here the finger outlasts the tutorial: HELP_GAME is already off, and it stays until the
    // player aims.
    EXPECT_TRUE(Popup()->finger->Showing()) << "the finger shows the drag";
    // Aiming takes the finger away (once the popup's dimming has gone, which takes presses).
    ASSERT_GE(MainGameScene::RunUntil([] { return !hexpop::UIPopupController::Instance->panelPopup->activeSelf(); }, 120), 0);
    ASSERT_GE(MainGameScene::RunUntil(Finger::LauncherReady), 0);
    const int shots = GameDefine::NUMBER_SHOTS;
    TryToShoot();
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, shots - 1);
    EXPECT_FALSE(Popup()->finger->Showing());
}

}  // namespace

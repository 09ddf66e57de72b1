/*
 * Drives the level scene with made-up SDL key, pad and stick events and checks that the game aims,
 * fires, swaps and pauses as a player would expect. An event takes effect in two steps: the
 * translation queues it as a control change, and a later poll, which the scene tests get by
 * running frames, makes it visible to the game. Scene tests therefore wait for the launcher, send
 * input, run some frames and only then read the aim, the shot count or the open popup. The two
 * tests at the end skip the scene and poll the controls by hand, to pin down press counting and
 * the stick's dead zone. The control state is static and outlives each test, so it is reset around
 * every use.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl/SdlEvents.h"
#include "engine/input/Controls.h"
#include "foundation/GameDefine.h"
#include "shooter/KeyboardAim.h"
#include "ui/UIPopupController.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using scenetest::Finger;
using scenetest::MainGameScene;

// Keys and pad events go through the window's own event translation, as SDL delivers them.
struct KeyboardAimSceneTest : ::testing::Test {
    MainGameScene scene;
    engine::SdlEvents events;
    engine::Letterbox letterbox;

    // Reset on both sides, so that a key still held when a test ends early can't reach the next
    // one.
    KeyboardAimSceneTest() { engine::Controls::Reset(); }
    ~KeyboardAimSceneTest() override { engine::Controls::Reset(); }

    void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        events.Translate(e, letterbox);
    }
    void PadButton(int button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(button);
        events.Translate(e, letterbox);
    }
    // Takes the raw SDL axis value, from -32768 (full left) to 32767 (full right). The stick keeps
    // its last value until another event changes it, so a test must send 0 to let go.
    void Stick(Sint16 x) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = x;
        events.Translate(e, letterbox);
    }
    static hexpop::KeyboardAim* Aim() { return MainGameScene::Find<hexpop::KeyboardAim>(); }
    static int ShotsLeft() { return hexpop::GameDefine::NUMBER_SHOTS; }
};

TEST_F(KeyboardAimSceneTest, ArrowKeysTurnTheAimWithTheDotsShownAndSpaceFiresTheShot) {
    scene.Load("straight_up");
    // RunUntil gives a negative number when the condition isn't met within its frame limit.
    ASSERT_GE(MainGameScene::RunUntil(Finger::LauncherReady), 0);
    const int shots = ShotsLeft();
    Key(SDLK_RIGHT, true);
    engine::Runtime::RunFrames(20);
    ASSERT_TRUE(Aim()->Aiming());
    // 90 degrees is straight up and turning right lowers the angle, so the aim must have passed
    // 80.
    const double turned = Aim()->AimDegrees();
    EXPECT_LT(turned, 90.0 - 10.0) << "a third of a second at full speed turns the aim right";
    EXPECT_FALSE(Finger::Gun()->listDotActive.empty()) << "the aiming dots show the path";

    // The modifier turns finely: the same time turns it far less.
    Key(SDLK_LSHIFT, true);
    engine::Runtime::RunFrames(20);
    // Right is still held here. If the first 20 frames turned the aim from 90 to 70, these 20 may
    // add less than 10 degrees.
    EXPECT_LT(turned - Aim()->AimDegrees(), (90.0 - turned) * 0.5);
    Key(SDLK_LSHIFT, false);
    Key(SDLK_RIGHT, false);

    Key(SDLK_SPACE, true);
    engine::Runtime::RunFrames(3);
    Key(SDLK_SPACE, false);
    ASSERT_GE(Finger::RunUntilTurnOver(), 0);
    EXPECT_EQ(ShotsLeft(), shots - 1) << "the shot was fired and landed";
    EXPECT_FALSE(Aim()->Aiming());
}

TEST_F(KeyboardAimSceneTest, TheGamepadStickAimsAndTheAButtonFires) {
    scene.Load("straight_up");
    ASSERT_GE(MainGameScene::RunUntil(Finger::LauncherReady), 0);
    const int shots = ShotsLeft();
    Stick(-30000);  // left
    engine::Runtime::RunFrames(15);
    Stick(0);
    // One frame with the stick at rest lets the game see the centred value before the aim is read
    // and the button goes down.
    engine::Runtime::RunFrames(1);
    EXPECT_GT(Aim()->AimDegrees(), 95.0);
    PadButton(SDL_CONTROLLER_BUTTON_A, true);
    engine::Runtime::RunFrames(2);
    PadButton(SDL_CONTROLLER_BUTTON_A, false);
    engine::Runtime::RunFrames(3);  // the release reaches the launcher
    ASSERT_GE(Finger::RunUntilTurnOver(), 0);
    EXPECT_EQ(ShotsLeft(), shots - 1);
}

TEST_F(KeyboardAimSceneTest, TabSwapsTheTwoWaitingBubbles) {
    scene.Load("time_poison_far");
    ASSERT_GE(MainGameScene::RunUntil(Finger::LauncherReady), 0);
    auto* gun = Finger::Gun();
    // Both colours are copied before the swap, since the bubbles themselves change places or
    // contents.
    const auto loaded = Finger::Loaded()->bulletData.color;
    const auto next = gun->bulletPreload->bulletData.color;
    ASSERT_NE(loaded, next) << "the fixture loads two colours";
    Key(SDLK_TAB, true);
    engine::Runtime::RunFrames(2);
    Key(SDLK_TAB, false);
    engine::Runtime::RunFrames(3);  // the tap reaches the launcher
    MainGameScene::RunUntil(Finger::LauncherReady);
    EXPECT_EQ(Finger::Loaded()->bulletData.color, next);
    EXPECT_EQ(gun->bulletPreload->bulletData.color, loaded);
}

TEST_F(KeyboardAimSceneTest, EscapePausesTheLevelAndALostFocusDoesToo) {
    scene.Load("straight_up");
    ASSERT_GE(MainGameScene::RunUntil(Finger::LauncherReady), 0);
    auto* popups = MainGameScene::Find<hexpop::UIPopupController>();
    ASSERT_TRUE(popups);
    Key(SDLK_ESCAPE, true);
    engine::Runtime::RunFrames(30);
    Key(SDLK_ESCAPE, false);
    EXPECT_EQ(popups->showPopup, hexpop::UIPopupController::Settings);

    popups->DoHidePopup(hexpop::UIPopupController::Settings, true);
    engine::Runtime::RunFrames(60);
    // The popup must be gone first, or the last check would pass on the one Escape opened.
    ASSERT_EQ(popups->showPopup, hexpop::UIPopupController::None);
    popups->OnApplicationFocus(false);
    engine::Runtime::RunFrames(30);
    EXPECT_EQ(popups->showPopup, hexpop::UIPopupController::Settings);
}

TEST(Controls, AnActionHeldByTwoSourcesStaysDownUntilBothLetGo) {
    using A = engine::Controls::Action;
    engine::Controls::Reset();
    engine::Controls::QueuePress(A::Confirm);
    engine::Controls::Poll();
    EXPECT_TRUE(engine::Controls::Pressed(A::Confirm));
    engine::Controls::QueuePress(A::Confirm);  // the pad's A while Space is down
    engine::Controls::Poll();
    EXPECT_FALSE(engine::Controls::Pressed(A::Confirm)) << "already down";
    engine::Controls::QueueRelease(A::Confirm);
    engine::Controls::Poll();
    EXPECT_TRUE(engine::Controls::Held(A::Confirm));
    engine::Controls::QueueRelease(A::Confirm);
    engine::Controls::Poll();
    EXPECT_TRUE(engine::Controls::Released(A::Confirm));
    // Both calls are handled by one poll. If the count fell to -1 here, the press would only bring
    // it back to 0 and Pressed would stay false.
    engine::Controls::QueueRelease(A::Confirm);  // a stray release never goes below zero
    engine::Controls::QueuePress(A::Confirm);
    engine::Controls::Poll();
    EXPECT_TRUE(engine::Controls::Pressed(A::Confirm));
    engine::Controls::Reset();
}

TEST(Controls, TheStickHasADeadZoneAndKeysWinOverIt) {
    engine::SdlEvents events;
    engine::Letterbox letterbox;
    engine::Controls::Reset();
    auto stick = [&](Sint16 v) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = v;
        events.Translate(e, letterbox);
        engine::Controls::Poll();
        return engine::Controls::Horizontal();
    };
    EXPECT_EQ(stick(4000), 0.0f) << "a resting stick drifts a little";
    EXPECT_GT(stick(32767), 0.99f);
    // -20000 is about -0.61 of the full range; the looser bound leaves room for a scale that
    // starts at the edge of the dead zone.
    EXPECT_LT(stick(-20000), -0.4f);
    // The stick still stands at -20000, so a result of exactly 1 shows that the key replaces the
    // stick's value instead of being added to it.
    engine::Controls::QueuePress(engine::Controls::Action::Right);
    engine::Controls::Poll();
    EXPECT_EQ(engine::Controls::Horizontal(), 1.0f);
    engine::Controls::Reset();
}

}  // namespace

/*
 * Checks how a 720 x 1280 screen is fitted into a window and how SDL events reach the engine
 * through that fit. Letterbox converts between window points, with y down, and screen pixels, with
 * y up; SdlEvents uses it to place mouse and finger positions. The event tests translate SDL
 * events and then read the outcome from Input (after a Poll), TextEntry, AppEvents or the
 * translator's own flags. Input and TextEntry are shared static state, so the fixture resets both
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/device/AppEvents.h"
#include "engine/input/Input.h"
#include "engine/ui/TextEntry.h"

using namespace engine;

namespace {

TEST(LetterboxTest, FitsTheScreenKeepingItsShapeOnAnyWindow) {
    struct Case {
        int windowW, windowH, outputW, outputH;
        // Scale and offset are in output pixels, not window points: a 360 x 640 window with a 720
        // x 1280 output has scale 1. A bar takes half of the spare room, so a width of 1000 gives
        // (1000 - 720) / 2 = 140.
        float scale, offsetX, offsetY;
    } cases[] = {
        {720, 1280, 720, 1280, 1.0f, 0, 0},        // exact
        {360, 640, 360, 640, 0.5f, 0, 0},          // scaled down to fit a display
        {1000, 1280, 1000, 1280, 1.0f, 140, 0},    // too wide: bars left and right
        {720, 1600, 720, 1600, 1.0f, 0, 160},      // too tall: bars top and bottom
        {360, 640, 720, 1280, 1.0f, 0, 0},         // HiDPI: twice the pixels of the points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        Letterbox box{720, 1280, c.windowW, c.windowH, c.outputW, c.outputH};
        EXPECT_FLOAT_EQ(box.scale(), c.scale);
        EXPECT_FLOAT_EQ(box.offset().x, c.offsetX);
        EXPECT_FLOAT_EQ(box.offset().y, c.offsetY);
        // The window's corners of the screen area map to the screen's corners (y up).
        Vector2 topLeft = box.ScreenToWindow({0, 1280});
        Vector2 bottomRight = box.ScreenToWindow({720, 0});
        // Converting there and back must return the same corner, which shows that the two
        // directions are inverses, flip of y included.
        EXPECT_NEAR(box.WindowToScreen(topLeft).x, 0, 1e-3f);
        EXPECT_NEAR(box.WindowToScreen(topLeft).y, 1280, 1e-3f);
        EXPECT_NEAR(box.WindowToScreen(bottomRight).x, 720, 1e-3f);
        EXPECT_NEAR(box.WindowToScreen(bottomRight).y, 0, 1e-3f);
    }
    Letterbox wide{720, 1280, 1000, 1280, 1000, 1280};
    EXPECT_FALSE(wide.IsOnScreen({100, 600}));  // on the left bar
    EXPECT_TRUE(wide.IsOnScreen({500, 600}));
    EXPECT_EQ(wide.WindowToScreen({500, 0}).x, 360);
}

struct SdlEventsTest : ::testing::Test {
    SdlEvents events;
    // One window point is two screen pixels, so the positions expected below are doubled.
    Letterbox box{720, 1280, 360, 640, 360, 640};  // half-size window
    SdlEventsTest() {
        Input::Reset();
        TextEntry::Reset();
    }
    ~SdlEventsTest() override {
        Input::Reset();
        TextEntry::Reset();
    }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // Motion and button data are different members of SDL's event union, so only the one that
        // matches the type may be filled in.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = which;
        }
        events.Translate(e, box);
    }
    void Finger(Uint32 type, float x, float y, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        // SDL gives finger positions as fractions of the window, 0 to 1, not in points.
        e.tfinger.x = x, e.tfinger.y = y, e.tfinger.fingerId = id;
        events.Translate(e, box);
    }
};

TEST_F(SdlEventsTest, MouseBecomesThePrimaryPointerInScreenPixelsYUp) {
    Mouse(SDL_MOUSEBUTTONDOWN, 90, 40);  // a quarter across, near the top
    Input::Poll();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // x is 90 * 2 = 180; y is flipped, 1280 - 40 * 2 = 1200.
    EXPECT_EQ(Input::MousePosition(), (Vector2{180, 1200}));
    Mouse(SDL_MOUSEMOTION, 100, 60);
    Mouse(SDL_MOUSEBUTTONUP, 100, 60);
    Input::Poll();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (Vector2{200, 1160}));
}

TEST_F(SdlEventsTest, TouchesAreFingersAndTheirMouseCopiesAreDropped) {
    Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 77);
    Mouse(SDL_MOUSEBUTTONDOWN, 180, 320, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
    Input::Poll();
    ASSERT_EQ(Input::TouchCount(), 1);
    // SDL's id 77 becomes the small number 1, and the next finger gets 2.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{360, 640}));
    Finger(SDL_FINGERDOWN, 0.25f, 0.75f, 78);  // a second finger gets the next number
    Finger(SDL_FINGERUP, 0.5f, 0.5f, 77);
    Input::Poll();
    // The lifted finger is still listed in the poll that follows its release, so both count.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
}

TEST_F(SdlEventsTest, TypedTextReachesTheFieldOnlyWhileOneIsFocused) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "hi");
    events.Translate(text, box);
    // No field wants text yet, so what was typed is dropped.
    EXPECT_TRUE(TextEntry::Take().empty());
    TextEntry::SetWanted(true);
    events.Translate(text, box);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    events.Translate(key, box);
    auto typed = TextEntry::Take();
    // Text and keys come out of one list, in the order they were typed.
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].text, "hi");
    EXPECT_TRUE(typed[1].isKey);
}

}  // namespace

namespace {

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

TEST_F(SdlEventsTest, FocusIsKeptUntilLostAndEveryChangeIsRaised) {
    std::vector<bool> raised;
    auto subscription = AppEvents::OnFocus([&](bool focus) { raised.push_back(focus); });
    EXPECT_TRUE(events.hasFocus());  // nothing may ever give it focus (no window manager)
    events.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), box);
    EXPECT_FALSE(events.hasFocus());
    events.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), box);
    EXPECT_TRUE(events.hasFocus());
    // The list keeps order and count, so a repeated or missing notice would fail.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(SdlEventsTest, UncoveringOrResizingTheWindowAsksForAWholePicture) {
    EXPECT_FALSE(events.TakeExposed());
    for (SDL_WindowEventID id : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED,
                                 SDL_WINDOWEVENT_SIZE_CHANGED}) {
        events.Translate(WindowEvent(id), box);
        EXPECT_TRUE(events.TakeExposed()) << static_cast<int>(id);
        EXPECT_FALSE(events.TakeExposed());  // taken once
    }
    // Moving a window leaves its contents intact, so no new picture is asked for.
    events.Translate(WindowEvent(SDL_WINDOWEVENT_MOVED), box);
    EXPECT_FALSE(events.TakeExposed());
}

}  // namespace

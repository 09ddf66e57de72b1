/*
 * These tests cover two parts of window handling. FitPlacement is run over a table of stored
 * rectangles against two side-by-side displays, and checks both the resulting size and whether the
 * window had to be centred. A placement is then saved to and loaded from Prefs, which is shared
 * state and so gets a fresh in-memory store before and after. The last test feeds SDL key events
 * through SdlEvents and reads back the fullscreen request.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"

using namespace engine;

namespace {

// Each entry is x, y, width, height. The second display starts where the first ends, so the
// desktop runs from x 0 to 3200.
const std::vector<DisplayArea> kTwoDisplays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

TEST(WindowPlacement, ARememberedPlaceIsKeptOnlyWhereThePlayerCanStillReachIt) {
    struct Case {
        const char* what;
        WindowPlacement stored;
        bool centred;
        int width, height;
    };
    // The left-edge rows bracket the reachability limit: x -450 with width 540 leaves 90 pixels
    // showing and is kept, while x -520 leaves 20 and is centred. At y -300 the lower 660 rows
    // still show, but the top edge is out of reach, so that one is centred too.
    const Case cases[] = {
        {"on the first display", {100, 80, 540, 960}, false, 540, 960},
        {"on the second display", {2000, 10, 400, 700}, false, 400, 700},
        {"title bar above every display", {100, -300, 540, 960}, true, 540, 960},
        {"on a display unplugged since", {4000, 100, 540, 960}, true, 540, 960},
        {"hanging off the left edge with a grabbable strip left", {-450, 100, 540, 960}, false, 540, 960},
        {"hanging off the left edge with too little left", {-520, 100, 540, 960}, true, 540, 960},
        {"smaller than the least size", {100, 100, 20, 30}, false, 180, 320},
        {"larger than any display", {0, 0, 5000, 4000}, false, 1920, 1080},
    };
    for (const Case& c : cases) {
        bool centred = false;
        WindowPlacement p = FitPlacement(c.stored, kTwoDisplays, 180, 320, centred);
        EXPECT_EQ(centred, c.centred) << c.what;
        EXPECT_EQ(p.width, c.width) << c.what;
        EXPECT_EQ(p.height, c.height) << c.what;
    }
}

TEST(WindowPlacement, IsRememberedInTheProfileAndPartlyStoredEntriesCountAsNone) {
    Prefs::Use(std::make_unique<MemoryPrefsStore>());
    EXPECT_FALSE(WindowPlacement::Load());
    WindowPlacement{30, 40, 500, 800, true}.Save();
    auto loaded = WindowPlacement::Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->x, 30);
    EXPECT_EQ(loaded->height, 800);
    EXPECT_TRUE(loaded->fullscreen);

    // One absent key makes the whole entry count as none, even though the others are still stored.
    Prefs::DeleteKey(WindowPlacement::kHeightKey);
    EXPECT_FALSE(WindowPlacement::Load());
    Prefs::SetInt(WindowPlacement::kHeightKey, -5);
    EXPECT_FALSE(WindowPlacement::Load()) << "a nonsense size is no placement";
    Prefs::Use(std::make_unique<MemoryPrefsStore>());
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(WindowPlacement, F11AndAltEnterToggleFullscreenOncePerPress) {
    struct Case {
        const char* what;
        SDL_Event event;
        bool toggles;
    };
    const Case cases[] = {
        {"F11", KeyDown(SDLK_F11), true},
        {"Alt+Enter", KeyDown(SDLK_RETURN, KMOD_LALT), true},
        {"Alt+keypad Enter", KeyDown(SDLK_KP_ENTER, KMOD_RALT), true},
        {"Enter alone", KeyDown(SDLK_RETURN), false},
        {"F11 held down (key repeat)", KeyDown(SDLK_F11, KMOD_NONE, true), false},
    };
    Letterbox letterbox;
    for (const Case& c : cases) {
        // A new SdlEvents for each case keeps a pending toggle from leaking into the next one.
        SdlEvents events;
        events.Translate(c.event, letterbox);
        EXPECT_EQ(events.TakeFullscreenToggle(), c.toggles) << c.what;
        // Reading the toggle also clears it, so the second read must be false even for the keys
        // that do toggle.
        EXPECT_FALSE(events.TakeFullscreenToggle()) << c.what << ": taken once";
    }
}

}  // namespace

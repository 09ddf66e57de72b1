#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/backend/EngineModules.h"
#include "engine/backend/Platform.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "scenes/ShowcaseScene.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempDir.h"

using namespace engine;

namespace {

// What a screenshot of the showcase must show, on any picture size with the 9:16 shape
// (the window's may be scaled down to fit the display).
class ShowcaseExpectations {
public:
    explicit ShowcaseExpectations(SDL_Surface* shot) : shot_(shot), k_(shot->w / 720.0f) {}

    // A world point of the showcase camera -> picture pixel.
    uint32_t World(float x, float y) const {
        float sx = 360 + (x - showcase::kCameraPosition.x) * 64;
        float sy = 640 - (y - showcase::kCameraPosition.y) * 64;  // rows from the top
        return Pixel(sx, sy);
    }
    // A point of the 720 x 1280 screen, rows from the top.
    uint32_t Pixel(float x, float yFromTop) const {
        int px = std::clamp(static_cast<int>(x * k_), 0, shot_->w - 1);
        int py = std::clamp(static_cast<int>(yFromTop * k_), 0, shot_->h - 1);
        return rendertest::PixelAt(shot_, px, py);
    }
    // Pixels in a screen box (rows from the top) passing a test.
    template <class F>
    int Count(int x0, int y0, int x1, int y1, F&& test) const {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) n += test(Pixel(static_cast<float>(x), static_cast<float>(y)));
        return n;
    }

private:
    SDL_Surface* shot_;
    float k_;
};

int R(uint32_t c) { return (c >> 16) & 0xff; }
int G(uint32_t c) { return (c >> 8) & 0xff; }
int B(uint32_t c) { return c & 0xff; }
bool Reddish(uint32_t c) { return R(c) > G(c) + 60 && R(c) > B(c) + 60; }
bool Bluish(uint32_t c) { return B(c) > R(c) + 60 && B(c) > G(c) + 20; }
bool Yellowish(uint32_t c) { return R(c) > 180 && G(c) > 120 && B(c) < 100; }
bool Greenish(uint32_t c) { return G(c) > R(c) + 40 && G(c) > B(c) + 40; }
bool White(uint32_t c) { return R(c) > 240 && G(c) > 240 && B(c) > 240; }

// The checks that a correct showcase frame passes and a wrong one (misplaced, mis-sorted,
// unscaled, blank) fails.
void ExpectShowcase(SDL_Surface* shot, bool clicked) {
    ASSERT_NEAR(static_cast<float>(shot->h) / shot->w, 1280.0f / 720.0f, 0.01f);
    ShowcaseExpectations e(shot);
    Vector3 stack = showcase::kLayerStack;
    // Layers beat depth: yellow (UI, farthest) in the middle, then blue (Effect), then red.
    EXPECT_TRUE(Yellowish(e.World(stack.x, stack.y))) << rendertest::Hex(e.World(stack.x, stack.y));
    EXPECT_TRUE(Bluish(e.World(stack.x + 0.6f, stack.y))) << rendertest::Hex(e.World(stack.x + 0.6f, stack.y));
    EXPECT_TRUE(Reddish(e.World(stack.x + 1.05f, stack.y))) << rendertest::Hex(e.World(stack.x + 1.05f, stack.y));
    // The colour row: blue, red, yellow from the left.
    Vector3 row = showcase::kColourRowStart;
    EXPECT_TRUE(Bluish(e.World(row.x, row.y)));
    EXPECT_TRUE(Reddish(e.World(row.x + 1, row.y)));
    EXPECT_TRUE(Yellowish(e.World(row.x + 2, row.y)));
    // World text, white, where it was put.
    Vector3 title = showcase::kTitlePosition;
    int tx = static_cast<int>(360 + (title.x - 5.5f) * 64), ty = static_cast<int>(640 - title.y * 64);
    EXPECT_GT(e.Count(tx - 150, ty - 40, tx + 150, ty + 40, White), 300);
    // The interface: the button (green, with a white caption) at the bottom right, the
    // indicator at the bottom left: grey until the button is clicked, green after.
    float bx = 720 + showcase::kButtonCenter.x, by = 1280 - showcase::kButtonCenter.y;
    EXPECT_TRUE(Greenish(e.Pixel(bx - 120, by))) << rendertest::Hex(e.Pixel(bx - 120, by));
    EXPECT_GT(e.Count(static_cast<int>(bx) - 100, static_cast<int>(by) - 30, static_cast<int>(bx) + 100,
                      static_cast<int>(by) + 30, White),
              80);
    uint32_t indicator = e.Pixel(showcase::kIndicatorCenter.x, 1280 - showcase::kIndicatorCenter.y);
    if (clicked) {
        EXPECT_TRUE(Greenish(indicator)) << rendertest::Hex(indicator);
    } else {
        EXPECT_TRUE(rendertest::Near(indicator, 0xff808080, 4)) << rendertest::Hex(indicator);
    }
    // The top bar covers the top of the screen.
    EXPECT_GT(e.Count(0, 0, 720, 150, [](uint32_t c) { return B(c) > R(c) + 30 && R(c) > G(c); }), 8000);
}

struct ShowcaseSceneTest : ::testing::Test {
    rendertest::RenderReset reset;
    test::TempDir dir;
    ShowcaseSceneTest() { showcase::RegisterShowcaseScene(); }
};

TEST_F(ShowcaseSceneTest, OffscreenFrameShowsEverythingInItsPlace) {
    SceneRunSettings run;
    run.platform.mode = BackendMode::Offscreen;
    run.scene = showcase::kSceneName;
    run.frames = 120;
    run.screenshot = dir / "shot.png";
    ASSERT_EQ(Platform::RunScene(run), 0);
    SDL_Surface* shot = IMG_Load(run.screenshot->string().c_str());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    ExpectShowcase(shot, false);

    // Where nothing covers it, the background shows pixel for pixel (it is drawn 1:1).
    SpriteLibrary::Clear();
    SDL_Surface* bg = IMG_Load((Resources::Root() / "Sprites/Backgrounds/bg_beach.png").string().c_str());
    ASSERT_TRUE(bg);
    for (auto [x, y] : {std::pair{80, 900}, {650, 1200}, {30, 200}}) {
        EXPECT_TRUE(rendertest::Near(rendertest::PixelAt(shot, x, y), rendertest::PixelAt(bg, x, y), 6))
            << x << "," << y << " " << rendertest::Hex(rendertest::PixelAt(shot, x, y)) << " vs "
            << rendertest::Hex(rendertest::PixelAt(bg, x, y));
    }
    SDL_FreeSurface(bg);
    SDL_FreeSurface(shot);
}

TEST_F(ShowcaseSceneTest, OtherScreenShapesKeepTheInterfaceAnchored) {
    SceneRunSettings run;
    run.platform.mode = BackendMode::Offscreen;
    run.platform.screenWidth = 720;
    run.platform.screenHeight = 1560;  // 9:19.5
    run.scene = showcase::kSceneName;
    run.frames = 10;
    run.screenshot = dir / "tall.png";
    ASSERT_EQ(Platform::RunScene(run), 0);
    SDL_Surface* shot = IMG_Load(run.screenshot->string().c_str());
    ASSERT_TRUE(shot);
    // The indicator stays in the bottom-left corner, the top bar at the top.
    uint32_t indicator = rendertest::PixelAt(shot, 80, 1560 - 140);
    EXPECT_TRUE(rendertest::Near(indicator, 0xff808080, 4)) << rendertest::Hex(indicator);
    uint32_t bar = rendertest::PixelAt(shot, 360, 140);
    EXPECT_GT(B(bar), R(bar));
    SDL_FreeSurface(shot);
}

TEST_F(ShowcaseSceneTest, HeadlessRunsWithoutDrawingAndRefusesAScreenshot) {
    SceneRunSettings run;
    run.platform.mode = BackendMode::Headless;
    run.scene = showcase::kSceneName;
    run.frames = 30;
    EXPECT_EQ(Platform::RunScene(run), 0);
    run.screenshot = dir / "none.png";
    EXPECT_EQ(Platform::RunScene(run), 1);
    EXPECT_FALSE(std::filesystem::exists(*run.screenshot));
    run.scene = "no such scene";
    EXPECT_EQ(Platform::RunScene(run), 1);
}

TEST_F(ShowcaseSceneTest, TheBubbleFallsAndBouncesAndTheCatCheersWhenTheButtonIsClicked) {
    InstallEngineModules();
    SceneManager::LoadScene(showcase::kSceneName);
    Object* ball = Object::Find(showcase::kFallingBubbleName);
    auto* cat = Object::FindObjectOfType<SkeletonAnimation>();
    ASSERT_TRUE(ball);
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->state().GetCurrent(0)->animationName(), "idle");
    EXPECT_GT(cat->Duration("cheer"), 0);

    // Resting on the floor means the centre one radius above its top.
    float floorTop = showcase::kFloorPosition.y + showcase::kFloorSize.y * 0.5f;
    float lowest = ball->transform().position().y, previous = lowest;
    bool fell = false, rose = false;
    for (int frame = 0; frame < 240; ++frame) {
        Runtime::RunFrames(1);
        float y = ball->transform().position().y;
        fell |= y < previous - 1e-4f;
        rose |= fell && y > previous + 1e-4f;  // it came back up: a bounce
        lowest = std::min(lowest, y);
        previous = y;
    }
    EXPECT_TRUE(fell);
    EXPECT_TRUE(rose);
    EXPECT_GT(lowest, floorTop + 0.3f);  // never through the floor
    EXPECT_LT(lowest, floorTop + 0.6f);  // but down on it

    // A click on the button (screen pixels of the 720 x 1280 screen, y up).
    Vector2 button{720 + showcase::kButtonCenter.x, showcase::kButtonCenter.y};
    Input::QueuePointerEvent({PointerEventType::Down, button, 0});
    Runtime::RunFrames(1);
    Input::QueuePointerEvent({PointerEventType::Up, button, 0});
    Runtime::RunFrames(1);
    EXPECT_EQ(cat->state().GetCurrent(0)->animationName(), "cheer");
    Runtime::RunFrames(static_cast<int>(cat->Duration("cheer") * 60) + 5);
    EXPECT_EQ(cat->state().GetCurrent(0)->animationName(), "idle");
}

// The real window on a virtual display: opened, clicked through X by xdotool, captured.
TEST_F(ShowcaseSceneTest, RealWindowUnderXvfbShowsTheSceneAndTakesAClick) {
    std::string xvfb = test::FindOnPath("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed";
    if (test::FindOnPath("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
    auto shotPath = dir / "window.png";
    std::string button = std::to_string(static_cast<int>(720 + showcase::kButtonCenter.x)) + "," +
                         std::to_string(static_cast<int>(showcase::kButtonCenter.y));
    auto result = test::RunExecutable(
        xvfb, {"-a", "-s", "-screen 0 1024x1600x24", std::string(HEXPOP_BIN_DIR) + "/render_shot_main", "--window",
               "--frames", "90", "--click", button, "--click-frame", "30", "--screenshot", shotPath.string()},
        // The X11 video driver leaves libdbus allocations behind at exit; not ours to free.
        {"ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    SDL_Surface* shot = IMG_Load(shotPath.string().c_str());
    ASSERT_TRUE(shot) << result.err;
    ExpectShowcase(shot, true);
    SDL_FreeSurface(shot);
}

}  // namespace

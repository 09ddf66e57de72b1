#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using scenetest::Finger;
using scenetest::MainGameScene;

// The first row where two pictures of the same size differ; -1 when they are the same.
int FirstDifferentRow(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
        if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) != 0) return y;
    }
    return -1;
}

// The shipped level scene drawn two ways every frame while a shot flies, lands and the
// board settles: redrawing only what changed must leave exactly the pixels of a full redraw.
TEST(MainGameDamageRedrawTest, RedrawingOnlyWhatChangedGivesTheSameFramesAsDrawingThemWhole) {
    MainGameScene scene;
    Finger finger;
    scene.Load("straight_up");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    auto damaged = engine::OffscreenBackend::Create(720, 1280);
    auto whole = engine::OffscreenBackend::Create(720, 1280);
    ASSERT_TRUE(damaged && whole);
    whole->SetFullRedraw(true);

    MainGameScene::RunUntil(Finger::LauncherReady);
    finger.input.Press(Finger::Gun()->gunUIPos + engine::Vector2{0, 250}).Wait(2).Release();
    int changedFrames = 0;
    std::vector<uint8_t> previous;
    for (int frame = 0; frame < 150; ++frame) {
        finger.input.Tick();
        engine::Runtime::RunFrames(1);
        engine::RenderSystem::RenderFrame(*damaged);
        engine::RenderSystem::RenderFrame(*whole);
        ASSERT_EQ(FirstDifferentRow(damaged->frame(), whole->frame()), -1) << "frame " << frame;
        const auto* pixels = static_cast<const uint8_t*>(whole->frame()->pixels);
        std::vector<uint8_t> now(pixels, pixels + static_cast<size_t>(whole->frame()->pitch) * whole->frame()->h);
        changedFrames += now != previous;
        previous = std::move(now);
    }
    EXPECT_GT(changedFrames, 20);  // things moved: the comparison covered real changes
}

}  // namespace

/*
 * Renders complete frames into an offscreen backend and reads single pixels back to check what the
 * interface looks like. Elements are placed in canvas units and pixels are read in screen units,
 * so positions and sizes halve on the way; y points up in both. Colours are compared as 0xAARRGGBB
 * with a tolerance. A change to an element shows only after the next RenderFrame.
 */
#include <gtest/gtest.h>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpotlightOverlay.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using rendertest::Hex;
using rendertest::Near;

namespace {

// The same colour the fixture gives the camera, so a pixel with this value was covered by nothing.
constexpr uint32_t kBackground = 0xff102030;

// A 360 x 640 offscreen screen; the canvas keeps its 720 x 1280 reference, so one canvas
// unit is half a pixel.
struct UiDrawTest : ::testing::Test, uitest::UiFixture {
    std::unique_ptr<OffscreenBackend> backend = OffscreenBackend::Create(360, 640);
    Camera* camera = nullptr;
    UiDrawTest() {
        camera = Object::Create("cam")->AddComponent<Camera>();
        camera->SetBackgroundColor({0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1});
    }
    // Renders a new frame on every call, so a test can change an element and read the result at
    // once.
    uint32_t At(int x, int y) {
        RenderSystem::RenderFrame(*backend);
        return rendertest::ScreenPixel(backend->frame(), x, y);
    }
};

TEST_F(UiDrawTest, OverlayDrawsOverTheWorldWithCanvasScaling) {
    Object::Create("world")->AddComponent<SpriteRenderer>(rendertest::SolidSprite(0xff0000ff, 100, 10.0f));  // 10 units
    // Anchored at the bottom-left corner, with its centre at canvas (100, 100).
    auto* panel = ImageElement("panel", {0, 0}, {100, 100}, {100, 100});  // canvas 50..150 -> pixels 25..75
    panel->SetColor({1, 1, 0, 1});
    EXPECT_TRUE(Near(At(50, 50), 0xffffff00)) << Hex(At(50, 50));
    EXPECT_TRUE(Near(At(80, 50), 0xff0000ff)) << Hex(At(80, 50));  // the world sprite beside it
    EXPECT_TRUE(Near(At(180, 320), 0xff0000ff));
}

TEST_F(UiDrawTest, LaterSiblingsDrawOnTopAndCanvasGroupsFadeTheirBranch) {
    auto* back = ImageElement("back", {0.5f, 0.5f}, {0, 0}, {200, 200});
    back->SetColor({1, 0, 0, 1});
    auto* front = ImageElement("front", {0.5f, 0.5f}, {0, 0}, {100, 100});
    front->SetColor({0, 1, 0, 1});
    EXPECT_TRUE(Near(At(180, 320), 0xff00ff00));
    // The back square covers pixels 130..230 across and the front one 155..205, so x 220 shows the
    // back square alone.
    EXPECT_TRUE(Near(At(180 + 40, 320), 0xffff0000));
    // Siblings draw in order, so moving the front square to first place puts it under the red one.
    front->transform().SetAsFirstSibling();
    EXPECT_TRUE(Near(At(180, 320), 0xffff0000));

    auto* group = back->gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    uint32_t faded = At(180 + 40, 320);
    // Each channel is the mean of red and the background: (255 + 16) / 2 is about 0x88, 32 / 2 is
    // 0x10 and 48 / 2 is 0x18.
    EXPECT_TRUE(Near(faded, 0xff881018, 10)) << Hex(faded);  // half red over the background
}

TEST_F(UiDrawTest, FilledImageShowsItsAmountAndAMaskClipsAChildBar) {
    auto* fill = ImageElement("fill", {0, 1}, {200, -100}, {400, 40});  // canvas x 0..400 -> pixels 0..200
    fill->SetSprite(rendertest::SolidSprite(0xffffffff, 8, 8.0f));
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetFillAmount(0.3f);  // pixels 0..60
    // The bar's centre is 100 canvas units below the top edge, which is 50 pixels.
    int y = 640 - 50;
    EXPECT_TRUE(Near(At(30, y), 0xffffffff)) << Hex(At(30, y));
    EXPECT_TRUE(Near(At(70, y), kBackground)) << Hex(At(70, y));
    // The fill now ends at pixel 160, just past the one read below.
    fill->SetFillAmount(0.8f);
    EXPECT_TRUE(Near(At(150, y), 0xffffffff));

    Object* mask = Element("mask", {0, 0}, {100, 100}, {200, 200});  // canvas 0..200 -> pixels 0..100
    mask->AddComponent<RectMask>();
    // Anchored to the mask's centre, the bar spans canvas x 50..450, or pixels 25..225. Without
    // the mask it would cover pixel 110 as well.
    auto* bar = ImageElement("bar", {0.5f, 0.5f}, {150, 0}, {400, 50}, &mask->transform());
    bar->SetColor({0, 1, 0, 1});
    EXPECT_TRUE(Near(At(90, 50), 0xff00ff00)) << Hex(At(90, 50));
    EXPECT_TRUE(Near(At(110, 50), kBackground)) << Hex(At(110, 50));  // cut at the mask's edge
}

TEST_F(UiDrawTest, SpotlightDarkensAllButTheHole) {
    Object::Create("world")->AddComponent<SpriteRenderer>(rendertest::SolidSprite(0xffffffff, 100, 10.0f));
    Object* dim = Element("dim", {0, 0}, {0, 0}, {0, 0});
    // Replaces the zero-sized placement, so that the overlay covers the whole canvas.
    dim->GetComponent<RectTransform>()->Stretch();
    auto* spot = dim->AddComponent<SpotlightOverlay>();
    spot->SetColor({0, 0, 0, 0.75f});
    spot->SetHoleSize({200, 200});  // radius 100 canvas units = 50 pixels around the centre
    EXPECT_TRUE(Near(At(180, 320), 0xffffffff)) << Hex(At(180, 320));
    EXPECT_TRUE(Near(At(180 + 30, 320 + 30), 0xffffffff));  // inside the circle (42 px out)
    // 45 pixels both ways is about 64 from the centre, beyond the radius of 50. Black at 0.75
    // leaves a quarter of the white, 255 / 4 or about 0x40.
    EXPECT_TRUE(Near(At(180 + 45, 320 + 45), 0xff404040, 8)) << Hex(At(225, 365));  // box corner, off the circle
    EXPECT_TRUE(Near(At(20, 20), 0xff404040, 8)) << Hex(At(20, 20));
    spot->SetShape(SpotlightShape::Rectangle);
    // The same pixel is now in the hole, because a rectangle reaches 50 pixels along each axis.
    EXPECT_TRUE(Near(At(180 + 45, 320 + 45), 0xffffffff));
}

TEST_F(UiDrawTest, TextSitsInsideItsRectangleByAlignment) {
    auto* box = Element("box", {0.5f, 0.5f}, {0, 0}, {600, 200});  // pixels 30..330 x 270..370
    auto* text = box->AddComponent<Text>("WWW");
    text->SetFontSize(60);
    text->SetColor({1, 1, 1, 1});
    text->SetAlignment(TextAnchor::UpperLeft);
    RenderSystem::RenderFrame(*backend);
    // Counts near-white pixels in the last rendered frame, upper bounds excluded. It does not
    // render, so RenderFrame must run after each change. The wide tolerance of 60 also accepts
    // slightly blended glyph pixels.
    auto countWhite = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Near(rendertest::ScreenPixel(backend->frame(), x, y), 0xffffffff, 60);
        return n;
    };
    EXPECT_GT(countWhite(30, 130, 330, 370), 50);  // top-left corner of the box
    // The right part must stay empty, which shows that the text is neither centred nor spread over
    // the box.
    EXPECT_EQ(countWhite(200, 330, 270, 370), 0);
    text->SetAlignment(TextAnchor::LowerRight);
    RenderSystem::RenderFrame(*backend);
    EXPECT_GT(countWhite(230, 330, 270, 310), 50);
    EXPECT_EQ(countWhite(30, 130, 270, 370), 0);
}

}  // namespace

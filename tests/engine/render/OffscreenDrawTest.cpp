/*
 * Draws whole frames into an offscreen picture and checks single pixels of the result, covering
 * sorting, blending, flipping, masks, several cameras, text and screenshots. The fixture sets up
 * one camera and a background colour; Sprite adds a coloured square, Render draws a frame and At
 * reads it back with y counted from the bottom. At sees only what the last Render produced, so
 * each change to the scene needs another Render before it is checked.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/helpers/LogCapture.h"
#include "tests/helpers/TempDir.h"

using namespace engine;
using rendertest::Hex;
using rendertest::Near;
using rendertest::ScreenPixel;

namespace {

constexpr uint32_t kBackground = 0xff202040;
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kGreen = 0xff00ff00;
constexpr uint32_t kBlue = 0xff0000ff;

// A 200 x 200 picture, camera size 5 at the origin: 20 pixels per unit, world (0, 0) at (100, 100).
struct OffscreenDrawTest : ::testing::Test {
    rendertest::RenderReset reset;
    std::unique_ptr<OffscreenBackend> backend = OffscreenBackend::Create(200, 200);
    Camera* camera = nullptr;

    OffscreenDrawTest() {
        SceneManager::Register("Offscreen", [](Scene&) {});
        SceneManager::LoadScene("Offscreen");
        camera = Object::Create("cam")->AddComponent<Camera>();
        camera->transform().SetPosition({0, 0, -10});
        // These are the channels of kBackground as fractions, so the two must be changed together
        // or the background checks fail.
        camera->SetBackgroundColor({0x20 / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 1});
    }
    // The square is one unit wide and centred on the given point, which makes it 20 x 20 pixels
    // under the fixture's camera.
    SpriteRenderer* Sprite(uint32_t argb, Vector3 at, std::string layer = "Default", int order = 0) {
        Object* o = Object::Create("s");
        o->transform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>(rendertest::SolidSprite(argb));
        r->SetSortingLayerName(std::move(layer));
        r->SetSortingOrder(order);
        return r;
    }
    uint32_t At(int x, int y) {
        return ScreenPixel(backend->frame(), x, y);
    }
    void Render() { RenderSystem::RenderFrame(*backend); }
};

TEST_F(OffscreenDrawTest, SpritesLandWhereTheCameraPutsThemInSortedOrder) {
    ASSERT_TRUE(backend);
    Sprite(kRed, {0, 0, 0});
    // Red covers x 90 to 110 and green 100 to 120. Pixel 95 is therefore red alone, 105 lies in
    // the overlap where the higher layer must win, and 118 is green alone.
    Sprite(kGreen, {0.5f, 0, 0}, "Effect");  // over the red one's right half
    Sprite(kBlue, {-3, 3, 0});
    Render();
    EXPECT_TRUE(Near(At(5, 5), kBackground)) << Hex(At(5, 5));
    EXPECT_TRUE(Near(At(95, 100), kRed)) << Hex(At(95, 100));
    EXPECT_TRUE(Near(At(105, 100), kGreen)) << Hex(At(105, 100));
    EXPECT_TRUE(Near(At(118, 100), kGreen)) << Hex(At(118, 100));
    EXPECT_TRUE(Near(At(40, 160), kBlue)) << Hex(At(40, 160));  // (-3, 3) -> (40, 160): y is up
    EXPECT_TRUE(Near(At(40, 40), kBackground)) << Hex(At(40, 40));
}

TEST_F(OffscreenDrawTest, TintAndAlphaBlendOverWhatIsBelow) {
    Sprite(kBlue, {0, 0, 0});
    auto* top = Sprite(0xffffffff, {0, 0, 0}, "Effect");
    top->SetColor({1, 0, 0, 0.5f});  // white tinted red, half transparent, over blue
    Render();
    uint32_t mixed = At(100, 100);
    // The tint turns white into red, and half of it over blue gives about 128 red and 128 blue,
    // hence 800080. The tolerance of 8 leaves room for rounding in the blend.
    EXPECT_TRUE(Near(mixed, 0xff800080, 8)) << Hex(mixed);
}

TEST_F(OffscreenDrawTest, FlipMirrorsTheTextureNotThePlace) {
    // Left half red, right half green.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 50, 100}, right{50, 0, 50, 100};
    SDL_FillRect(s, &left, kRed);
    SDL_FillRect(s, &right, kGreen);
    auto sprite = Sprite::FromTexture(Texture::FromSurface(s, "halves"));
    auto* r = Object::Create("s")->AddComponent<SpriteRenderer>(sprite);
    Render();
    // The sprite spans x 90 to 110 around its centre pivot, so 92 samples the left half of the
    // texture and 108 the right. After the flip the same two pixels swap colours while the square
    // stays put.
    EXPECT_TRUE(Near(At(92, 100), kRed));
    EXPECT_TRUE(Near(At(108, 100), kGreen));
    r->SetFlipX(true);
    Render();
    EXPECT_TRUE(Near(At(92, 100), kGreen));
    EXPECT_TRUE(Near(At(108, 100), kRed));
}

TEST_F(OffscreenDrawTest, MaskRevealsOnlyItsRectangle) {
    auto* bar = Sprite(kGreen, {0, 0, 0});
    // On screen the bar reaches from x 60 to 140. The mask first covers 60 to 100 and later 100 to
    // 140, so pixels 70 and 130 each fall under one of its two positions.
    bar->transform().SetLocalScale({4, 1, 1});  // x from -2 to 2
    auto* mask = Object::Create("mask")->AddComponent<SpriteMask>();
    mask->SetSize({2, 2});
    mask->transform().SetPosition({-1, 0, 0});  // covers x -2..0: the left half of the bar
    bar->SetMask(mask);
    Render();
    EXPECT_TRUE(Near(At(70, 100), kGreen)) << Hex(At(70, 100));
    EXPECT_TRUE(Near(At(130, 100), kBackground)) << Hex(At(130, 100));
    mask->transform().SetPosition({1, 0, 0});  // moving the mask reveals the other half
    Render();
    EXPECT_TRUE(Near(At(70, 100), kBackground));
    EXPECT_TRUE(Near(At(130, 100), kGreen));
}

TEST_F(OffscreenDrawTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    Camera* overlay = Object::Create("cam2")->AddComponent<Camera>();
    // At x 100 this camera is far from the first one's view of -5 to 5, so neither camera sees the
    // other's sprite.
    overlay->transform().SetPosition({100, 0, -10});
    overlay->SetOrthographicSize(1);
    // The upper right quarter is 100 pixels wide and shows 2 units, or 50 pixels per unit. The
    // blue square thus covers 125 to 175 both ways, and (195, 195) shows the background.
    overlay->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
    // The higher depth makes this camera draw after the first, whose depth is left at its default,
    // so its background covers the part of the red square that reaches into its viewport.
    overlay->SetDepth(1);
    overlay->SetBackgroundColor({0, 0, 0, 1});
    Sprite(kRed, {0, 0, 0});
    Sprite(kBlue, {100, 0, 0});
    overlay->gameObject().SetLayer(0);
    Render();
    EXPECT_TRUE(Near(At(92, 92), kRed));           // the first camera sprite, outside the second viewport
    EXPECT_TRUE(Near(At(150, 150), kBlue));        // the second camera's centre, drawn over
    EXPECT_TRUE(Near(At(195, 195), 0xff000000)) << Hex(At(195, 195));   // its own background
    EXPECT_TRUE(Near(At(50, 150), kBackground));   // outside it, untouched
}

TEST_F(OffscreenDrawTest, MissingSpriteAndFontShowMagentaAndLogThePath) {
    // The capture has to exist before the Load below, or an error logged while loading the sprite
    // would be lost.
    test::LogCapture log;
    Object* o = Object::Create("missing");
    o->AddComponent<SpriteRenderer>(SpriteLibrary::Load("Sprites/NoSuchGroup/nothing_here"));
    auto* text = Object::Create("text")->AddComponent<TextRenderer>();
    text->SetFont("NoSuchFont");
    text->SetText("Hello");
    text->SetFontSize(100);
    // Three units down is 60 pixels, which puts the text around y 40, clear of the placeholder
    // square at the centre.
    text->transform().SetPosition({0, -3, 0});
    Render();
    EXPECT_TRUE(Near(At(100, 108), 0xffff00ff)) << Hex(At(100, 108));  // the one-unit square, off its cross
    EXPECT_TRUE(Near(At(100, 40), 0xffff00ff)) << Hex(At(100, 40));    // the text's box
    bool spriteLogged = false, fontLogged = false;
    // Each flag stays set once one entry matches, so the order of the two errors and any further
    // ones do not matter.
    for (const auto& e : log.errors) {
        spriteLogged |= e.find("Sprites/NoSuchGroup/nothing_here.png") != std::string::npos;
        fontLogged |= e.find("NoSuchFont.ttf") != std::string::npos;
    }
    EXPECT_TRUE(spriteLogged);
    EXPECT_TRUE(fontLogged);
}

TEST_F(OffscreenDrawTest, TextDrawsGlyphsInItsColourAroundTheAnchor) {
    auto* text = Object::Create("text")->AddComponent<TextRenderer>();
    text->SetText("IIII");
    text->SetFontSize(150);  // 1.5 units: 30 px glyphs
    text->SetColor({1, 1, 0, 1});
    text->SetAnchor(TextAnchor::MiddleLeft);
    Render();
    int yellow = 0, leftOfAnchor = 0;
    for (int y = 80; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            // The wide tolerance also counts glyph edge pixels that are partly blended with the
            // background.
            if (!Near(At(x, y), 0xffffff00, 40)) continue;
            ++yellow;
            // The anchor sits at x 100 and the text must grow to the right of it. Two pixels of
            // slack allow for soft edges.
            if (x < 98) ++leftOfAnchor;
        }
    }
    EXPECT_GT(yellow, 100);
    EXPECT_EQ(leftOfAnchor, 0);
}

TEST_F(OffscreenDrawTest, ScreenshotIsThePngOfTheLastFrame) {
    test::TempDir dir;
    {
        // The inner scope ends this capture before the real frame is drawn, so the count of one
        // belongs to the failed screenshot alone.
        test::LogCapture log;
        EXPECT_FALSE(backend->SaveScreenshot(dir / "none.png"));  // nothing drawn yet
        EXPECT_EQ(log.errors.size(), 1u);
    }
    Sprite(kRed, {0, 0, 0});
    Render();
    ASSERT_TRUE(backend->SaveScreenshot(dir / "shot.png"));
    // Loading the file again checks what was written to disk, not the backend's frame in memory.
    SDL_Surface* png = IMG_Load((dir / "shot.png").string().c_str());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 200);
    EXPECT_TRUE(Near(rendertest::PixelAt(png, 100, 100), kRed));
    EXPECT_TRUE(Near(rendertest::PixelAt(png, 2, 2), kBackground));
    SDL_FreeSurface(png);
}

}  // namespace

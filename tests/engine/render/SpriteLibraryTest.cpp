/*
 * Checks how sprites are found by path, described by a manifest, packed into shared textures and
 * decoded on demand, and what happens when files are missing or damaged. The fixture points the
 * resource root at a temporary folder; Png and Write fill it, and the tests then call
 * SpriteLibrary::Load or Find and inspect the sprite. The root and the library are shared by the
 * whole process, so the fixture restores the one and clears the other. The last test uses no
 * fixture and reads the game's own pictures.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureAtlas.h"
#include "engine/resources/Resources.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/helpers/LogCapture.h"
#include "tests/helpers/TempDir.h"

using namespace engine;

namespace {

// A resource tree of its own: resources/Sprites/<group>/*.png and a manifest.
struct SpriteLibraryTest : ::testing::Test {
    test::TempDir dir;
    // Read while the members are initialised, before the constructor body replaces the root, so
    // the destructor can put the old one back.
    std::filesystem::path previousRoot = Resources::Root();

    SpriteLibraryTest() {
        std::filesystem::create_directories(dir / "Sprites" / "Things");
        Resources::SetRoot(dir.Path());
        SpriteLibrary::Clear();
    }
    ~SpriteLibraryTest() override {
        Resources::SetRoot(previousRoot);
        // Drops the sprites loaded from the temporary folder, so a later test does not get them
        // for the same paths.
        SpriteLibrary::Clear();
    }
    // The path is relative to Sprites, and its folder must already exist. The constructor creates
    // only Things.
    void Png(const std::string& relative, int w, int h, uint32_t argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        IMG_SavePNG(s, (dir / "Sprites" / relative).string().c_str());
        SDL_FreeSurface(s);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a Load follows.
        std::ofstream(dir / "Sprites" / relative) << text;
    }
};

TEST_F(SpriteLibraryTest, ManifestGivesPivotPixelsPerUnitAndBorders) {
    Png("Things/ball.png", 64, 32, 0xffff0000);
    Png("Things/panel.png", 90, 90, 0xff00ff00);
    Png("Things/plain.png", 10, 10, 0xff0000ff);
    Write("manifest.json", R"({"pivotOrigin": "bottom-left", "sprites": [
        {"name": "ball", "file": "Things/ball.png", "pivot": [0.25, 0], "pixelsPerUnit": 128},
        {"name": "panel", "file": "Things/panel.png", "border": {"left": 30, "bottom": 20, "right": 30, "top": 10}}
    ]})");
    SpritePtr ball = SpriteLibrary::Load("Sprites/Things/ball");
    EXPECT_FALSE(ball->isPlaceholder());
    EXPECT_EQ(ball->pivot(), (Vector2{0.25f, 0}));
    EXPECT_FLOAT_EQ(ball->pixelsPerUnit(), 128);
    // The width is 64 pixels / 128 pixels per unit = 0.5 units.
    EXPECT_NEAR(ball->size().x, 0.5f, 1e-6f);
    EXPECT_EQ(SpriteLibrary::Load("Sprites/Things/panel")->border().top, 10);
    SpritePtr plain = SpriteLibrary::Load("Sprites/Things/plain.png");  // extension tolerated
    // This picture has no entry in the manifest, so it gets the defaults: a centred pivot and 100
    // pixels per unit.
    EXPECT_EQ(plain->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(plain->pixelsPerUnit(), 100);
}

TEST_F(SpriteLibraryTest, PivotsFromTheTopAreTurnedToBottomUp) {
    Png("Things/flag.png", 20, 40, 0xffffffff);
    Write("manifest.json", R"({"pivotOrigin": "top-left", "sprites": [{"file": "Things/flag.png", "pivot": [0.5, 0.25]}]})");
    // Only y is turned, 1 - 0.25 = 0.75. The entry has no name either, so its file path is enough
    // to match it.
    EXPECT_EQ(SpriteLibrary::Load("Sprites/Things/flag")->pivot(), (Vector2{0.5f, 0.75f}));
}

TEST_F(SpriteLibraryTest, SmallPicturesOfAFolderShareOneAtlasWithTheirOwnPixels) {
    Png("Things/a.png", 64, 64, 0xffff0000);
    Png("Things/b.png", 30, 50, 0xff00ff00);
    Png("Things/c.png", 100, 20, 0xff0000ff);
    Png("Things/huge.png", 2100, 8, 0xffffff00);  // wider than an atlas page
    SpritePtr a = SpriteLibrary::Load("Sprites/Things/a");
    SpritePtr b = SpriteLibrary::Load("Sprites/Things/b");
    SpritePtr c = SpriteLibrary::Load("Sprites/Things/c");
    SpritePtr huge = SpriteLibrary::Load("Sprites/Things/huge");
    // Comparing addresses tells whether the sprites share the very same texture object, not merely
    // equal ones.
    EXPECT_EQ(&a->texture(), &b->texture());
    EXPECT_EQ(&a->texture(), &c->texture());
    EXPECT_NE(&a->texture(), &huge->texture());
    // Its region starts at (0, 0) and is the full picture, without the border that pictures on a
    // shared page get.
    EXPECT_EQ(huge->rect(), (PixelRect{0, 0, 2100, 8}));
    for (const auto& [sprite, colour] : {std::pair{a, 0xffff0000u}, {b, 0xff00ff00u}, {c, 0xff0000ffu}}) {
        PixelRect r = sprite->rect();
        const SDL_Surface* page = sprite->texture().surface();
        // Every corner of the region is the picture's own colour, and the regions do not overlap.
        EXPECT_EQ(rendertest::PixelAt(page, r.x, r.y), colour);
        EXPECT_EQ(rendertest::PixelAt(page, r.x + r.width - 1, r.y + r.height - 1), colour);
        // The border repeats the edge, so linear filtering at the edge stays in colour.
        EXPECT_EQ(rendertest::PixelAt(page, r.x - 1, r.y), colour);
    }
    EXPECT_EQ(a->size(), (Vector2{0.64f, 0.64f}));
}

TEST_F(SpriteLibraryTest, PicturesAreDecodedWhenFirstDrawnOnPagesNoBiggerThanWhatTheyHold) {
    Png("Things/a.png", 64, 64, 0xffff0000);
    Png("Things/b.png", 30, 50, 0xff00ff00);
    Png("Things/huge.png", 2100, 8, 0xffffff00);
    SpritePtr a = SpriteLibrary::Load("Sprites/Things/a");
    SpritePtr huge = SpriteLibrary::Load("Sprites/Things/huge");
    // Sizes and texture coordinates come from the file headers alone.
    EXPECT_FALSE(a->texture().decoded());
    EXPECT_FALSE(huge->texture().decoded());
    EXPECT_EQ(a->size(), (Vector2{0.64f, 0.64f}));
    EXPECT_EQ(huge->rect(), (PixelRect{0, 0, 2100, 8}));
    // Two images side by side with their borders (and a little room): far from 2048 square.
    EXPECT_LE(a->texture().width(), 64 + 30 + 4 * TextureAtlas::kPadding + 3);
    // The page is as high as its tallest picture, 64 against 50, plus the padding above and below.
    EXPECT_EQ(a->texture().height(), 64 + 2 * TextureAtlas::kPadding);

    PixelRect r = a->rect();
    EXPECT_EQ(rendertest::PixelAt(a->texture().surface(), r.x + 5, r.y + 5), 0xffff0000u);
    EXPECT_TRUE(a->texture().decoded());
    EXPECT_FALSE(huge->texture().decoded());  // each texture on its own
}

TEST_F(SpriteLibraryTest, APictureThatFailsToDecodeWhenDrawnLogsAndDrawsTransparent) {
    Png("Things/cut.png", 40, 40, 0xffff0000);
    auto file = dir / "Sprites" / "Things" / "cut.png";
    // A PNG starts with an 8 byte signature and a 25 byte header chunk that holds the size.
    // Cutting at 40 bytes keeps those 33 and loses the picture data.
    std::filesystem::resize_file(file, 40);  // the header survives, the pixels do not
    SpritePtr cut = SpriteLibrary::Load("Sprites/Things/cut");
    ASSERT_FALSE(cut->isPlaceholder());
    // Capturing starts only after the Load, so the error found below comes from decoding the
    // pixels and not from opening the file.
    test::LogCapture log;
    PixelRect r = cut->rect();
    EXPECT_EQ(rendertest::PixelAt(cut->texture().surface(), r.x + 20, r.y + 20) >> 24, 0u);
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(SpriteLibraryTest, MissingBrokenAndEscapingPathsGiveThePlaceholderAndLogOnce) {
    Write("Things/broken.png", "not a png at all");
    Write("manifest.json", "{ this is not json");
    test::LogCapture log;
    EXPECT_TRUE(SpriteLibrary::Load("Sprites/Things/missing")->isPlaceholder());
    // The second request for the same path must return the placeholder without logging again,
    // which the count of one below confirms.
    EXPECT_TRUE(SpriteLibrary::Load("Sprites/Things/missing")->isPlaceholder());
    EXPECT_TRUE(SpriteLibrary::Load("Sprites/Things/broken")->isPlaceholder());
    // Find answers with null where Load would give a placeholder. Paths that climb out of the root
    // or start at the file system's root are not looked up.
    EXPECT_EQ(SpriteLibrary::Find("Sprites/../../etc/passwd"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("/etc/passwd"), nullptr);
    int missingLines = 0, brokenLines = 0, manifestLines = 0;
    for (const auto& e : log.errors) {
        missingLines += e.find("Sprites/Things/missing.png") != std::string::npos;
        brokenLines += e.find("broken.png") != std::string::npos;
        manifestLines += e.find("manifest.json") != std::string::npos;
    }
    EXPECT_EQ(missingLines, 1);
    // The broken picture may be reported at more than one stage, so at least one line is asked
    // for. The manifest must be reported exactly once, however many sprites are loaded.
    EXPECT_GE(brokenLines, 1);
    EXPECT_EQ(manifestLines, 1);
}

TEST_F(SpriteLibraryTest, CodeMadeSpritesAreFoundByPath) {
    auto sprite = rendertest::SolidSprite(0xff123456);
    SpriteLibrary::Register("Sprites/Made/thing", sprite);
    // No file exists at this path, and the comparison is between pointers, so the registered
    // sprite itself must come back, not a copy.
    EXPECT_EQ(SpriteLibrary::Load("Sprites/Made/thing"), sprite);
}

TEST(SpriteLibraryShippedTest, TheGamesBubblesLoadAsRoundPictures) {
    // Clearing first makes the sprite load from the real resource folder rather than from what
    // earlier tests left in the library.
    SpriteLibrary::Clear();
    SpritePtr red = SpriteLibrary::Load("Sprites/Bubbles/bubble_red");
    ASSERT_FALSE(red->isPlaceholder());
    const SDL_Surface* page = red->texture().surface();
    PixelRect r = red->rect();
    // Corners are transparent (a round picture), the centre is opaque.
    EXPECT_EQ(rendertest::PixelAt(page, r.x, r.y) >> 24, 0u);
    EXPECT_EQ(rendertest::PixelAt(page, r.x + r.width / 2, r.y + r.height / 2) >> 24, 0xffu);
    SpriteLibrary::Clear();
}

}  // namespace

// The committed sprites as the renderer will meet them: every manifest entry
// loads with the stated size, and the bubbles look like bubbles.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/raster/ColorMath.h"
#include "engine/render/raster/PngFile.h"
#include "tools/AssetFiles.h"

namespace {

using engine::Color;
using engine::raster::Canvas;
using engine::raster::Luma;
using engine::raster::PngFile;

std::filesystem::path SpritesDir() { return test::SourceResources() / "Sprites"; }

TEST(SpriteAssetsTest, ManifestListsEveryFileWithItsRealSizePivotAndBorder) {
    nlohmann::json manifest = test::ReadJson(SpritesDir() / "manifest.json");
    ASSERT_TRUE(manifest.is_object()) << "resources/Sprites/manifest.json missing or not JSON";
    EXPECT_EQ(manifest["pivotOrigin"], "bottom-left");
    std::set<std::string> names, listed;
    for (const nlohmann::json& s : manifest["sprites"]) {
        std::string name = s["name"], file = s["file"];
        EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name;
        listed.insert(file);
        std::optional<Canvas> png = PngFile::Load(SpritesDir() / file);
        ASSERT_TRUE(png.has_value()) << file;
        EXPECT_EQ(png->Width(), s["width"].get<int>()) << name;
        EXPECT_EQ(png->Height(), s["height"].get<int>()) << name;
        for (float p : s["pivot"]) {
            EXPECT_GE(p, 0.0f) << name;
            EXPECT_LE(p, 1.0f) << name;
        }
        EXPECT_GT(s["pixelsPerUnit"].get<float>(), 0.0f) << name;
        if (s.contains("border")) {
            const nlohmann::json& b = s["border"];
            EXPECT_LT(b["left"].get<int>() + b["right"].get<int>(), png->Width()) << name;
            EXPECT_LT(b["top"].get<int>() + b["bottom"].get<int>(), png->Height()) << name;
        }
    }
    std::set<std::string> onDisk;
    for (const std::string& f : test::ListFiles(SpritesDir()))
        if (f != "manifest.json") onDisk.insert(f);
    EXPECT_EQ(listed, onDisk);
    for (const char* needed : {"bubble_glass", "bubble_iron", "bubble_rainbow", "bubble_bomb", "bubble_buddy", "ghost",
                               "overlay_ice", "overlay_star", "overlay_arrow", "overlay_lightning", "overlay_rocket",
                               "launcher_base", "launcher_barrel", "aim_dot", "landing_ring", "button_normal",
                               "button_pressed", "panel", "topbar_bg", "star_filled", "star_empty", "heart", "coin",
                               "wall_left", "wall_right", "particle_spark", "bg_beach", "bg_witch", "bg_princess"})
        EXPECT_TRUE(names.count(needed)) << needed;
}

struct BubbleLook {
    const char* name;
    // Which channels must lead in the body colour.
    bool (*hueRule)(Color);
};

class BubbleSpriteTest : public ::testing::TestWithParam<BubbleLook> {};

TEST_P(BubbleSpriteTest, IsARoundShadedBallOfItsColour) {
    const BubbleLook& look = GetParam();
    std::optional<Canvas> png = PngFile::Load(SpritesDir() / "Bubbles" / (std::string("bubble_") + look.name + ".png"));
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->Width(), 128);
    ASSERT_EQ(png->Height(), 128);
    const Canvas& c = *png;
    // Opaque body, clear corners.
    for (auto [x, y] : {std::pair{64, 64}, {40, 80}, {90, 50}, {64, 100}}) EXPECT_EQ(c.At(x, y).a, 1.0f) << x << "," << y;
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}, {10, 10}}) EXPECT_EQ(c.At(x, y).a, 0.0f);
    // A soft, anti-aliased rim along the top edge: partial alpha between clear and solid.
    int partial = 0;
    for (int y = 0; y < 20; ++y) {
        float a = c.At(64, y).a;
        if (a > 0.02f && a < 0.98f) ++partial;
    }
    EXPECT_GE(partial, 1);
    EXPECT_LE(partial, 3);
    // Body colour, read right of and below the centre, away from the highlight.
    Color body = c.At(80, 80);
    EXPECT_TRUE(look.hueRule(body)) << look.name << " body " << body.r << "," << body.g << "," << body.b;
    // Highlight: the brightest spot of the upper-left quarter is far brighter than the body.
    float brightest = 0;
    for (int y = 10; y < 64; ++y)
        for (int x = 10; x < 64; ++x) brightest = std::max(brightest, Luma(c.At(x, y)));
    EXPECT_GT(brightest, 0.9f);
    EXPECT_GT(brightest, Luma(body) + 0.15f);
    // Shading: the lower-right side is darker than the upper-left side.
    EXPECT_LT(Luma(c.At(95, 95)), Luma(c.At(40, 50)));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, BubbleSpriteTest,
    ::testing::Values(BubbleLook{"blue", [](Color c) { return c.b > c.g && c.g > c.r; }},
                      BubbleLook{"red", [](Color c) { return c.r > 2 * c.g && c.r > 2 * c.b; }},
                      BubbleLook{"yellow", [](Color c) { return c.r > 0.6f && c.g > 0.5f && c.b < 0.5f * c.g; }},
                      BubbleLook{"green", [](Color c) { return c.g > c.r && c.g > c.b; }},
                      BubbleLook{"pink", [](Color c) { return c.r > c.b && c.b > c.g; }},
                      BubbleLook{"purple", [](Color c) { return c.b > c.r && c.r > c.g; }},
                      BubbleLook{"brown", [](Color c) { return c.r > c.g && c.g > c.b && c.r < 0.8f; }}),
    [](const ::testing::TestParamInfo<BubbleLook>& info) { return std::string(info.param.name); });

}  // namespace

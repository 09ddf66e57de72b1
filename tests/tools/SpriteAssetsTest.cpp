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

// Checks one manifest against its files and returns the names it lists by file.
std::set<std::string> CheckManifest(const std::filesystem::path& tree, const std::set<std::string>& onDisk) {
    nlohmann::json manifest = test::ReadJson(tree / "manifest.json");
    EXPECT_TRUE(manifest.is_object()) << tree << "/manifest.json missing or not JSON";
    if (!manifest.is_object()) return {};
    EXPECT_EQ(manifest["pivotOrigin"], "bottom-left");
    std::set<std::string> listed;
    for (const nlohmann::json& s : manifest["sprites"]) {
        std::string name = s["name"], file = s["file"];
        EXPECT_TRUE(listed.insert(file).second) << "listed twice: " << file;
        EXPECT_EQ(std::filesystem::path(file).stem().string(), name) << file;
        std::optional<Canvas> png = PngFile::Load(tree / file);
        EXPECT_TRUE(png.has_value()) << file;
        if (!png) continue;
        EXPECT_EQ(png->Width(), s["width"].get<int>()) << file;
        EXPECT_EQ(png->Height(), s["height"].get<int>()) << file;
        for (float p : s["pivot"]) {
            EXPECT_GE(p, 0.0f) << file;
            EXPECT_LE(p, 1.0f) << file;
        }
        EXPECT_GT(s["pixelsPerUnit"].get<float>(), 0.0f) << file;
        if (s.contains("border")) {
            // [left, bottom, right, top], as the sprite library reads it.
            const nlohmann::json& b = s["border"];
            EXPECT_TRUE(b.is_array() && b.size() == 4) << file;
            if (!b.is_array() || b.size() != 4) continue;
            EXPECT_LT(b[0].get<int>() + b[2].get<int>(), png->Width()) << file;
            EXPECT_LT(b[1].get<int>() + b[3].get<int>(), png->Height()) << file;
        }
    }
    EXPECT_EQ(listed, onDisk) << tree;
    return listed;
}

TEST(SpriteAssetsTest, ManifestsListEveryFileWithItsRealSizePivotAndBorder) {
    std::set<std::string> sprites;
    for (const std::string& f : test::ListFiles(SpritesDir()))
        if (f != "manifest.json") sprites.insert(f);
    std::set<std::string> listed = CheckManifest(SpritesDir(), sprites);
    for (const char* needed : {"Bubbles/bubble_glass.png", "Bubbles/bubble_buddy.png", "Bubbles/ghost.png", "Overlays/overlay_ice.png",
                               "Launcher/launcher_base.png", "UI/button_normal.png", "UI/topbar_bg.png", "Board/wall_left.png",
                               "Effects/particle_spark.png", "Backgrounds/bg_beach.png", "Characters/Cat/body.png"})
        EXPECT_TRUE(listed.count(needed)) << needed;

    std::set<std::string> themes;
    for (const std::string& f : test::ListFiles(test::SourceResources() / "Themes" / "BG")) themes.insert("BG/" + f);
    EXPECT_EQ(CheckManifest(test::SourceResources() / "Themes", themes).size(), 15u);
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

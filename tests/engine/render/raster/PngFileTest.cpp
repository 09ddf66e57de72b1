/*
 * Checks that a canvas saved as PNG loads back with the same size and pixels, and that failed
 * loads and saves are reported both by the result and in the log.
 */
#include "engine/render/raster/PngFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/LogCapture.h"
#include "helpers/TempDir.h"

namespace engine::raster {
namespace {

TEST(PngFileTest, RoundTripKeepsSizeColoursAndAlpha) {
    test::TempDir dir;
    Canvas canvas(40, 24);
    canvas.Fill(Shape::Circle({12, 12}, 10), Color{0.9f, 0.2f, 0.1f, 1.0f});
    canvas.Fill(Shape::RoundedRect({24, 4, 38, 20}, 3), Color{0.1f, 0.5f, 1.0f, 0.4f});
    ASSERT_TRUE(PngFile::Save(canvas, dir / "pic.png"));

    std::optional<Canvas> loaded = PngFile::Load(dir / "pic.png");
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->Width(), 40);
    ASSERT_EQ(loaded->Height(), 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            Color want = canvas.At(x, y), got = loaded->At(x, y);
            // Rounding to 8 bits moves a value by at most half of 1/255; the small extra allows
            // for float error.
            ASSERT_NEAR(got.a, want.a, 0.5f / 255 + 1e-6f) << x << "," << y;
            // Fainter pixels are held to their alpha alone.
            if (want.a > 0.2f) {
                // 8-bit straight colour: within half a step.
                ASSERT_NEAR(got.r, want.r, 0.5f / 255 + 1e-6f) << x << "," << y;
                ASSERT_NEAR(got.g, want.g, 0.5f / 255 + 1e-6f) << x << "," << y;
                ASSERT_NEAR(got.b, want.b, 0.5f / 255 + 1e-6f) << x << "," << y;
            }
        }
    EXPECT_EQ(loaded->At(0, 23).a, 0.0f);
    EXPECT_NEAR(loaded->At(31, 12).a, 0.4f, 1.0f / 255);
}

TEST(PngFileTest, FailuresAreLoggedWithThePathAndReported) {
    test::TempDir dir;
    // Must exist before the failing calls, since the checks below read what it collected.
    test::LogCapture log;
    EXPECT_FALSE(PngFile::Load(dir / "missing.png").has_value());
    Canvas canvas(4, 4);
    EXPECT_FALSE(PngFile::Save(canvas, dir / "no_such_folder" / "x.png"));
    // A default-constructed canvas is refused instead of producing a file.
    EXPECT_FALSE(PngFile::Save(Canvas(), dir / "empty.png"));
    // One error per failed call, in call order, so the indexes below match the three calls.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("missing.png"), std::string::npos);
    EXPECT_NE(log.errors[1].find("x.png"), std::string::npos);
    EXPECT_NE(log.errors[2].find("empty.png"), std::string::npos);
}

}  // namespace
}  // namespace engine::raster

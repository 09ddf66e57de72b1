#include "engine/render/raster/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/raster/Canvas.h"

namespace engine::raster {
namespace {

constexpr float kPi = math::kPi;

// Sum of pixel coverage over a 128 x 128 grid: with correct anti-aliasing this is
// the shape's true area, to within a fraction of a pixel per unit of edge length.
float CoveredArea(const Shape& shape) {
    float area = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) area += shape.CoverageAt({x + 0.5f, y + 0.5f});
    return area;
}

struct AreaCase {
    std::string name;
    Shape shape;
    float expectedArea;
};

class ShapeAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ShapeAreaTest, CoverageAddsUpToTheTrueArea) {
    const AreaCase& c = GetParam();
    EXPECT_NEAR(CoveredArea(c.shape), c.expectedArea, c.expectedArea * 0.006f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeAreaTest,
    ::testing::Values(
        AreaCase{"circle", Shape::Circle({64.3f, 63.7f}, 40.0f), kPi * 40 * 40},
        AreaCase{"small circle", Shape::Circle({20.5f, 20.5f}, 6.0f), kPi * 36},
        AreaCase{"ellipse", Shape::Ellipse({64, 64}, {50, 20}), kPi * 50 * 20},
        AreaCase{"ring", Shape::Ring({64, 64}, 40, 6), 2 * kPi * 40 * 6},
        AreaCase{"rounded rect", Shape::RoundedRect({10, 20, 110, 90}, 15), 100 * 70 - (4 - kPi) * 15 * 15},
        AreaCase{"triangle clockwise", Shape::Polygon({{10, 10}, {110, 10}, {10, 110}}), 5000},
        AreaCase{"triangle anticlockwise", Shape::Polygon({{10, 10}, {10, 110}, {110, 10}}), 5000},
        AreaCase{"rotated square", Shape::RoundedRect({34, 34, 94, 94}, 0).Rotated({64, 64}, 30), 3600},
        AreaCase{"square minus circle",
                 Shape::RoundedRect({14, 14, 114, 114}, 0).Subtract(Shape::Circle({64, 64}, 30)), 10000 - kPi * 900},
        AreaCase{"two disjoint circles",
                 Shape::Circle({32, 64}, 20).Union(Shape::Circle({96, 64}, 20)), 2 * kPi * 400}),
    [](const ::testing::TestParamInfo<AreaCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(ShapeTest, CircleRimIsPartlyCoveredInsideFullOutsideEmpty) {
    Shape circle = Shape::Circle({64, 64}, 30);
    EXPECT_FLOAT_EQ(circle.CoverageAt({64.5f, 64.5f}), 1.0f);
    EXPECT_FLOAT_EQ(circle.CoverageAt({64.5f, 64 + 28.5f}), 1.0f);
    EXPECT_FLOAT_EQ(circle.CoverageAt({64.5f, 64 + 31.5f}), 0.0f);
    // A pixel centre exactly on the edge is half covered; nearby centres in between.
    EXPECT_NEAR(circle.CoverageAt({94.0f, 64.0f}), 0.5f, 1e-4f);
    int partial = 0;
    for (int deg = 0; deg < 360; deg += 7) {
        float a = static_cast<float>(deg) * math::kDeg2Rad;
        float cov = circle.CoverageAt({64 + std::cos(a) * 30.2f, 64 + std::sin(a) * 30.2f});
        EXPECT_GT(cov, 0.0f);
        EXPECT_LT(cov, 1.0f);
        ++partial;
    }
    EXPECT_GT(partial, 0);
}

TEST(ShapeTest, NothingIsCoveredOutsideTheBounds) {
    // Filling only scans the bounds, so a shape that covers pixels outside them
    // would be cut off.
    const Shape shapes[] = {
        Shape::Circle({40, 50}, 20),
        Shape::Ellipse({64, 64}, {40, 12}).Rotated({64, 64}, 45),
        Shape::Star({64, 64}, 40, 16, 5, 17),
        Shape::Heart({64, 64}, 80),
        Shape::Polyline({{20, 20}, {60, 100}, {100, 30}}, 9),
        Shape::RoundedRect({30, 30, 90, 60}, 8).Grown(6),
        Shape::Circle({50, 64}, 25).Intersect(Shape::Circle({78, 64}, 25)),
    };
    for (size_t i = 0; i < std::size(shapes); ++i) {
        const Rect& b = shapes[i].Bounds();
        for (int y = -20; y < 148; ++y) {
            for (int x = -20; x < 148; ++x) {
                Vector2 p{x + 0.5f, y + 0.5f};
                bool outside = p.x < b.x0 || p.x > b.x1 || p.y < b.y0 || p.y > b.y1;
                if (outside) {
                    ASSERT_EQ(shapes[i].CoverageAt(p), 0.0f) << "shape " << i << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(ShapeTest, RotationTurnsClockwiseOnScreen) {
    // A bar to the right of the pivot, turned 90 degrees, points down (y grows downwards).
    Shape bar = Shape::RoundedRect({64, 60, 110, 68}, 0).Rotated({64, 64}, 90);
    EXPECT_EQ(bar.CoverageAt({64.5f, 100.5f}), 1.0f);
    EXPECT_EQ(bar.CoverageAt({100.5f, 64.5f}), 0.0f);
    EXPECT_EQ(bar.CoverageAt({64.5f, 28.5f}), 0.0f);
}

TEST(ShapeTest, StarTipPointsUpAndHeartPointsDown) {
    Shape star = Shape::Star({64, 64}, 40, 15, 5);
    EXPECT_EQ(star.CoverageAt({64.5f, 32.5f}), 1.0f);   // top tip
    EXPECT_EQ(star.CoverageAt({64.5f, 100.5f}), 0.0f);  // notch between the lower tips
    Shape heart = Shape::Heart({64, 64}, 80);
    EXPECT_EQ(heart.CoverageAt({64.5f, 95.5f}), 1.0f);  // near the point at the bottom
    EXPECT_EQ(heart.CoverageAt({64.5f, 36.5f}), 0.0f);  // the dip between the lobes
    EXPECT_EQ(heart.CoverageAt({44.5f, 44.5f}), 1.0f);  // a lobe
}

}  // namespace
}  // namespace engine::raster

// The colour-vision simulator used to check the colour-blind marks on screenshots.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/raster/Canvas.h"
#include "engine/render/raster/PngFile.h"
#include "helpers/ChildProcess.h"
#include "helpers/TempDir.h"

namespace {

using engine::Color;
using engine::raster::Canvas;
using engine::raster::PngFile;

float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// Red and green that anyone with full colour vision tells apart become nearly the same
// colour for red-green deficiencies (the reason for the marks), while white, black and
// the blue-yellow contrast survive them; for tritanopia it is the other way round.
TEST(Cvdsim, WritesTheThreeDeficienciesAndConfusesTheColoursEachOneConfuses) {
    test::TempDir dir;
    Canvas picture(4, 1);
    picture.Set(0, 0, Color{0.85f, 0.15f, 0.15f, 1});  // red
    picture.Set(1, 0, Color{0.35f, 0.55f, 0.1f, 1});   // green
    picture.Set(2, 0, Color{1, 1, 1, 1});              // white
    picture.Set(3, 0, Color{0.1f, 0.3f, 0.9f, 1});     // blue
    ASSERT_TRUE(PngFile::Save(picture, dir / "board.png"));
    auto r = test::RunProgram("cvdsim", {(dir / "board.png").string(), (dir / "out").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    auto deut = PngFile::Load(dir / "out" / "board_deuteranopia.png");
    auto prot = PngFile::Load(dir / "out" / "board_protanopia.png");
    auto trit = PngFile::Load(dir / "out" / "board_tritanopia.png");
    ASSERT_TRUE(deut && prot && trit);
    const float original = Distance(picture.At(0, 0), picture.At(1, 0));
    for (const Canvas* seen : {&*deut, &*prot}) {
        EXPECT_LT(Distance(seen->At(0, 0), seen->At(1, 0)), original * 0.6f) << "red and green come closer";
        EXPECT_LT(Distance(seen->At(2, 0), Color{1, 1, 1, 1}), 0.05f) << "the white of the marks stays white";
    }
    EXPECT_LT(Distance(trit->At(2, 0), Color{1, 1, 1, 1}), 0.05f);
    EXPECT_GT(Distance(trit->At(0, 0), trit->At(1, 0)), original * 0.6f) << "tritanopes keep red from green";
}

TEST(Cvdsim, ABadInputSaysSoAndExitsTwo) {
    test::TempDir dir;
    auto r = test::RunProgram("cvdsim", {(dir / "missing.png").string(), (dir / "out").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
    EXPECT_EQ(test::RunProgram("cvdsim", {}).exitCode, 2);
}

}  // namespace

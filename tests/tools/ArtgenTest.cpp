// The art generator's output: the same files on every run, the committed copies
// up to date, and a manifest that tells the truth about the files.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/raster/ColorMath.h"
#include "engine/render/raster/PngFile.h"
#include "helpers/ChildProcess.h"
#include "helpers/TempDir.h"
#include "tools/AssetFiles.h"

namespace {

using engine::Color;
using engine::raster::Canvas;
using engine::raster::PngFile;

void RunArtgen(const std::filesystem::path& out) {
    test::ProcessResult r = test::RunProgram("artgen", {out.string()});
    ASSERT_EQ(r.exitCode, 0) << "artgen failed (is it built?): " << r.err;
}

TEST(ArtgenTest, TwoRunsWriteIdenticalFiles) {
    test::TempDir a, b;
    ASSERT_NO_FATAL_FAILURE(RunArtgen(a.Path()));
    ASSERT_NO_FATAL_FAILURE(RunArtgen(b.Path()));
    std::vector<std::string> files = test::ListFiles(a / "Sprites");
    ASSERT_GT(files.size(), 30u);
    ASSERT_EQ(files, test::ListFiles(b / "Sprites"));
    for (const std::string& f : files)
        EXPECT_TRUE(test::ReadBytes(a / "Sprites" / f) == test::ReadBytes(b / "Sprites" / f)) << f << " differs";
}

TEST(ArtgenTest, CommittedSpritesAreWhatTheGeneratorMakes) {
    // Catches art code changed without running scripts/generate-assets. Pixels are
    // compared rather than bytes, so another zlib's compression does not matter.
    test::TempDir fresh;
    ASSERT_NO_FATAL_FAILURE(RunArtgen(fresh.Path()));
    std::filesystem::path committed = test::SourceResources() / "Sprites";
    std::vector<std::string> files = test::ListFiles(fresh / "Sprites");
    ASSERT_EQ(files, test::ListFiles(committed)) << "run scripts/generate-assets and commit resources/";
    EXPECT_EQ(test::ReadJson(fresh / "Sprites" / "manifest.json"), test::ReadJson(committed / "manifest.json"));
    for (const std::string& f : files) {
        if (f == "manifest.json") continue;
        std::optional<Canvas> want = PngFile::Load(fresh / "Sprites" / f);
        std::optional<Canvas> have = PngFile::Load(committed / f);
        ASSERT_TRUE(want && have) << f;
        ASSERT_EQ(want->Width(), have->Width()) << f;
        ASSERT_EQ(want->Height(), have->Height()) << f;
        int differing = 0;
        for (int y = 0; y < want->Height(); ++y)
            for (int x = 0; x < want->Width(); ++x) {
                Color p = want->At(x, y), q = have->At(x, y);
                auto off = [](float u, float v) { return std::fabs(u - v) > 1.5f / 255; };
                if (off(p.a, q.a) || (p.a > 0.05f && (off(p.r, q.r) || off(p.g, q.g) || off(p.b, q.b)))) ++differing;
            }
        EXPECT_EQ(differing, 0) << f << " is stale: run scripts/generate-assets";
    }
}

}  // namespace

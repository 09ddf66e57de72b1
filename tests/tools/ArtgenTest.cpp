// The art generator's output: the same files on every run, the committed copies
// up to date, and a manifest that tells the truth about the files.
#include <gtest/gtest.h>

#include <cmath>
#include <future>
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

test::ProcessResult RunArtgen(const std::filesystem::path& out) { return test::RunProgram("artgen", {out.string()}); }

// The generated files of both trees artgen writes, relative to the resources folder.
// Themes/ may hold other files too; artgen owns its manifest and Themes/BG/.
std::vector<std::string> GeneratedFiles(const std::filesystem::path& resources) {
    std::vector<std::string> files;
    for (const char* tree : {"Sprites", "Themes/BG"})
        for (const std::string& f : test::ListFiles(resources / tree)) files.push_back(std::string(tree) + "/" + f);
    if (std::filesystem::exists(resources / "Themes" / "manifest.json")) files.push_back("Themes/manifest.json");
    return files;
}

TEST(ArtgenTest, TwoRunsWriteIdenticalFiles) {
    test::TempDir a, b;
    // Side by side: each run draws every sprite, which takes a while in a debug build.
    auto first = std::async(std::launch::async, [&] { return RunArtgen(a.Path()); });
    test::ProcessResult second = RunArtgen(b.Path());
    test::ProcessResult firstResult = first.get();
    ASSERT_EQ(firstResult.exitCode, 0) << "artgen failed (is it built?): " << firstResult.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    std::vector<std::string> files = GeneratedFiles(a.Path());
    ASSERT_GT(files.size(), 250u);
    ASSERT_EQ(files, GeneratedFiles(b.Path()));
    for (const std::string& f : files) EXPECT_TRUE(test::ReadBytes(a / f) == test::ReadBytes(b / f)) << f << " differs";
}

TEST(ArtgenTest, CommittedSpritesAreWhatTheGeneratorMakes) {
    // Catches art code changed without running scripts/generate-assets. Pixels are
    // compared rather than bytes, so another zlib's compression does not matter.
    test::TempDir fresh;
    test::ProcessResult run = RunArtgen(fresh.Path());
    ASSERT_EQ(run.exitCode, 0) << "artgen failed (is it built?): " << run.err;
    std::filesystem::path committed = test::SourceResources();
    std::vector<std::string> files = GeneratedFiles(fresh.Path());
    ASSERT_EQ(files, GeneratedFiles(committed)) << "run scripts/generate-assets and commit resources/";
    for (const std::string& f : files) {
        if (f.ends_with("manifest.json")) {
            EXPECT_EQ(test::ReadJson(fresh / f), test::ReadJson(committed / f)) << f;
            continue;
        }
        std::optional<Canvas> want = PngFile::Load(fresh / f);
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

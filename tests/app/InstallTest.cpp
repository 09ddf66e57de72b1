#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBuildDir = fs::path(HEXPOP_BIN_DIR).parent_path();

// Installs the build into a fresh prefix and returns it.
fs::path InstallInto(const fs::path& prefix) {
    std::string cmake = test::FindOnPath("cmake");
    if (cmake.empty()) return {};
    auto r = test::RunExecutable(cmake, {"--install", kBuildDir.string(), "--prefix", prefix.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
    return r.exitCode == 0 ? prefix : fs::path{};
}

TEST(Install, PutsTheGameAndItsDesktopFilesWhereTheDesktopLooks) {
    test::TempDir dir;
    fs::path prefix = InstallInto(dir.Path() / "usr");
    ASSERT_FALSE(prefix.empty());
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin/hexpop"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/hexpop/resources/Levels/level_1.json"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/applications/io.github.hexpop.Hexpop.desktop"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/metainfo/io.github.hexpop.Hexpop.metainfo.xml"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor/256x256/apps/io.github.hexpop.Hexpop.png"));

    std::string appstream = test::FindOnPath("appstreamcli");
    if (!appstream.empty()) {
        auto r = test::RunExecutable(
            appstream, {"validate", "--no-net", (prefix / "share/metainfo/io.github.hexpop.Hexpop.metainfo.xml").string()});
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    }
    std::string desktopCheck = test::FindOnPath("desktop-file-validate");
    if (!desktopCheck.empty()) {
        auto r = test::RunExecutable(desktopCheck,
                                     {(prefix / "share/applications/io.github.hexpop.Hexpop.desktop").string()});
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    }
}

TEST(Install, AMovedPrefixStillFindsItsResourcesAndPlaysALevel) {
    test::TempDir dir;
    fs::path prefix = InstallInto(dir.Path() / "first");
    ASSERT_FALSE(prefix.empty());
    // Moving the whole prefix elsewhere must not break the game: nothing points back
    // at the build or the first place.
    fs::path moved = dir.Path() / "elsewhere";
    fs::rename(prefix, moved);
    auto r = test::RunExecutable((moved / "bin/hexpop").string(),
                                 {"--headless", "--level", "1", "--autoplay", "--seed", "4", "--report", "json",
                                  "--data-dir", (dir.Path() / "profile").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("{\"type\":\"final\""), std::string::npos) << r.out;
    EXPECT_NE(r.err.find((moved / "share/hexpop/resources").string()), std::string::npos)
        << "the game should say where its resources are: " << r.err;
}

}  // namespace

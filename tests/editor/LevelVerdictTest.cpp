#include <gtest/gtest.h>

#include "editor/LevelVerdict.h"
#include "tests/helpers/TempDir.h"

namespace {

// The verdict plays the level with both bots in the real game, headless; a level the
// game refuses fails every run instead of counting as lost.
TEST(LevelVerdict, BothBotsPlayTheLevelFileAndABrokenOneFailsItsRuns) {
    test::TempDir dir;
    const std::filesystem::path program = std::filesystem::path(HEXPOP_BIN_DIR) / "hexpop";
    const auto level = dir / "level.json";
    std::filesystem::copy_file(std::filesystem::path(HEXPOP_SOURCE_RESOURCES) / "Levels" / "level_1.json", level);
    hexpop::Verdict v = hexpop::LevelVerdict::Judge(program, level, 1);
    EXPECT_EQ(v.seeds, 1);
    EXPECT_EQ(v.failedRuns, 0);
    EXPECT_EQ(v.strongWins, 1) << v.Summary();
    EXPECT_NE(v.Summary().find("strong bot won 1/1"), std::string::npos) << v.Summary();

    const auto broken = dir / "broken.json";
    std::filesystem::copy_file(std::filesystem::path(HEXPOP_FIXTURES) / "levels" / "scene" / "bad_cell.json", broken);
    hexpop::Verdict bad = hexpop::LevelVerdict::Judge(program, broken, 1);
    EXPECT_EQ(bad.failedRuns, 2);
    EXPECT_EQ(bad.strongWins + bad.casualWins, 0);
}

}  // namespace

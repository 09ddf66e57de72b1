/*
 * Checks that scene settings read typed values from JSON by dotted path and give back the caller's
 * default when a value is absent, has the wrong type or sits in a file that can't be read. Most
 * cases parse inline text; the last reads the real MainGame settings.
 */
#include "scenes/SceneSettings.h"

#include <gtest/gtest.h>

#include "tests/helpers/LogCapture.h"

namespace {

using hexpop::SceneSettings;

TEST(SceneSettingsTest, ReadsValuesByPathAndKeepsDefaultsForWhatIsAbsent) {
    auto s = SceneSettings::FromText(R"({"gun": {"dotSpeed": 2.5, "count": 30, "pos": [1, 2], "on": true,
                                        "name": "x", "tint": [1, 0.5, 0]}, "list": ["a", "b"]})",
                                     "test");
    ASSERT_TRUE(s.loaded());
    EXPECT_FLOAT_EQ(s.Float("gun.dotSpeed", 1), 2.5f);
    EXPECT_EQ(s.Int("gun.count", 1), 30);
    EXPECT_EQ(s.Vec2("gun.pos", {}), engine::Vector2(1, 2));
    EXPECT_TRUE(s.Bool("gun.on", false));
    EXPECT_EQ(s.String("gun.name", ""), "x");
    // Three numbers are enough for a colour: alpha is filled in as 1.
    EXPECT_EQ(s.Color("gun.tint", {}), (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(s.Strings("list", {}), (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(s.Float("gun.missing", 7), 7.0f);
    EXPECT_FLOAT_EQ(s.Float("nothing.at.all", 8), 8.0f);
}

TEST(SceneSettingsTest, WrongTypesAreLoggedAndFallBack) {
    auto s = SceneSettings::FromText(R"({"a": "fast", "b": [1, "x"], "c": 2.5, "d": {"e": 1}})", "test");
    test::LogCapture log;
    EXPECT_FLOAT_EQ(s.Float("a", 3), 3.0f);
    EXPECT_EQ(s.Vec2("b", {4, 5}), engine::Vector2(4, 5));
    EXPECT_EQ(s.Int("c", 9), 9);  // not whole
    EXPECT_EQ(s.Float("d.e.f", 6), 6.0f);
    // Four reads above fall back but exactly three problems are expected, so a fallback alone
    // doesn't imply a log entry.
    EXPECT_EQ(log.problems.size(), 3u);
}

TEST(SceneSettingsTest, BrokenOrMissingFileMeansBuiltInValues) {
    test::LogCapture log;
    auto broken = SceneSettings::FromText("{ not json", "test");
    EXPECT_FALSE(broken.loaded());
    EXPECT_FLOAT_EQ(broken.Float("x", 1.5f), 1.5f);
    auto missing = SceneSettings::Load("Scenes/NoSuchScene");
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.Int("x", 4), 4);
    EXPECT_GE(log.problems.size(), 2u);
}

TEST(SceneSettingsTest, TheShippedMainGameSettingsRead) {
    auto s = SceneSettings::Load("Scenes/MainGame");
    ASSERT_TRUE(s.loaded());
    // Capture starts after loading, so only problems raised by the reads below count.
    test::LogCapture log;
    // The defaults are chosen to fail: with both keys missing this would compare 0 > 1.
    EXPECT_GT(s.Float("mapMover.maxDuration", 0), s.Float("mapMover.minDuration", 1));
    EXPECT_EQ(s.Strings("theme.fallbackBackgrounds", {}).size(), 5u);
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace

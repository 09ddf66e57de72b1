/*
 * Checks how SkeletonData turns JSON into parts, skins and animations, and how it answers input it
 * can't use. One test reads a well-formed arm fixture; the others give broken text to Parse and a
 * path with no file to Load. Both failure routes keep one contract: the caller still gets a
 * skeleton it can dereference, which is empty, and one error is logged that names the source. The
 * LogCapture has to exist before the call under test, because the errors are read back from it.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "helpers/LogCapture.h"
#include "tests/engine/anim/AnimTestSupport.h"

using engine::SkeletonData;

namespace {

TEST(SkeletonDataTest, ReadsPartsParentsSkinsAndAnimations) {
    auto data = animtest::Arm();
    ASSERT_EQ(data->parts().size(), 3u);
    const auto& arm = data->parts()[1];
    EXPECT_EQ(arm.name, "arm");
    EXPECT_EQ(arm.parent, 0);
    EXPECT_EQ(arm.sprite, "Test/arm");
    EXPECT_EQ(arm.spriteOffset, (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(arm.drawOrder, 2);
    // A root has parent -1. Other parents are indexes into parts(), so the arm's 0 above points at
    // this part.
    EXPECT_EQ(data->parts()[0].parent, -1);
    EXPECT_EQ(data->parts()[0].drawOrder, 0);  // by default the list order
    const auto* skin = data->FindSkin("gloved");
    ASSERT_NE(skin, nullptr);
    // Skin sprites are keyed by what FindPart returns, not by the part's name.
    EXPECT_EQ(skin->sprites.at(data->FindPart("hand")), "Test/glove");
    EXPECT_EQ(data->animations().size(), 4u);
}

TEST(SkeletonDataTest, BrokenDataIsLoggedAndGivesAnEmptySkeleton) {
    struct Case {
        const char* what;
        const char* json;
        const char* logged;
    };
    // The "parent listed later" row holds an order rule: a parent must stand before its children
    // in the list, so a forward reference gets the same message as a name that doesn't exist.
    const Case cases[] = {
        {"not JSON", "{ parts: [", "not valid JSON"},
        {"not an object", "[1, 2]", "top level"},
        {"unknown parent", R"({"parts": [{"name": "a", "parent": "b"}]})", "unknown part 'b'"},
        {"parent listed later", R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "unknown part 'b'"},
        {"duplicate part", R"({"parts": [{"name": "a"}, {"name": "a"}]})", "unique"},
        {"wrong type", R"({"animations": {"x": {"duration": "long"}}})", "duration must be a number"},
        {"bad vector", R"({"parts": [{"name": "a", "position": [1]}]})", "position must be [x, y]"},
        {"motion of a stranger", R"({"animations": {"x": {"parts": {"ghost": {}}}}})", "unknown part 'ghost'"},
        {"unknown curve", R"({"parts": [{"name": "a"}], "animations": {"x": {"parts": {"a": {"rotation": [{"time": 0, "value": 1, "curve": "bouncy"}]}}}}})", "bouncy"},
        {"negative time", R"({"parts": [{"name": "a"}], "animations": {"x": {"parts": {"a": {"alpha": [{"time": -1, "value": 1}]}}}}})", "negative"},
        {"skin of a stranger", R"({"skins": {"s": {"ghost": "Sprites/x"}}})", "unknown part 'ghost'"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so the count of one below belongs to this case alone.
        test::LogCapture logged;
        auto data = SkeletonData::Parse(c.json, "Animations/broken");
        EXPECT_TRUE(data->empty()) << c.what;
        ASSERT_EQ(logged.errors.size(), 1u) << c.what;
        EXPECT_NE(logged.errors[0].find("Animations/broken"), std::string::npos) << logged.errors[0];
        EXPECT_NE(logged.errors[0].find(c.logged), std::string::npos) << c.what << ": " << logged.errors[0];
    }
}

TEST(SkeletonDataTest, MissingFileIsLoggedWithItsPath) {
    test::LogCapture logged;
    auto data = SkeletonData::Load("Animations/no_such_set");
    EXPECT_TRUE(data->empty());
    ASSERT_EQ(logged.errors.size(), 1u);
    EXPECT_NE(logged.errors[0].find("Animations/no_such_set"), std::string::npos) << logged.errors[0];
}

}  // namespace

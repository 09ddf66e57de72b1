/*
 * Tests how ThemeManager dresses a level: from the game mode and level number it picks a chapter,
 * and from that the background, decoration, top colour and character skin. The fixture supplies
 * five decorations and fifteen colours, three for each of five chapters. Several tests then take
 * data away and check that a default or placeholder appears, and that the gap is logged once
 * instead of on each level.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "presentation/ThemeManager.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/helpers/LogCapture.h"
#include "tests/helpers/TempDir.h"

namespace {

using engine::Object;
using hexpop::ModeGame;
using hexpop::ThemeManager;

struct ThemeSetupTest : ::testing::Test {
    coretest::RuntimeReset reset;
    ThemeManager* theme = nullptr;
    engine::SpriteRenderer* bg = nullptr;
    Object* collect[5] = {};

    void SetUp() override {
        // The sprite library is shared between tests, so it is emptied before and after each one;
        // a picture registered by one test could otherwise serve as a background in another.
        engine::SpriteLibrary::Clear();
        theme = Object::Create("Theme")->AddComponent<ThemeManager>();
        bg = Object::Create("Background")->AddComponent<engine::SpriteRenderer>();
        theme->backgroundImg = bg;
        for (int i = 0; i < 5; ++i) {
            collect[i] = Object::Create("Collect" + std::to_string(i));
            theme->collectModeObjs.push_back(collect[i]);
        }
        // The red part differs for each index, so comparing colours identifies exactly one entry.
        for (int i = 0; i < 15; ++i) theme->topBgColors.push_back({i / 15.0f, 0.5f, 0.5f, 1});
    }
    void TearDown() override { engine::SpriteLibrary::Clear(); }
};

TEST_F(ThemeSetupTest, ChapterDecorationAndColourFollowTheLevel) {
    theme->SetupTheme(ModeGame::ClearAllBubbles, 30);
    EXPECT_EQ(theme->chapterIndex, 1);
    for (Object* o : collect) EXPECT_FALSE(o->activeSelf());  // only buddy levels show it
    // Colours are stored by chapter, then mode: chapter 1 with mode offset 2 is entry 5.
    EXPECT_EQ(theme->winBGColor, theme->topBgColors[3 * 1 + 2]);
    theme->SetupTheme(ModeGame::FreeTheBuddies, 45);
    EXPECT_TRUE(collect[2]->activeSelf());
    EXPECT_FALSE(collect[1]->activeSelf());
}

TEST_F(ThemeSetupTest, AMissingBackgroundFallsBackToTheShippedPictureThenToThePlaceholder) {
    // The game ships every chapter background; a resource folder without them stands in
    // for a broken install.
    test::TempDir empty;
    const std::filesystem::path savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(empty.Path());
    // Restores the resource root in its destructor, so the root comes back even when an ASSERT
    // leaves the test early. Being declared after the temporary directory, it is also destroyed
    // before it.
    struct RestoreRoot {
        std::filesystem::path root;
        ~RestoreRoot() { engine::Resources::SetRoot(root); }
    } restore{savedRoot};
    engine::SpritePtr picture = engine::Sprite::FromTexture(engine::Texture::Create(4, 4, "beach"));
    engine::SpriteLibrary::Register("Test/beach", picture);
    theme->fallbackBackgrounds = {"Test/beach"};
    theme->SetupTheme(ModeGame::FreeTheBuddies, 3);
    EXPECT_EQ(theme->ShownBackground(), "Test/beach");
    EXPECT_EQ(bg->sprite(), picture);

    test::LogCapture log;
    // The fallback list has an entry for chapter 0 alone, so level 30 finds neither a shipped file
    // nor a fallback.
    theme->SetupTheme(ModeGame::FreeTheBuddies, 30);  // chapter 1 has neither
    EXPECT_TRUE(theme->ShownBackground().empty());
    ASSERT_TRUE(bg->sprite());  // the visible placeholder, never nothing
    EXPECT_NE(bg->sprite(), picture);
}

}  // namespace

namespace {

// Counts the captured problem lines that contain the text; a line containing it twice still counts
// once.
int Mentions(const test::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const std::string& line : log.problems) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

TEST_F(ThemeSetupTest, AChapterOrModeTheDataLeavesOutGetsTheDefaultAndOneLogLine) {
    // Keeps entries 0 to 3. The lookup for this mode in chapter 1 lands beyond them and must
    // return the default instead of reading past the end.
    theme->topBgColors.resize(4);  // chapter 0 and the first mode of chapter 1 only
    theme->defaultTopBgColor = {0.1f, 0.2f, 0.3f, 1};
    test::LogCapture log;
    theme->SetupTheme(ModeGame::HelpGhostBuddied, 30);
    EXPECT_EQ(theme->winBGColor, theme->defaultTopBgColor);
    theme->SetupTheme(ModeGame::HelpGhostBuddied, 35);  // the same chapter and mode again
    theme->SetupTheme(ModeGame::FreeTheBuddies, 30);    // this one is in the data
    EXPECT_EQ(theme->winBGColor, theme->topBgColors[3]);
    // Two levels asked for the same absent colour, yet one line is expected: the report is per
    // chapter and mode, not per level.
    EXPECT_EQ(Mentions(log, "no top colour"), 1);
}

TEST_F(ThemeSetupTest, TheChapterDressesTheMainCharacter) {
    Object* cat = Object::Create("Cat");
    auto* skeleton = cat->AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton->Load("Animations/Characters/cat"));
    theme->charCtr = skeleton;
    theme->characterSkins = {{ThemeManager::CharacterName(0), ""}, {ThemeManager::CharacterName(1), "witch"}};
    theme->SetupTheme(ModeGame::FreeTheBuddies, 126);  // 126 plays as 26: the witch chapter
    EXPECT_EQ(skeleton->skin(), "witch");
    // Created after the witch level, so the count below covers the two later levels: the unlisted
    // chapter is reported by its character name.
    test::LogCapture log;
    theme->SetupTheme(ModeGame::FreeTheBuddies, 85);  // the forest chapter is not listed
    EXPECT_EQ(skeleton->skin(), "");
    EXPECT_EQ(Mentions(log, "Jungle_cat"), 1);
    theme->SetupTheme(ModeGame::FreeTheBuddies, 200);  // plays as chapter 0
    EXPECT_EQ(skeleton->skin(), "");
}

}  // namespace

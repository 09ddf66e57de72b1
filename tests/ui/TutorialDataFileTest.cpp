// The authored tutorials: what a record must hold, and that a faulty one is left out with
// a message while the others stay. The shipped file is checked against the game's own
// resources: every level, picture and text it names exists.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "foundation/MapLoader.h"
#include "services/Localization.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "ui/TutorialDataFile.h"

namespace {

using hexpop::TaughtAction;
using hexpop::TutorialData;
using hexpop::TutorialDataFile;

// The values differ from one another, so a field read from the wrong key would show. Only the
// second page sets useAnim, which makes it the page to look at.
TEST(TutorialDataFileTest, AFullRecordIsReadFieldByField) {
    const auto result = TutorialDataFile::Parse(R"({"tutorials": [{
        "id": "swap", "level": 3, "type": "image",
        "pages": [{"imageName": "a", "tutorialText": "txt_a"}, {"imageName": "b", "tutorialText": "txt_b", "useAnim": true}],
        "highlightPoint": "swapArea", "highlightSize": 36, "taughtAction": "swap",
        "fingerStartPos": [1, 2, 0], "fingerEndPos": [3, 4.5, 0], "fingerOffset": [-0.5, 0, 0], "fingerAngle": 90}]})",
                                                "t.json");
    // The streamed front() is evaluated only when the check fails, that is when faults is not
    // empty, so it never reads an empty list.
    ASSERT_TRUE(result.faults.empty()) << result.faults.front();
    ASSERT_EQ(result.tutorials.size(), 1u);
    const TutorialData& t = result.tutorials.front();
    EXPECT_EQ(t.id, "swap");
    EXPECT_EQ(t.level, 3);
    EXPECT_EQ(t.tutorialType, TutorialData::TutorialType::Image);
    ASSERT_EQ(t.pages.size(), 2u);
    EXPECT_EQ(t.pages[1].imageName, "b");
    EXPECT_TRUE(t.pages[1].useAnim);
    EXPECT_EQ(t.highlightPoint, "swapArea");
    EXPECT_EQ(t.highlightSize, 36.0f);
    EXPECT_EQ(t.taughtAction, TaughtAction::Swap);
    EXPECT_EQ(t.fingerEndPos, (engine::Vector3{3, 4.5f, 0}));
    // The offset is optional, so its presence is a fatal check before it is dereferenced.
    ASSERT_TRUE(t.fingerOffset);
    EXPECT_EQ(*t.fingerOffset, (engine::Vector3{-0.5f, 0, 0}));
    EXPECT_EQ(t.fingerAngle, 90.0f);
}

// Parsing goes on past a bad record: a good one stands first in each text and the case second, and
// exactly one tutorial and one fault must come out.
TEST(TutorialDataFileTest, AFaultyRecordIsLeftOutWithAMessageAndTheOthersStay) {
    // Most cases are faulty in themselves. Two clash only with the good record before them: one
    // repeats its level 9, the other its id while asking for the free level 6. Changing the good
    // record's level or id would make them valid.
    const struct {
        const char* what;
        const char* record;
    } cases[] = {
        {"no level", R"({"type": "highlight", "highlightPoint": "p"})"},
        {"a level below 1", R"({"level": 0, "type": "highlight", "highlightPoint": "p"})"},
        {"an unknown type", R"({"level": 5, "type": "video", "highlightPoint": "p"})"},
        {"an unknown action", R"({"level": 5, "type": "highlight", "highlightPoint": "p", "taughtAction": "fly"})"},
        {"an image tutorial without pages", R"({"level": 5, "type": "image"})"},
        {"a highlight without a point", R"({"level": 5, "type": "highlight"})"},
        {"a finger position of two numbers", R"({"level": 5, "type": "highlight", "highlightPoint": "p", "fingerStartPos": [1, 2]})"},
        {"an empty page", R"({"level": 5, "type": "image", "pages": [{}]})"},
        {"a second record for a level", R"({"level": 9, "type": "highlight", "highlightPoint": "p"})"},
        {"an id used twice", R"({"id": "good", "level": 6, "type": "highlight", "highlightPoint": "p"})"},
        {"a record that is not an object", R"(7)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case is pasted in as it stands, giving a list of the good record and the case. It
        // has to be valid JSON by itself, or the whole text would be refused instead of one
        // record.
        const std::string text = std::string(R"({"tutorials": [{"id": "good", "level": 9, "type": "highlight", "highlightPoint": "p"}, )") +
                                 c.record + "]}";
        const auto result = TutorialDataFile::Parse(text, "t.json");
        ASSERT_EQ(result.tutorials.size(), 1u);
        EXPECT_EQ(result.tutorials.front().id, "good");
        ASSERT_EQ(result.faults.size(), 1u);
        // Records are counted from 1 in the message, so the second entry is tutorial 2, and the
        // name passed to Parse stands in front of it.
        EXPECT_NE(result.faults.front().find("t.json: tutorial 2"), std::string::npos) << result.faults.front();
    }
}

TEST(TutorialDataFileTest, AFileThatIsNotAListOfTutorialsGivesNoneAndSaysWhy) {
    // In turn: no text at all, text that is not JSON, a list at the top level, tutorials given as
    // a number, and no tutorials key. Each must give one fault for the whole file, so an empty
    // result is never silent.
    for (const char* text : {"", "not json", "[]", R"({"tutorials": 3})", R"({"other": []})"}) {
        SCOPED_TRACE(text);
        const auto result = TutorialDataFile::Parse(text, "t.json");
        EXPECT_TRUE(result.tutorials.empty());
        ASSERT_EQ(result.faults.size(), 1u);
    }
}

TEST(TutorialDataFileTest, TheShippedTutorialsNameLevelsPicturesAndTextsThatExist) {
    foundationtest::FreshGame fresh;
    const std::optional<std::string> text = engine::Resources::LoadText(TutorialDataFile::kResource);
    // The text is dereferenced below, so a missing resource has to stop the test here.
    ASSERT_TRUE(text);
    const auto result = TutorialDataFile::Parse(*text, "tutorials.json");
    EXPECT_TRUE(result.faults.empty()) << result.faults.front();
    std::set<TaughtAction> taught;
    // The points a shipped highlight may name. Parse does not hold to this list, as it accepts "p"
    // in the test above, so a misspelt point is caught only here and a new one has to be added.
    const std::set<std::string> points = {"swapArea", "boosterHelper", "launcher"};
    for (const TutorialData& t : result.tutorials) {
        SCOPED_TRACE(t.id);
        taught.insert(t.taughtAction);
        EXPECT_TRUE(engine::Resources::Exists(hexpop::MapLoader::LevelResourceName(t.level), {".json"}));
        if (t.HasHighlight()) {
            EXPECT_TRUE(points.count(t.highlightPoint)) << t.highlightPoint;
        }
        for (const auto& page : t.pages) {
            EXPECT_TRUE(engine::SpriteLibrary::Find("Tutorials/" + page.imageName)) << page.imageName;
            // A lookup that hands back the key itself is read as a missing text, so a text
            // identical to its key would fail as well.
            EXPECT_NE(hexpop::Localization::Get(page.tutorialText), page.tutorialText) << "no text for " << page.tutorialText;
        }
    }
    // taught gathers the actions over all tutorials, so removing the last one that teaches the
    // swap or the booster fails here even when each remaining record is sound.
    EXPECT_TRUE(taught.count(TaughtAction::Swap));
    EXPECT_TRUE(taught.count(TaughtAction::Booster));
}

}  // namespace

/*
 * Drives an InputField as a user would, with presses and typed text, and checks its text, its
 * focus, the label it shows and the end-edit event. Each helper queues its input and then runs a
 * frame, since the field reacts while frames run. A click takes two frames, one for the press and
 * one for the release.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// UiFixture is a base class, so its scene and canvas exist before this constructor adds elements
// to them.
struct InputFieldTest : ::testing::Test, uitest::UiFixture {
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* placeholder = nullptr;
    // Collects the text of each onEndEdit call, so a test can check both the value and that it
    // came exactly once.
    std::vector<std::string> ended;

    InputFieldTest() {
        Image* box = ImageElement("field", {0.5f, 0.5f}, {0, 0}, {400, 80});  // x 160..560, y 600..680
        field = box->gameObject().AddComponent<InputField>();
        shown = Element("text", {0.5f, 0.5f}, {0, 0}, {380, 60}, &box->transform())->AddComponent<Text>();
        placeholder = Element("hint", {0.5f, 0.5f}, {0, 0}, {380, 60}, &box->transform())->AddComponent<Text>("Name");
        field->SetTextComponent(shown);
        field->SetPlaceholder(placeholder);
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    void Click(Vector2 at) {
        Press(at);
        Release(at);
    }
    void Type(const std::string& s) {
        TextEntry::PushText(s);
        Runtime::RunFrames(1);
    }
    void Key(TextEntry::Key k) {
        TextEntry::PushKey(k);
        Runtime::RunFrames(1);
    }
};

TEST_F(InputFieldTest, ClickFocusesTypingEditsEnterEnds) {
    EXPECT_TRUE(placeholder->gameObject().activeSelf());
    // This text must be dropped, not kept for later: after the click the field holds just what is
    // typed from then on.
    Type("ignored");  // not focused yet
    Click({300, 640});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(TextEntry::Wanted());
    EXPECT_FALSE(placeholder->gameObject().activeSelf());
    Type("Ada");
    Type(" L");
    EXPECT_EQ(field->text(), "Ada L");
    Key(TextEntry::Key::Backspace);
    EXPECT_EQ(field->text(), "Ada ");
    EXPECT_EQ(shown->text().rfind("Ada ", 0), 0u);  // with or without the caret
    Key(TextEntry::Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TextEntry::Wanted());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ada "}));
    // Compared in full this time, because no caret may remain once the edit has ended.
    EXPECT_EQ(shown->text(), "Ada ");
}

TEST_F(InputFieldTest, LimitCountsCharactersAndBackspaceRemovesWholeOnes) {
    field->SetCharacterLimit(4);
    Click({300, 640});
    // The limit of 4 keeps h, é, l and l, which is five bytes. A limit on bytes would have stopped
    // one letter earlier.
    Type("h\xC3\xA9llo");  // "héllo": five characters, six bytes
    EXPECT_EQ(field->text(), "h\xC3\xA9ll");
    EXPECT_EQ(InputField::CharacterCount(field->text()), 4);
    Key(TextEntry::Key::Backspace);
    Key(TextEntry::Key::Backspace);
    EXPECT_EQ(field->text(), "h\xC3\xA9");
    // Removes both bytes of é. Taking one would leave a broken UTF-8 sequence behind.
    Key(TextEntry::Key::Backspace);
    EXPECT_EQ(field->text(), "h");
    // Dropped characters must not use up the limit either: h and three control characters would
    // make four and leave no room for z.
    Type("\x01\x7f\tz");  // control characters are dropped
    EXPECT_EQ(field->text(), "hz");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
    Click({300, 640});
    Type("abc");
    // The point (50, 50) lies outside the box, which starts at x 160 and y 600.
    Click({50, 50});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
    Type("zzz");
    EXPECT_EQ(field->text(), "abc");
    field->SetText("");
    // The placeholder is checked after a frame has run, so the field may update it then rather
    // than inside SetText.
    Runtime::RunFrames(1);
    EXPECT_TRUE(placeholder->gameObject().activeSelf());
}

}  // namespace

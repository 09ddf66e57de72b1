#pragma once
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

// A one-line text box: a click focuses it, typing edits it (up to characterLimit characters,
// 0 for no limit), Enter or Escape or a press elsewhere ends the edit. The text shows in
// textComponent with a blinking caret while focused; placeholder shows while it is empty.
class InputField : public Cloneable<InputField, Selectable> {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Text* placeholder() const;
    void SetPlaceholder(Text* text);

    bool isFocused() const;
    void Focus();

    void OnPointerClick() override;
    // From the event system.
    void OnFocusChanged(bool focused);

    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

    static constexpr float kCaretBlinkSeconds = 0.53f;
    // Characters (not bytes) of UTF-8 text.
    static int CharacterCount(const std::string& utf8);

private:
    void Refresh() const;
    bool Append(const std::string& utf8);
    bool Backspace();

    std::string text_;
    int characterLimit_ = 0;
    Text* textComponent_ = nullptr;
    LifeWatch textAlive_;
    Text* placeholder_ = nullptr;
    LifeWatch placeholderAlive_;
    double focusedAt_ = 0;
};

}  // namespace engine

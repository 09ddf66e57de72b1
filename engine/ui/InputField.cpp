/*
 * Edits a UTF-8 string from typed events while the field has the focus, and mirrors it into a text
 * and a placeholder. EventSystem owns the focus: Focus requests it there, and the answer comes
 * back through OnFocusChanged. While focused, Update takes the queued events, applies them in
 * order and reports the whole batch with one onValueChanged. Losing the focus raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"

namespace engine {
namespace {
// Bytes after the first in a UTF-8 character have 10 as their top bits. The two bytes C3 A9
// therefore count as one character, since only A9 matches.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int InputField::CharacterCount(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += IsContinuation(c) ? 0 : 1;
    return n;
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Setting the text again trims what is already there to the new limit.
    SetText(text_);
}

void InputField::SetText(std::string text) {
    if (characterLimit_ > 0) {
        int seen = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
            // With limit 3 and "abcd", seen is 3 on reaching d, so the text is cut there, at the
            // start of a character.
            if (seen++ == characterLimit_) {
                text.erase(i);
                break;
            }
        }
    }
    // Compared after trimming, so listeners hear only of a real change.
    bool changed = text != text_;
    text_ = std::move(text);
    Refresh();
    if (changed) onValueChanged.Invoke(text_);
}

bool InputField::Append(const std::string& utf8) {
    std::string next = text_;
    for (size_t i = 0; i < utf8.size();) {
        // One whole character at a time, so the limit never splits one.
        size_t len = 1;
        while (i + len < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i + len]))) ++len;
        // Once the limit is reached, the rest of the input is dropped.
        if (characterLimit_ > 0 && CharacterCount(next) >= characterLimit_) break;
        unsigned char first = static_cast<unsigned char>(utf8[i]);
        if (first >= 0x20 && first != 0x7f) next.append(utf8, i, len);  // no control characters
        i += len;
    }
    if (next == text_) return false;
    text_ = std::move(next);
    return true;
}

bool InputField::Backspace() {
    if (text_.empty()) return false;
    // Steps back over continuation bytes to the lead byte, so a character of several bytes goes as
    // a whole.
    size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
    text_.erase(end);
    return true;
}

Text* InputField::textComponent() const { return textAlive_.expired() ? nullptr : textComponent_; }
Text* InputField::placeholder() const { return placeholderAlive_.expired() ? nullptr : placeholder_; }

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    textAlive_ = text ? text->Watch() : LifeWatch{};
    Refresh();
}

void InputField::SetPlaceholder(Text* text) {
    placeholder_ = text;
    placeholderAlive_ = text ? text->Watch() : LifeWatch{};
    Refresh();
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    if (Text* t = textComponent()) SetTextComponent(map.Map(t));
    if (Text* p = placeholder()) SetPlaceholder(map.Map(p));
}

bool InputField::isFocused() const { return EventSystem::focused() == this; }

void InputField::Focus() {
    if (IsInteractable() && isActiveAndEnabled()) EventSystem::SetFocus(this);
}

void InputField::OnPointerClick() { Focus(); }

void InputField::OnFocusChanged(bool focused) {
    // Restarts the blink, so the caret shows as soon as the field is focused.
    focusedAt_ = Time::unscaledTime();
    if (focused) TextEntry::Take();  // typing from before the focus is not for this field
    Refresh();
    if (!focused) onEndEdit.Invoke(text_);
}

void InputField::Update() {
    if (!isFocused()) return;
    bool changed = false;
    for (const TextEntry::Event& e : TextEntry::Take()) {
        if (!e.isKey) {
            changed |= Append(e.text);
        } else if (e.key == TextEntry::Key::Backspace) {
            changed |= Backspace();
        } else {
            // Any key but Backspace ends the editing. The pending change is reported first, so
            // onValueChanged comes before onEndEdit, and later events in the batch are not
            // applied.
            if (changed) onValueChanged.Invoke(text_);
            EventSystem::SetFocus(nullptr);
            return;
        }
    }
    // Needed even when nothing was typed, because the caret blinks with time.
    Refresh();
    if (changed) onValueChanged.Invoke(text_);
}

void InputField::OnDisable() {
    // Giving up the focus here also raises onEndEdit for a field disabled while editing.
    if (isFocused()) EventSystem::SetFocus(nullptr);
    Selectable::OnDisable();
}

void InputField::Refresh() const {
    bool focused = isFocused();
    if (Text* t = textComponent()) {
        // The caret shows in the first half of each blink period. It is added to the displayed
        // copy and never to text_.
        bool caretOn = focused && std::fmod(Time::unscaledTime() - focusedAt_, 2.0 * kCaretBlinkSeconds) <
                                      kCaretBlinkSeconds;
        t->SetText(caretOn ? text_ + "|" : text_);
    }
    // The placeholder hides on focus, even while the text is still empty.
    if (Text* p = placeholder()) p->gameObject().SetActive(text_.empty() && !focused);
}

}  // namespace engine

#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Typed text between the window and the focused input field. The backend pushes what the
// keyboard produced; the field takes it once per frame. While a field is focused the
// backend keeps the platform's text input (on-screen keyboard, IME) switched on.
class TextEntry {
public:
    enum class Key { Backspace, Enter, Escape };
    struct Event {
        std::string text;  // UTF-8; empty for a key event
        Key key = Key::Backspace;
        bool isKey = false;
    };

    static void PushText(std::string_view utf8);
    static void PushKey(Key key);
    // Everything typed since the last call.
    static std::vector<Event> Take();

    static void SetWanted(bool wanted);
    static bool Wanted();
    static void Reset();
};

}  // namespace engine

/*
 * Queues typed text and keys in one shared state, in order of arrival, until Take hands them over.
 */
#include "engine/ui/TextEntry.h"

namespace engine {
namespace {
struct State {
    std::vector<TextEntry::Event> events;
    bool wanted = false;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void TextEntry::PushText(std::string_view utf8) {
    // The key is a filler here, as isKey is false.
    if (!utf8.empty()) S().events.push_back({std::string(utf8), Key::Backspace, false});
}

void TextEntry::PushKey(Key key) { S().events.push_back({{}, key, true}); }

std::vector<TextEntry::Event> TextEntry::Take() {
    std::vector<Event> out;
    // Swapping empties the queue, so an event is handed out once.
    out.swap(S().events);
    return out;
}

void TextEntry::SetWanted(bool wanted) { S().wanted = wanted; }
bool TextEntry::Wanted() { return S().wanted; }
void TextEntry::Reset() { S() = State{}; }

}  // namespace engine

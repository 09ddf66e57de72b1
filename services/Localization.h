#pragma once
#include <string>
#include <string_view>

namespace hexpop {

// Resolves text terms ("txt_full", "txt_level", ...) into the player's language. The
// texts live in resources/Localization/<language>.json as one object of term -> text.
// A term with no text is logged once and shown as its own name, so a gap in the data
// is visible but never breaks a screen.
class Localization {
public:
    Localization() = delete;

    static std::string Get(std::string_view term);

    // Switches the language (loads resources/Localization/<language>.json on next use).
    static void SetLanguage(std::string_view language);
    static const std::string& Language();

    // Drops the loaded texts and goes back to English (tests).
    static void Reset();
};

}  // namespace hexpop

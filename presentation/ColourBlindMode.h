#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "foundation/GameEnums.h"

namespace hexpop {

// The player's colour-blind setting: when on, every bubble colour also carries its own
// shape (bubbles, the shot, the next shot, the aiming dots). Stored in the profile;
// off by default.
class ColourBlindMode {
public:
    ColourBlindMode() = delete;

    static constexpr const char* kKey = "COLOR_BLIND_MODE";

    static bool Enabled();
    // Changes the stored setting; everything on screen follows on the next frame.
    static void SetEnabled(bool on);
    // For one run only (the command line, tests): the stored setting is left alone.
    static void OverrideForRun(std::optional<bool> on);

    // The mark of a colour, e.g. "Sprites/Symbols/symbol_red".
    static std::string SymbolSprite(BubbleColor colour);
    // The colour a sprite shows, read from its name's last word ("bubble_add_step5_blue"
    // is blue); nullopt for sprites of no colour.
    static std::optional<BubbleColor> ColourOfSprite(std::string_view spriteName);
};

}  // namespace hexpop

/*
 * Answers whether colour-blind marks are on and converts between bubble colours and sprite names.
 * An override held in memory takes precedence over the stored preference until it is cleared. Both
 * name conversions use one table, indexed by the colour's numeric value.
 */
#include "presentation/ColourBlindMode.h"

#include <array>

#include "engine/storage/Prefs.h"

namespace hexpop {
namespace {

// The order must follow the values of BubbleColor, since indices are cast to colours and back.
constexpr std::array<std::string_view, kRealColorCount> kFileNames = {"blue",   "red",    "yellow", "green",
                                                                       "pink",   "purple", "brown"};

std::optional<bool>& RunOverride() {
    static std::optional<bool> value;
    return value;
}

}  // namespace

bool ColourBlindMode::Enabled() {
    if (RunOverride()) return *RunOverride();
    return engine::Prefs::GetInt(kKey, 0) != 0;
}

void ColourBlindMode::SetEnabled(bool on) {
    // Dropping the override lets the new choice take effect at once; otherwise Enabled would keep
    // returning the override.
    RunOverride().reset();
    engine::Prefs::SetInt(kKey, on ? 1 : 0);
}

void ColourBlindMode::OverrideForRun(std::optional<bool> on) { RunOverride() = on; }

std::string ColourBlindMode::SymbolSprite(BubbleColor colour) {
    auto index = static_cast<size_t>(colour);
    // Colours outside the table give an empty name. A negative value becomes a huge index in the
    // cast and is caught here too.
    if (index >= kFileNames.size()) return {};
    return "Sprites/Symbols/symbol_" + std::string(kFileNames[index]);
}

std::optional<BubbleColor> ColourBlindMode::ColourOfSprite(std::string_view name) {
    // "Sprites/Symbols/symbol_red.png" is cut to "red.png", then to "red". The word must match
    // exactly, so "darkred" has no colour.
    size_t cut = name.find_last_of("_/");
    std::string_view last = cut == std::string_view::npos ? name : name.substr(cut + 1);
    if (last.size() > 4 && last.substr(last.size() - 4) == ".png") last.remove_suffix(4);
    for (size_t i = 0; i < kFileNames.size(); ++i) {
        if (last == kFileNames[i]) return static_cast<BubbleColor>(i);
    }
    return std::nullopt;
}

}  // namespace hexpop

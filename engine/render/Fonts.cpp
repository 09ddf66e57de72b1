/*
 * Opens fonts through SDL_ttf on demand and caches them by name and pixel size. Get checks the
 * cache, starts the library if needed, resolves a file with PathOf and stores the opened font. The
 * cache owns the pointers it returns, so they must not be used after Clear.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
struct FontState {
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::set<std::string> missingLogged;
    FontState() = default;
    // A copy would close the same fonts a second time.
    FontState(const FontState&) = delete;
    FontState& operator=(const FontState&) = delete;
    ~FontState() { CloseAll(); }
    void CloseAll() {
        for (auto& entry : open) TTF_CloseFont(entry.second);
        open.clear();
        missingLogged.clear();
    }
};
FontState& State() {
    static FontState state;
    return state;
}

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font engine failed to start: ") + TTF_GetError());
        return false;
    }
    return true;
}

// The name becomes part of a path, so separators and parent steps are refused; PathOf then returns
// an empty path.
bool SafeName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos;
}
}  // namespace

std::filesystem::path Fonts::PathOf(std::string_view name) {
    if (!SafeName(name)) return {};
    std::error_code ec;
    auto own = Resources::Root() / "Fonts" / (std::string(name) + ".ttf");
    // The error_code overload reports failure as false instead of throwing, and the system folder
    // is tried next.
    if (std::filesystem::is_regular_file(own, ec)) return own;
    return std::filesystem::path(kSystemFolder) / (std::string(name) + ".ttf");
}

TTF_Font* Fonts::Get(std::string_view name, int pixelSize) {
    // Clamped before the key is built, so sizes 0 and -3 share the entry for 1.
    if (pixelSize < 1) pixelSize = 1;
    auto& state = State();
    auto key = std::make_pair(std::string(name), pixelSize);
    auto it = state.open.find(key);
    if (it != state.open.end()) return it->second;
    if (!EnsureTtf()) return nullptr;
    auto path = PathOf(name);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.string().c_str(), pixelSize);
    if (!font) {
        // Keyed by name alone: a font missing at sizes 12 and 20 logs once, though each Get tries
        // to open it again.
        if (state.missingLogged.insert(key.first).second) {
            Log::Error("Font not found: " + (path.empty() ? std::string(name) : path.string()) +
                       " (text drawn as placeholder)");
        }
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    state.open[key] = font;
    return font;
}

void Fonts::Clear() { State().CloseAll(); }

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextAnchor.h"
#include "engine/render/Texture.h"

namespace engine {

struct TextRequest {
    std::string font;
    int pixelSize = 32;
    std::string text;  // UTF-8; '\n' breaks lines
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    int wrapWidth = 0;  // pixels; 0 = no wrapping
    bool operator<(const TextRequest& o) const;
};

// A rendered block of text: white glyphs with anti-aliased alpha, to be tinted when drawn.
// texture is nullptr when the font is missing; width and height still give the block's
// approximate size so a placeholder box can stand in.
struct TextImage {
    std::shared_ptr<Texture> texture;
    int width = 0;
    int height = 0;
};

// Lays out and renders text with SDL_ttf. Results are cached (most recently used first), so
// a counter that shows the same few strings never renders twice. The cache is bounded by the
// pixels it holds, not by a count: the level map's thousands of small labels fit, and a few
// large texts cannot push its memory up.
class TextRasterizer {
public:
    static TextImage Render(const TextRequest& request);
    // Lines after wrapping (exposed for tests and measuring).
    static std::vector<std::string> BreakLines(const TextRequest& request);
    static void ClearCache();

    static constexpr size_t kCachePixels = 8u << 20;  // 32 MB at most, reached only by showing every map label
};

}  // namespace engine

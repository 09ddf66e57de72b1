/*
 * Wraps text into lines, renders them with SDL_ttf into one white image and keeps recent images in
 * a cache. Render looks the request up and on a miss calls Draw, which takes its lines from
 * BreakLines and measures each before it allocates the block. The cache has no lock, so calls that
 * reach it must not overlap between threads.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <list>
#include <map>
#include <tuple>

#include "engine/render/Fonts.h"

namespace engine {
namespace {
// List iterators stay valid when other entries move or go, which is why the index can store them.
// An index entry must go together with its list entry, and pixels must equal the sum of the
// entries' costs.
struct Cache {
    std::list<std::pair<TextRequest, TextImage>> entries;  // most recent first
    std::map<TextRequest, decltype(entries)::iterator> index;
    size_t pixels = 0;
};

// What an entry holds against the budget: its pixels, and a floor for the bookkeeping.
size_t CostOf(const TextImage& image) {
    // The cast comes first so that the product is done in size_t. A 10 by 10 image is charged 256,
    // not 100.
    return std::max<size_t>(static_cast<size_t>(image.width) * image.height, 256);
}
Cache& TheCache() {
    static Cache cache;
    return cache;
}

int WidthOf(TTF_Font* font, const std::string& text, int pixelSize) {
    // Without a font the estimate is 0.6 of the size per byte: 5 bytes at 20 pixels make 60.
    if (!font) return static_cast<int>(text.size()) * pixelSize * 6 / 10;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Greedy word wrap; a word longer than the width stays whole on its own line.
void Wrap(TTF_Font* font, const std::string& line, const TextRequest& r, std::vector<std::string>& out) {
    if (r.wrapWidth <= 0 || WidthOf(font, line, r.pixelSize) <= r.wrapWidth) {
        out.push_back(line);
        return;
    }
    std::string current;
    size_t pos = 0;
    while (pos <= line.size()) {
        size_t space = line.find(' ', pos);
        std::string word = line.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
        std::string candidate = current.empty() ? word : current + " " + word;
        // With a limit of 100, "one two" at 85 and "one two six" at 130 break before "six". An
        // empty current line takes the word whatever its width.
        if (!current.empty() && WidthOf(font, candidate, r.pixelSize) > r.wrapWidth) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        if (space == std::string::npos) break;
        pos = space + 1;
    }
    out.push_back(current);
}

TextImage Draw(const TextRequest& r) {
    TTF_Font* font = Fonts::Get(r.font, r.pixelSize);
    auto lines = TextRasterizer::BreakLines(r);
    int lineSkip = font ? TTF_FontLineSkip(font) : r.pixelSize * 7 / 6;
    std::vector<int> widths;
    int width = 0;
    for (const auto& line : lines) {
        widths.push_back(WidthOf(font, line, r.pixelSize));
        width = std::max(width, widths.back());
    }
    int height = lineSkip * static_cast<int>(lines.size());
    TextImage image{nullptr, width, height};
    if (!font || width <= 0 || height <= 0) return image;

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return image;
    // Clear white, not clear black, keeps dark fringes out of the glyph edges if the texture is
    // filtered.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) continue;
        int x = 0;
        if (r.alignment == HorizontalAlignment::Center) x = (width - widths[i]) / 2;
        if (r.alignment == HorizontalAlignment::Right) x = width - widths[i];
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, static_cast<int>(i) * lineSkip, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, block, &at);
        SDL_FreeSurface(glyphs);
    }
    image.texture = Texture::FromSurface(block, "text:" + r.text.substr(0, 24));
    return image;
}
}  // namespace

// Each field takes part because this is the cache key: one left out would let two different
// requests share an image.
bool TextRequest::operator<(const TextRequest& o) const {
    return std::tie(font, pixelSize, text, alignment, wrapWidth) <
           std::tie(o.font, o.pixelSize, o.text, o.alignment, o.wrapWidth);
}

// Before wrapping there is one more line than there are newlines, so empty text yields one empty
// line.
std::vector<std::string> TextRasterizer::BreakLines(const TextRequest& request) {
    TTF_Font* font = Fonts::Get(request.font, request.pixelSize);
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = request.text.find('\n', start);
        Wrap(font, request.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start), request,
             lines);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

TextImage TextRasterizer::Render(const TextRequest& request) {
    Cache& cache = TheCache();
    auto it = cache.index.find(request);
    if (it != cache.index.end()) {
        // Moves the node to the front without copying it, so the iterator in the index still
        // holds.
        cache.entries.splice(cache.entries.begin(), cache.entries, it->second);
        return it->second->second;
    }
    cache.entries.emplace_front(request, Draw(request));
    cache.index[request] = cache.entries.begin();
    cache.pixels += CostOf(cache.entries.front().second);
    // The newest entry stays even when it alone exceeds the budget, because its image is returned
    // below.
    while (cache.pixels > kCachePixels && cache.entries.size() > 1) {
        cache.pixels -= CostOf(cache.entries.back().second);
        cache.index.erase(cache.entries.back().first);
        cache.entries.pop_back();
    }
    return cache.entries.front().second;
}

void TextRasterizer::ClearCache() { TheCache() = Cache{}; }

}  // namespace engine

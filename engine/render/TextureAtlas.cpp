/*
 * Packs images into pages in two steps: the layout is planned from sizes alone, then each page
 * becomes a texture whose pixels are copied in according to that plan. Both entry points share
 * this path and differ only in when pages are filled: at once for images in memory, or on first
 * use through a decoder that carries its own copy of the plan. Results line up with the input by
 * index, and an image that was not placed keeps a null texture.
 */
#include "engine/render/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"

namespace engine {
namespace {
uint32_t Get(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}
void Put(SDL_Surface* s, int x, int y, uint32_t v) {
    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = v;
}

// Copies the image at (x, y) and repeats its outermost pixels into the padding around it.
void Blit(SDL_Surface* image, SDL_Surface* page, int x, int y) {
    // With padding 2 and an image 4 pixels wide, dx runs from -2 to 5 and reads columns 0 0 0 1 2
    // 3 3 3. The caller must leave that much room around (x, y), and the image must not be empty
    // or the clamp has no valid range.
    const int p = TextureAtlas::kPadding;
    for (int dy = -p; dy < image->h + p; ++dy) {
        int sy = std::clamp(dy, 0, image->h - 1);
        for (int dx = -p; dx < image->w + p; ++dx) {
            int sx = std::clamp(dx, 0, image->w - 1);
            Put(page, x + dx, y + dy, Get(image, sx, sy));
        }
    }
}

// Room right of the last image on a page: colour bleeding reads a pixel or two past it.
constexpr int kBleedMargin = 3;

struct PageLayout {
    int width = 0, height = 0;
    std::vector<size_t> images;  // indices into the size list
};

// pageOf and rects run parallel to the size list. A pageOf of -1 marks an image that is on no
// page.
struct Layout {
    std::vector<PageLayout> pages;
    std::vector<int> pageOf;
    std::vector<PixelRect> rects;
};

// Shelves, tallest image first; a page is as wide and as tall as what it holds.
Layout Plan(const std::vector<TextureAtlas::Size>& sizes, int pageSize) {
    const int pad = TextureAtlas::kPadding;
    Layout layout;
    layout.pageOf.assign(sizes.size(), -1);
    layout.rects.resize(sizes.size());
    std::vector<size_t> order;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].width <= 0 || sizes[i].height <= 0) continue;
        // The padding counts towards the limit: a 2048 page takes images up to 2044 pixels a side.
        if (sizes[i].width + 2 * pad > pageSize || sizes[i].height + 2 * pad > pageSize) continue;
        order.push_back(i);
    }
    // Since heights only fall from here on, the first image on a shelf fixes its height. The
    // stable sort keeps images of equal height in the caller's order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    for (size_t i : order) {
        int w = sizes[i].width + 2 * pad, h = sizes[i].height + 2 * pad;
        // Example with pageSize 64 and three 28x28 images, each 32 with padding: the first two
        // fill the shelf at y 0, the third would end at 96 and so opens a shelf at y 32.
        bool onShelf = !layout.pages.empty() && shelfX + w <= pageSize && shelfY + h <= pageSize;
        bool onNewShelf = !layout.pages.empty() && shelfY + shelfHeight + h <= pageSize;
        // Only the last page is considered, so gaps on earlier pages stay unused.
        if (!onShelf && !onNewShelf) {
            layout.pages.emplace_back();
            shelfX = shelfY = shelfHeight = 0;
            // A fresh page starts with an empty shelf at its top, so the step to a new shelf below
            // must be skipped.
            onShelf = true;
        }
        if (!onShelf) {
            shelfY += shelfHeight;
            shelfX = 0;
            shelfHeight = 0;
        }
        PageLayout& page = layout.pages.back();
        // The rect covers the image alone, without its padding.
        layout.rects[i] = {shelfX + pad, shelfY + pad, sizes[i].width, sizes[i].height};
        layout.pageOf[i] = static_cast<int>(layout.pages.size()) - 1;
        page.images.push_back(i);
        shelfX += w;
        shelfHeight = std::max(shelfHeight, h);
        // A single image 100 wide gives 2 + 100 + 2 + 3 = 107. The margin is dropped where it
        // would push the page past pageSize.
        page.width = std::max(page.width, std::min(pageSize, shelfX + kBleedMargin));
        page.height = std::max(page.height, shelfY + shelfHeight);
    }
    return layout;
}

// One page's pixels: every image it holds, converted and copied into place.
SDL_Surface* MakePage(const PageLayout& page, const Layout& layout, const TextureAtlas::ImageSource& source,
                      const std::string& name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, page.width, page.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // Gaps and images that fail to arrive stay fully transparent.
    SDL_FillRect(surface, nullptr, 0);
    SDL_LockSurface(surface);
    for (size_t i : page.images) {
        SDL_Surface* image = source(i);
        SDL_Surface* argb = image ? SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        // The source hands over ownership, so its surface is freed even when the conversion
        // failed.
        if (image) SDL_FreeSurface(image);
        const PixelRect& r = layout.rects[i];
        // Blit takes its extent from the image, so a larger one than planned would overwrite its
        // neighbours or run off the page.
        if (!argb || argb->w != r.width || argb->h != r.height) {
            Log::Error("Atlas image missing or resized in " + name + " (left transparent)");
        } else {
            SDL_LockSurface(argb);
            Blit(argb, surface, r.x, r.y);
            SDL_UnlockSurface(argb);
        }
        if (argb) SDL_FreeSurface(argb);
    }
    SDL_UnlockSurface(surface);
    return surface;
}

std::vector<TextureAtlas::Placement> Place(const Layout& layout, const TextureAtlas::ImageSource& source,
                                           const std::string& name, bool lazy) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (size_t p = 0; p < layout.pages.size(); ++p) {
        std::string pageName = name + "#" + std::to_string(p);
        const PageLayout& page = layout.pages[p];
        if (lazy) {
            // The layout is copied into the decoder: the texture may outlive this call.
            auto decode = [page, layout, source, pageName] { return MakePage(page, layout, source, pageName); };
            textures.push_back(Texture::Lazy(page.width, page.height, pageName, decode));
        } else {
            // A page that could not be made gives a null texture here, and its images then have no
            // usable placement.
            textures.push_back(Texture::FromSurface(MakePage(page, layout, source, pageName), pageName));
        }
    }
    std::vector<TextureAtlas::Placement> placements(layout.pageOf.size());
    for (size_t i = 0; i < placements.size(); ++i) {
        if (layout.pageOf[i] < 0) continue;
        placements[i] = {textures[static_cast<size_t>(layout.pageOf[i])], layout.rects[i]};
    }
    return placements;
}
}  // namespace

std::vector<TextureAtlas::Placement> TextureAtlas::PackLazily(const std::vector<Size>& sizes, ImageSource source,
                                                              const std::string& name, int pageSize) {
    // The layout is fixed now, but source is kept inside the page textures until they decode, so
    // anything it refers to must live that long.
    return Place(Plan(sizes, pageSize), source, name, true);
}

std::vector<TextureAtlas::Placement> TextureAtlas::Pack(const std::vector<SDL_Surface*>& images,
                                                        const std::string& name, int pageSize) {
    std::vector<Size> sizes;
    // A null image becomes a 0x0 size, which Plan leaves out, so the source below is never asked
    // to duplicate it.
    for (SDL_Surface* image : images) sizes.push_back(image ? Size{image->w, image->h} : Size{});
    // Copies, because a page takes ownership of what the source gives it.
    auto source = [&images](size_t i) { return SDL_DuplicateSurface(images[i]); };
    // The source holds images by reference, which works because the pages are built before this
    // returns. Lazy pages would outlive that reference.
    return Place(Plan(sizes, pageSize), source, name, false);
}

}  // namespace engine

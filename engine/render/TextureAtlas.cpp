#include "engine/render/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>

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
    const int p = TextureAtlas::kPadding;
    for (int dy = -p; dy < image->h + p; ++dy) {
        int sy = std::clamp(dy, 0, image->h - 1);
        for (int dx = -p; dx < image->w + p; ++dx) {
            int sx = std::clamp(dx, 0, image->w - 1);
            Put(page, x + dx, y + dy, Get(image, sx, sy));
        }
    }
}

struct Page {
    SDL_Surface* surface = nullptr;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};
}  // namespace

std::vector<TextureAtlas::Placement> TextureAtlas::Pack(const std::vector<SDL_Surface*>& images,
                                                        const std::string& name, int pageSize) {
    std::vector<Placement> placements(images.size());
    std::vector<SDL_Surface*> converted(images.size(), nullptr);
    std::vector<size_t> order;
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        converted[i] = SDL_ConvertSurfaceFormat(images[i], SDL_PIXELFORMAT_ARGB8888, 0);
        if (!converted[i]) continue;
        if (converted[i]->w + 2 * kPadding > pageSize || converted[i]->h + 2 * kPadding > pageSize) continue;
        order.push_back(i);
    }
    // Tallest first keeps the shelves full.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return converted[a]->h > converted[b]->h; });

    std::vector<Page> pages;
    std::vector<int> pageOf(images.size(), -1);
    for (size_t i : order) {
        SDL_Surface* img = converted[i];
        int w = img->w + 2 * kPadding, h = img->h + 2 * kPadding;
        bool onShelf = !pages.empty() && pages.back().shelfX + w <= pageSize && pages.back().shelfY + h <= pageSize;
        bool onNewShelf = !pages.empty() && pages.back().shelfY + pages.back().shelfHeight + h <= pageSize;
        if (!onShelf && !onNewShelf) {
            Page page;
            page.surface = SDL_CreateRGBSurfaceWithFormat(0, pageSize, pageSize, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(page.surface, nullptr, 0);
            pages.push_back(page);
            onShelf = true;
        }
        Page& page = pages.back();
        if (!onShelf) {
            page.shelfY += page.shelfHeight;
            page.shelfX = 0;
            page.shelfHeight = 0;
        }
        SDL_LockSurface(img);
        SDL_LockSurface(page.surface);
        Blit(img, page.surface, page.shelfX + kPadding, page.shelfY + kPadding);
        SDL_UnlockSurface(page.surface);
        SDL_UnlockSurface(img);
        placements[i].rect = {page.shelfX + kPadding, page.shelfY + kPadding, img->w, img->h};
        pageOf[i] = static_cast<int>(pages.size()) - 1;
        page.shelfX += w;
        page.shelfHeight = std::max(page.shelfHeight, h);
    }

    std::vector<std::shared_ptr<Texture>> textures;
    for (size_t p = 0; p < pages.size(); ++p) {
        // Trim the unused bottom of the page.
        int used = pages[p].shelfY + pages[p].shelfHeight;
        SDL_Surface* trimmed = SDL_CreateRGBSurfaceWithFormat(0, pageSize, std::max(used, 1), 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(pages[p].surface, SDL_BLENDMODE_NONE);
        SDL_Rect area{0, 0, pageSize, std::max(used, 1)};
        SDL_BlitSurface(pages[p].surface, &area, trimmed, nullptr);
        SDL_FreeSurface(pages[p].surface);
        textures.push_back(Texture::FromSurface(trimmed, name + "#" + std::to_string(p)));
    }
    for (size_t i = 0; i < images.size(); ++i) {
        if (pageOf[i] >= 0) placements[i].texture = textures[static_cast<size_t>(pageOf[i])];
        if (converted[i]) SDL_FreeSurface(converted[i]);
    }
    return placements;
}

}  // namespace engine

/*
 * Resamples sprite regions to a wanted size and flip, and keeps the results in order of last use.
 * entries_ holds the images with the newest first, and index_ finds an entry by key. A miss is
 * filtered pixel by pixel and put in front, then entries drop off the back until the total fits
 * kMaxPixels. A reference from Get lasts until its entry is evicted or Clear runs, so don't hold
 * one across another Get.
 */
#include "engine/backend/offscreen/ScaledSpriteCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Average of an n x n grid of bilinear samples over the footprint of one output pixel.
// Samples stay inside the region [x0, x1) x [y0, y1), so atlas neighbours never bleed in.
struct Region {
    int x0, y0, x1, y1;
};

// The pitch counts pixels, not bytes, and cx and cy are in source texels.
uint32_t Filter(const uint32_t* src, int pitch, const Region& r, double cx, double cy, double footW, double footH,
                int n) {
    double sum[4] = {0, 0, 0, 0};
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // Texel centres lie at half coordinates, hence the last 0.5. With cx = 1, footW = 2
            // and n = 2 the samples fall at 0 and 1, exactly on the first two texels.
            double x = cx + ((i + 0.5) / n - 0.5) * footW - 0.5;
            double y = cy + ((j + 0.5) / n - 0.5) * footH - 0.5;
            int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
            double fx = x - x0, fy = y - y0;
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the right neighbour and bit 1 the lower one; the four weights
                // add up to 1.
                int sx = std::clamp(x0 + (k & 1), r.x0, r.x1 - 1), sy = std::clamp(y0 + (k >> 1), r.y0, r.y1 - 1);
                uint32_t p = src[sy * pitch + sx];
                double weight = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
                double a = (p >> 24) / 255.0;
                // Premultiplied, so transparent texels add no colour.
                sum[0] += weight * a;
                sum[1] += weight * a * ((p >> 16) & 0xff);
                sum[2] += weight * a * ((p >> 8) & 0xff);
                sum[3] += weight * a * (p & 0xff);
            }
        }
    }
    double count = static_cast<double>(n) * n;
    double a = sum[0] / count;
    // Dividing by an alpha this small would be meaningless or fail, so the nearest texel's colour
    // is used with alpha 0.
    if (a <= 1e-6) {
        uint32_t p = src[std::clamp(static_cast<int>(cy), r.y0, r.y1 - 1) * pitch +
                         std::clamp(static_cast<int>(cx), r.x0, r.x1 - 1)];
        return p & 0x00ffffffu;  // keep a colour for any later filtering
    }
    auto channel = [&](double premultiplied) {
        // Dividing by the alpha undoes the premultiplying: half opaque texels of 200 and half
        // transparent ones give 100 / 0.5 = 200, with alpha 128.
        return static_cast<uint32_t>(std::clamp(premultiplied / count / a + 0.5, 0.0, 255.0));
    };
    auto alpha = static_cast<uint32_t>(std::clamp(a * 255.0 + 0.5, 0.0, 255.0));
    return (alpha << 24) | (channel(sum[1]) << 16) | (channel(sum[2]) << 8) | channel(sum[3]);
}
}  // namespace

// A hit never looks at source, so the key must identify the pixels as well as the region. Both the
// target and source sizes must be at least 1.
const ScaledSpriteCache::Image& ScaledSpriteCache::Get(const Key& key, const uint32_t* source, int pitch,
                                                       int sourceWidth, int sourceHeight) {
    auto found = index_.find(key);
    if (found != index_.end()) {
        // Splicing moves the list node itself, so the iterator in index_ stays valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->second;
    }
    Image image;
    image.pixels.resize(static_cast<size_t>(key.dstW) * key.dstH);
    // Source texels per output pixel: 100 shrunk to 40 gives 2.5 and so n = 3, while enlarging
    // both ways gives n = 1.
    double footW = static_cast<double>(key.srcW) / key.dstW, footH = static_cast<double>(key.srcH) / key.dstH;
    // Enough samples to cover what one output pixel shrinks, up to 4 x 4.
    int n = std::clamp(static_cast<int>(std::ceil(std::max(footW, footH))), 1, 4);
    Region region{std::clamp(key.srcX, 0, sourceWidth - 1), std::clamp(key.srcY, 0, sourceHeight - 1),
                  std::clamp(key.srcX + key.srcW, 1, sourceWidth), std::clamp(key.srcY + key.srcH, 1, sourceHeight)};
    bool opaque = true;
    for (int y = 0; y < key.dstH; ++y) {
        // A flip samples from the far end: with dstH = 4, row 0 reads position 3.
        int fy = key.flipY ? key.dstH - 1 - y : y;
        for (int x = 0; x < key.dstW; ++x) {
            int fx = key.flipX ? key.dstW - 1 - x : x;
            double cx = key.srcX + (fx + 0.5) * footW, cy = key.srcY + (fy + 0.5) * footH;
            uint32_t p = Filter(source, pitch, region, cx, cy, footW, footH, n);
            opaque &= (p >> 24) == 0xff;
            image.pixels[static_cast<size_t>(y) * key.dstW + x] = p;
        }
    }
    image.opaque = opaque;
    pixels_ += image.pixels.size();
    entries_.emplace_front(key, std::move(image));
    index_[key] = entries_.begin();
    // The newest entry stays even if it alone exceeds the limit, as it is about to be returned.
    while (pixels_ > kMaxPixels && entries_.size() > 1) {
        pixels_ -= entries_.back().second.pixels.size();
        // The index goes first, because the key is read from the entry being removed.
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    return entries_.front().second;
}

void ScaledSpriteCache::Clear() {
    entries_.clear();
    index_.clear();
    pixels_ = 0;
}

}  // namespace engine

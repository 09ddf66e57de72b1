#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

// Pictures resampled to the pixel size they are drawn at, kept while they are used. A
// bubble drawn at 70 pixels from a 128-pixel picture is resampled once (with a filter that
// averages what it shrinks) and then copied every frame, which is several times faster
// than filtering every pixel of every frame.
class ScaledSpriteCache {
public:
    struct Key {
        uint64_t texture;
        uint32_t version;
        int srcX, srcY, srcW, srcH;
        int dstW, dstH;
        bool flipX, flipY;
        bool operator<(const Key& o) const {
            return std::tie(texture, version, srcX, srcY, srcW, srcH, dstW, dstH, flipX, flipY) <
                   std::tie(o.texture, o.version, o.srcX, o.srcY, o.srcW, o.srcH, o.dstW, o.dstH, o.flipX, o.flipY);
        }
    };
    // Straight-alpha ARGB rows of dstW pixels.
    struct Image {
        std::vector<uint32_t> pixels;
        bool opaque = false;
    };

    // The resampled picture; source pixels are ARGB rows of `pitch` pixels.
    const Image& Get(const Key& key, const uint32_t* source, int pitch, int sourceWidth, int sourceHeight);

    size_t pixelCount() const { return pixels_; }
    // Drops everything (a texture's pixels changed, or to free memory).
    void Clear();

    static constexpr size_t kMaxPixels = 4u << 20;  // 16 MB

private:
    std::list<std::pair<Key, Image>> entries_;  // most recently used first
    std::map<Key, decltype(entries_)::iterator> index_;
    size_t pixels_ = 0;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <cstring>

#include "engine/backend/RenderBackend.h"

namespace engine {

// A running fingerprint of drawing calls: word-at-a-time mixing, fast and good enough that
// two different frames (or steps) never meet in practice.
class DrawHash {
public:
    void Add(uint64_t v) {
        h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
        h_ *= 0xff51afd7ed558ccdull;
        h_ ^= h_ >> 32;
    }
    void Add(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Add(uint64_t{bits});
    }
    void Add(const DrawVertex& v) {
        Add(v.x);
        Add(v.y);
        Add(v.u);
        Add(v.v);
        Add((uint64_t{v.r} << 24) | (uint64_t{v.g} << 16) | (uint64_t{v.b} << 8) | v.a);
    }
    void Add(const Rect& r) {
        Add(r.x);
        Add(r.y);
        Add(r.width);
        Add(r.height);
    }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0x9e3779b97f4a7c15ull;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// Pixels x0 <= x < x1, y0 <= y < y1 of a picture (rows from the top).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool IsEmpty() const { return x0 >= x1 || y0 >= y1; }
    bool Overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool operator==(const PixelBox&) const = default;
};

// One drawing step of a frame as the tracker sees it: what it draws (a hash of everything
// that decides its pixels) and the pixels it can touch.
struct DrawStep {
    uint64_t hash = 0;
    PixelBox box;
};

// Finds the parts of a picture that differ between two frames drawn as lists of steps.
// A pixel outside every step that appeared or disappeared is drawn by the same steps in the
// same order in both frames, so it is unchanged; when the steps the frames share come in a
// different order, the whole picture counts as changed. The changed area is returned as a
// few rectangles of whole tiles.
class DamageTracker {
public:
    DamageTracker(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // The changed rectangles from the last frame to `steps` (the whole picture for the first
    // frame or after Invalidate); `steps` becomes the last frame. Empty: nothing changed.
    const std::vector<PixelBox>& Compare(const std::vector<DrawStep>& steps);
    // The next Compare reports the whole picture (it was lost or resized).
    void Invalidate() { whole_ = true; }

    static constexpr int kTile = 32;

private:
    void MarkAll();
    void Mark(const PixelBox& box);
    void CollectRects();

    int width_, height_, tilesX_, tilesY_;
    bool whole_ = true;
    std::vector<DrawStep> last_;
    std::vector<uint8_t> dirty_;  // per tile
    std::vector<PixelBox> rects_;
    // Scratch, kept between frames.
    std::unordered_map<uint64_t, int> counts_;
    std::vector<uint8_t> kept_;
    std::vector<uint64_t> sharedLast_, sharedNow_;
};

}  // namespace engine

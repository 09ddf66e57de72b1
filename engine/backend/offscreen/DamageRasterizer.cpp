/*
 * Collects a frame's clears and triangles as steps and draws nothing until Finish. Record stores
 * each step along with a hash of its content and the box of pixels it can touch; Finish gives
 * those hashes and boxes to the tracker and replays, in recorded order, the steps that overlap
 * each changed rectangle. steps_ and summary_ run in parallel, so index i must mean the same step
 * in both. Steps hold bare texture pointers, so a texture must stay alive until Finish.
 */
#include "engine/backend/offscreen/DamageRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/DrawHash.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// Equal hashes count as equal pixels, so whatever affects the drawing must go in. The texture's
// version makes an edited texture differ under the same id, and the colour matters only for
// clears, as triangles carry their tint in the corners.
uint64_t HashOf(const Texture* texture, const DrawVertex* corners, int count, bool clipped, const Rect& clip,
                Color colour) {
    DrawHash h;
    h.Add(static_cast<uint64_t>(count));
    if (texture) {
        h.Add(texture->id());
        h.Add(uint64_t{texture->version()});
    }
    for (int i = 0; i < count; ++i) h.Add(corners[i]);
    h.Add(uint64_t{clipped});
    if (clipped) h.Add(clip);
    if (count == 0) h.Add(colour);
    return h.value();
}

// Boxes that don't meet give x0 >= x1 or y0 >= y1, which IsEmpty reports.
PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Matches two triangles sharing a diagonal over four consecutive vertices, such as 8, 9, 10, 8,
// 10, 11. The length test comes first so that q[3] to q[5] are not read past the end.
bool IsQuadAt(const int* q, int i, int indexCount) {
    return i + 5 < indexCount && q[3] == q[0] && q[4] == q[2] && q[1] == q[0] + 1 && q[2] == q[0] + 2 &&
           q[5] == q[0] + 3;
}
}  // namespace

DamageRasterizer::DamageRasterizer(SDL_Surface* target)
    : raster_(target), tracker_(target->w, target->h), screenHeight_(static_cast<float>(target->h)) {}

void DamageRasterizer::SetMapping(float scale, float offsetX, float offsetY, float screenHeight) {
    if (scale == scale_ && offsetX == offsetX_ && offsetY == offsetY_ && screenHeight == screenHeight_) return;
    scale_ = scale;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    screenHeight_ = screenHeight;
    raster_.SetMapping(scale, offsetX, offsetY, screenHeight);
    // Hashes cover screen coordinates, not pixels, so unchanged steps would still match although
    // they now land elsewhere.
    tracker_.Invalidate();
}

// The y axis flips, so yMax gives the top row: with scale 1, no offset and height 100, y from 10
// to 30 becomes rows 70 to 90.
PixelBox DamageRasterizer::ToPixels(const Rect& screen) const {
    // Rounded as the rasteriser rounds a clip.
    return {static_cast<int>(std::lround(offsetX_ + screen.xMin() * scale_)),
            static_cast<int>(std::lround(offsetY_ + (screenHeight_ - screen.yMax()) * scale_)),
            static_cast<int>(std::lround(offsetX_ + screen.xMax() * scale_)),
            static_cast<int>(std::lround(offsetY_ + (screenHeight_ - screen.yMin()) * scale_))};
}

void DamageRasterizer::Record(const Step& step) {
    PixelBox picture{0, 0, tracker_.width(), tracker_.height()};
    PixelBox box = picture;
    if (step.cornerCount > 0) {
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (int i = 0; i < step.cornerCount; ++i) {
            float x = offsetX_ + step.corners[i].x * scale_;
            float y = offsetY_ + (screenHeight_ - step.corners[i].y) * scale_;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        // An infinite bound cannot be turned into a pixel, so the step is dropped.
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
        // A pixel of margin: edges round to the nearest pixel.
        x0 = std::max(x0, -1e6f), y0 = std::max(y0, -1e6f), x1 = std::min(x1, 1e6f), y1 = std::min(y1, 1e6f);
        // The limit of a million keeps the casts within int. Corners from x = 10.2 to 20.7 give x0
        // = 9 and x1 = 22.
        box = Intersect(box, {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                              static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1});
    }
    if (step.clipped) box = Intersect(box, ToPixels(step.clip));
    // Steps that miss the picture are left out of the comparison, so a sprite moving off screen
    // causes no redraw.
    if (box.IsEmpty()) return;
    steps_.push_back(step);
    summary_.push_back({HashOf(step.texture, step.corners, step.cornerCount, step.clipped, step.clip, step.colour), box});
}

void DamageRasterizer::Clear(Color color, const Rect& area) {
    // cornerCount stays 0, which marks a clear, and the area travels as the clip so that Record
    // limits the box to it.
    Step step;
    step.clipped = true;
    step.clip = area;
    step.colour = color;
    Record(step);
}

// Splits the list into quads and single triangles, so that damage stays local to each. The
// vertices and clip are copied, so the caller's arrays may go once this returns. A triangle with
// an index out of range is skipped, and one or two leftover indices are ignored.
void DamageRasterizer::Draw(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                            int indexCount, const Rect* clip) {
    auto valid = [&](int i) { return i >= 0 && i < vertexCount; };
    Step step;
    step.texture = texture;
    step.clipped = clip != nullptr;
    if (clip) step.clip = *clip;
    for (int i = 0; i + 2 < indexCount;) {
        const int* q = indices + i;
        // The four corners are consecutive, so checking the first and last covers those between.
        if (IsQuadAt(q, i, indexCount) && valid(q[0]) && valid(q[0] + 3)) {
            step.cornerCount = 4;
            std::copy(vertices + q[0], vertices + q[0] + 4, step.corners);
            Record(step);
            i += 6;
            continue;
        }
        if (valid(q[0]) && valid(q[1]) && valid(q[2])) {
            step.cornerCount = 3;
            for (int k = 0; k < 3; ++k) step.corners[k] = vertices[q[k]];
            Record(step);
        }
        i += 3;
    }
}

void DamageRasterizer::Replay(const Step& step) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (step.cornerCount == 0) {
        raster_.Clear(step.colour, step.clip);
        return;
    }
    // A triangle uses just the first three entries of kQuad.
    raster_.Draw(step.texture, step.corners, step.cornerCount, kQuad, step.cornerCount == 4 ? 6 : 3,
                 step.clipped ? &step.clip : nullptr);
}

const std::vector<PixelBox>& DamageRasterizer::Finish() {
    if (fullRedraw_) tracker_.Invalidate();
    const std::vector<PixelBox>& changed = tracker_.Compare(summary_);
    for (const PixelBox& rect : changed) {
        // A step may overlap several rectangles and is replayed for each. The limit confines each
        // pass to its own rectangle, and the rectangles don't overlap, so no pixel is blended
        // twice.
        raster_.SetLimit(rect.x0, rect.y0, rect.x1, rect.y1);
        for (size_t i = 0; i < steps_.size(); ++i) {
            if (summary_[i].box.Overlaps(rect)) Replay(steps_[i]);
        }
    }
    raster_.ClearLimit();
    // The tracker has kept its own copy of the summary for the next comparison.
    steps_.clear();
    summary_.clear();
    return changed;
}

}  // namespace engine

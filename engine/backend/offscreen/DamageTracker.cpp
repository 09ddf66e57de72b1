#include "engine/backend/offscreen/DamageTracker.h"

#include <algorithm>

namespace engine {

DamageTracker::DamageTracker(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      tilesX_((width_ + kTile - 1) / kTile),
      tilesY_((height_ + kTile - 1) / kTile),
      dirty_(static_cast<size_t>(tilesX_) * tilesY_) {}

void DamageTracker::MarkAll() { std::fill(dirty_.begin(), dirty_.end(), uint8_t{1}); }

void DamageTracker::Mark(const PixelBox& box) {
    int x0 = std::max(box.x0, 0), y0 = std::max(box.y0, 0);
    int x1 = std::min(box.x1, width_), y1 = std::min(box.y1, height_);
    if (x0 >= x1 || y0 >= y1) return;
    for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty) {
        for (int tx = x0 / kTile; tx <= (x1 - 1) / kTile; ++tx) dirty_[static_cast<size_t>(ty) * tilesX_ + tx] = 1;
    }
}

const std::vector<PixelBox>& DamageTracker::Compare(const std::vector<DrawStep>& steps) {
    std::fill(dirty_.begin(), dirty_.end(), uint8_t{0});
    if (whole_) {
        MarkAll();
        whole_ = false;
    } else {
        // Steps of the last frame, counted by what they draw; this frame's steps use them up.
        counts_.clear();
        for (const DrawStep& s : last_) ++counts_[s.hash];
        sharedNow_.clear();
        for (const DrawStep& s : steps) {
            auto it = counts_.find(s.hash);
            if (it != counts_.end() && it->second > 0) {
                --it->second;
                sharedNow_.push_back(s.hash);
            } else {
                Mark(s.box);  // appeared
            }
        }
        // Whatever is left over disappeared (of equal steps, the last ones).
        kept_.assign(last_.size(), 1);
        for (size_t i = last_.size(); i-- > 0;) {
            auto it = counts_.find(last_[i].hash);
            if (it->second > 0) {
                --it->second;
                kept_[i] = 0;
                Mark(last_[i].box);
            }
        }
        sharedLast_.clear();
        for (size_t i = 0; i < last_.size(); ++i) {
            if (kept_[i]) sharedLast_.push_back(last_[i].hash);
        }
        if (sharedLast_ != sharedNow_) MarkAll();  // drawn in another order
    }
    last_ = steps;
    CollectRects();
    return rects_;
}

void DamageTracker::CollectRects() {
    rects_.clear();
    // Runs of dirty tiles per tile row; a run continues the rectangle above it when it spans
    // the same columns.
    std::vector<size_t> open;  // rects_ indices ending at the previous tile row
    for (int ty = 0; ty < tilesY_; ++ty) {
        std::vector<size_t> next;
        for (int tx = 0; tx < tilesX_;) {
            if (!dirty_[static_cast<size_t>(ty) * tilesX_ + tx]) {
                ++tx;
                continue;
            }
            int start = tx;
            while (tx < tilesX_ && dirty_[static_cast<size_t>(ty) * tilesX_ + tx]) ++tx;
            PixelBox run{start * kTile, ty * kTile, std::min(tx * kTile, width_), std::min((ty + 1) * kTile, height_)};
            auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
                return rects_[i].x0 == run.x0 && rects_[i].x1 == run.x1;
            });
            if (above != open.end()) {
                rects_[*above].y1 = run.y1;
                next.push_back(*above);
            } else {
                rects_.push_back(run);
                next.push_back(rects_.size() - 1);
            }
        }
        open = std::move(next);
    }
}

}  // namespace engine

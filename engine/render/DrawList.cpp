/*
 * Records triangles as commands over shared vertex and index arrays, then sorts and merges them
 * into backend calls. Reset starts a pass and fixes the mapping for later adds. Begin and then
 * SetClip choose the key and clip that each following AddQuad or AddMesh stamps on its command
 * through Push. Submit sorts positions instead of commands and copies geometry into scratch arrays
 * batch by batch, so the recorded data stays as it was.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Clamping comes first so the cast cannot wrap; 0.5 becomes 127.5 and rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

DrawVertex MakeVertex(Vector2 screen, Vector2 uv, const uint8_t rgba[4]) {
    return {screen.x, screen.y, uv.x, uv.y, rgba[0], rgba[1], rgba[2], rgba[3]};
}
}  // namespace

// Equal keys give false both ways, which Submit uses to detect a tie.
bool DrawsBefore(const DrawKey& a, const DrawKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
}

void DrawList::Reset(const ViewMapping& view) {
    view_ = view;
    key_ = {};
    clipIndex_ = -1;
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clips_.clear();
}

void DrawList::Begin(const DrawKey& key) {
    key_ = key;
    // Dropping the clip keeps one renderer's mask off the next, so SetClip has to follow Begin.
    clipIndex_ = -1;
}

void DrawList::SetClip(const Rect* screenClip) {
    if (!screenClip) {
        clipIndex_ = -1;
        return;
    }
    // Only the current clip is compared, so A, B, A stores three entries; Submit compares by value
    // and can still merge them.
    if (clipIndex_ >= 0 && clips_[static_cast<size_t>(clipIndex_)] == *screenClip) return;
    clips_.push_back(*screenClip);
    clipIndex_ = static_cast<int>(clips_.size()) - 1;
}

// Counts come from how far the arrays have grown, so the geometry must be appended first:
// firstIndex 6 with 12 indices stored gives a count of 6.
void DrawList::Push(const Texture* texture, uint32_t firstVertex, uint32_t firstIndex) {
    commands_.push_back({key_, static_cast<uint32_t>(commands_.size()), texture, firstVertex,
                         static_cast<uint32_t>(vertices_.size()) - firstVertex, firstIndex,
                         static_cast<uint32_t>(indices_.size()) - firstIndex, clipIndex_});
}

void DrawList::AddQuad(const Texture* texture, const Vector2 world[4], const Vector2 uv[4], Color tint) {
    const uint8_t rgba[4] = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    // Tested after rounding, so an alpha under about 0.002 adds no command either.
    if (rgba[3] == 0) return;
    auto firstVertex = static_cast<uint32_t>(vertices_.size());
    auto firstIndex = static_cast<uint32_t>(indices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back(MakeVertex(view_.ToScreen(world[i]), uv[i], rgba));
    // Two triangles share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(i);
    Push(texture, firstVertex, firstIndex);
}

void DrawList::AddMesh(const Texture* texture, const Vector2* world, const Vector2* uv, int vertexCount,
                       const int* indices, int indexCount, Color tint) {
    const uint8_t rgba[4] = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    if (rgba[3] == 0 || vertexCount <= 0 || indexCount <= 0) return;
    auto firstVertex = static_cast<uint32_t>(vertices_.size());
    auto firstIndex = static_cast<uint32_t>(indices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        vertices_.push_back(MakeVertex(view_.ToScreen(world[i]), uv ? uv[i] : Vector2{}, rgba));
    }
    indices_.insert(indices_.end(), indices, indices + indexCount);
    Push(texture, firstVertex, firstIndex);
}

void DrawList::Submit(RenderBackend& backend, const Rect* baseClip) {
    order_.resize(commands_.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // std::sort is not stable, so the sequence number settles ties and keeps the order of adding.
    std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
        const Command& ca = commands_[a];
        const Command& cb = commands_[b];
        if (DrawsBefore(ca.key, cb.key)) return true;
        if (DrawsBefore(cb.key, ca.key)) return false;
        return ca.sequence < cb.sequence;
    });

    auto flush = [&](const Texture* texture, int clipIndex) {
        if (batchIndices_.empty()) return;
        Rect clip;
        const Rect* clipPtr = baseClip;
        if (clipIndex >= 0) {
            clip = clips_[static_cast<size_t>(clipIndex)];
            if (baseClip) clip = clip.Intersection(*baseClip);
            clipPtr = &clip;
        }
        // A batch clipped to nothing skips the call but is still cleared below, or its triangles
        // would leak into the next batch.
        if (!clipPtr || !clipPtr->IsEmpty()) {
            backend.DrawTriangles(texture, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                                  batchIndices_.data(), static_cast<int>(batchIndices_.size()), clipPtr);
        }
        batchVertices_.clear();
        batchIndices_.clear();
    };

    const Texture* batchTexture = nullptr;
    int batchClip = -1;
    for (uint32_t index : order_) {
        const Command& c = commands_[index];
        bool sameClip = c.clipIndex == batchClip ||
                        (c.clipIndex >= 0 && batchClip >= 0 &&
                         clips_[static_cast<size_t>(c.clipIndex)] == clips_[static_cast<size_t>(batchClip)]);
        // Only neighbours merge: textures A, B, A take three calls, because joining the two A runs
        // would break the sorted order.
        if (!batchIndices_.empty() && (c.texture != batchTexture || !sameClip)) flush(batchTexture, batchClip);
        batchTexture = c.texture;
        batchClip = c.clipIndex;
        // Shifts indices to the batch: a second quad has base 4, so 0, 1, 2 become 4, 5, 6.
        auto base = static_cast<int>(batchVertices_.size());
        batchVertices_.insert(batchVertices_.end(), vertices_.begin() + c.firstVertex,
                              vertices_.begin() + c.firstVertex + c.vertexCount);
        for (uint32_t i = 0; i < c.indexCount; ++i) batchIndices_.push_back(indices_[c.firstIndex + i] + base);
    }
    // The loop flushes only on a change, so the last batch is still waiting here.
    flush(batchTexture, batchClip);
}

}  // namespace engine

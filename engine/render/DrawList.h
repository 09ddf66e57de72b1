#pragma once
#include <cstdint>
#include <vector>

#include "engine/backend/RenderBackend.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"
#include "engine/render/ViewMapping.h"

namespace engine {

class Texture;

// Where a renderer's triangles go in the frame: sorting layer first, then order in layer,
// then depth (greater z is farther and drawn first), then creation order.
struct DrawKey {
    int layer = 0;
    int order = 0;
    float z = 0;
    uint64_t serial = 0;
};

bool DrawsBefore(const DrawKey& a, const DrawKey& b);

// The triangles of one camera (or one overlay pass) for one frame. Renderers add world-space
// geometry; the list maps it to screen pixels, sorts it by key and hands it to a backend,
// merging neighbours that share a texture and clip into one call.
class DrawList {
public:
    void Reset(const ViewMapping& view);
    const ViewMapping& view() const { return view_; }

    // Everything added until the next Begin sorts under this key, in the order it was added.
    void Begin(const DrawKey& key);
    // Screen-space clip for what follows (nullptr: none). Clips are intersected by the caller.
    void SetClip(const Rect* screenClip);
    const Rect* clip() const { return clipIndex_ < 0 ? nullptr : &clips_[static_cast<size_t>(clipIndex_)]; }

    // Corners in world units, counter-clockwise from bottom-left; uv per corner.
    void AddQuad(const Texture* texture, const Vector2 world[4], const Vector2 uv[4], Color tint);
    // A triangle mesh in world units (uv may be null for plain colour).
    void AddMesh(const Texture* texture, const Vector2* world, const Vector2* uv, int vertexCount, const int* indices,
                 int indexCount, Color tint);

    // Draws everything in key order. baseClip (the camera's viewport) bounds every clip.
    void Submit(RenderBackend& backend, const Rect* baseClip);

    size_t commandCount() const { return commands_.size(); }

private:
    struct Command {
        DrawKey key;
        uint32_t sequence;
        const Texture* texture;
        uint32_t firstVertex, vertexCount;
        uint32_t firstIndex, indexCount;
        int clipIndex;
    };
    void Push(const Texture* texture, uint32_t firstVertex, uint32_t firstIndex);

    ViewMapping view_;
    DrawKey key_;
    int clipIndex_ = -1;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;  // relative to their command's first vertex
    std::vector<Command> commands_;
    std::vector<Rect> clips_;
    // Scratch for merged calls, kept between frames to avoid reallocating.
    std::vector<uint32_t> order_;
    std::vector<DrawVertex> batchVertices_;
    std::vector<int> batchIndices_;
};

}  // namespace engine

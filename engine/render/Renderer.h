#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class SpriteMask;

// Base of everything that draws: sorting layer and order, world bounds, an optional mask.
// Enabled renderers on active objects of running scenes are drawn by every camera whose
// culling mask has their object's layer and whose view their bounds meet.
class Renderer : public Component {
public:
    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingLayerValue() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // World-space box of what this renderer draws.
    virtual Bounds bounds() const = 0;
    // Adds this renderer's triangles, in world units, to the list.
    virtual void Draw(DrawList& list) const = 0;
    // Screen overlays (canvases) are drawn after every camera, in screen pixels.
    virtual bool drawsAsScreenOverlay() const { return false; }
    // Whether this camera draws it at all (a camera-space canvas belongs to one camera).
    virtual bool IsDrawnBy(const Camera&) const { return true; }
    // Called once per rendered frame before any camera draws (layout that follows cameras).
    virtual void BeforeDraw() {}

    // Whether any enabled camera that renders this object's layer sees the bounds right now.
    bool isVisible() const;

    // Show only the part inside the mask's rectangle (nullptr: no mask).
    void SetMask(const SpriteMask* mask);
    const SpriteMask* mask() const;

    // Sort key: layer, order, z of the transform, creation order.
    DrawKey drawKey() const;
    uint64_t serial() const { return serial_; }

    void RemapReferences(const CloneMap& map) override;

    // Renderers currently drawn (enabled, live), in no particular order.
    static const std::vector<Renderer*>& Active();

protected:
    void OnEnable() final;
    void OnDisable() final;
    // For subclasses that need enable/disable hooks of their own.
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    void Unlist();

    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    uint64_t serial_;
    const SpriteMask* mask_ = nullptr;
    LifeWatch maskAlive_;
    int listIndex_ = -1;
};

}  // namespace engine

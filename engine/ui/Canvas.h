#pragma once
#include <optional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Graphic;

enum class CanvasRenderMode {
    ScreenSpaceOverlay,  // over every camera; world units are screen pixels
    ScreenSpaceCamera,   // fills a camera's view in its world, sorted with its sprites
    WorldSpace,          // placed by its transform like any object
};

// The root of an interface. Its rectangle is the screen measured in canvas units: the
// screen scaled so that the reference resolution fits, by width (match 0), by height
// (match 1) or in between. Graphics below it draw in hierarchy order (later children on
// top), as one item in the sort of the camera that draws the canvas.
class Canvas : public Cloneable<Canvas, Renderer> {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    ~Canvas() override;

    CanvasRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    // ScreenSpaceCamera: the camera to fill (nullptr: the main camera) and how far in front.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match < 0 ? 0 : (match > 1 ? 1 : match); }
    // WorldSpace: the canvas rectangle in canvas units (the transform's scale maps them to the world).
    void SetWorldSize(Vector2 size) { worldSize_ = size; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas rectangle in its local space, centred on its origin.
    Rect rect() const;

    // Places the canvas (for screen modes) and keeps every element at its anchored position.
    void UpdateLayout();

    // Screen pixels <-> the canvas's world space.
    Vector2 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector2 world) const;

    // One graphic in drawing order, with what its ancestors impose.
    struct Item {
        const Graphic* graphic;
        float alpha;                // product of the canvas groups above it
        bool blocksRaycasts;        // no group above it lets the pointer through
        bool interactable;          // no group above it disabled interaction
        std::optional<Rect> clip;   // world rectangle of the masks above it
    };
    void CollectItems(std::vector<Item>& out) const;

    Bounds bounds() const override;
    void Draw(DrawList& list) const override;
    bool drawsAsScreenOverlay() const override { return renderMode_ == CanvasRenderMode::ScreenSpaceOverlay; }
    bool IsDrawnBy(const Camera& camera) const override;
    void BeforeDraw() override { UpdateLayout(); }
    void RemapReferences(const CloneMap& map) override;

    // Enabled root canvases, the one drawn last (on top) first.
    static std::vector<Canvas*> TopmostFirst();

protected:
    void OnRendererEnable() override;
    void OnRendererDisable() override;

private:
    bool IsNested() const;
    // The camera a camera-space canvas fills; nullptr for the other modes.
    const Camera* ViewCamera() const;
    Rect PixelArea() const;

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Camera* camera_ = nullptr;
    LifeWatch cameraAlive_;
    float planeDistance_ = 10.0f;
    Vector2 referenceResolution_{720, 1280};
    float match_ = 0.0f;
    Vector2 worldSize_{720, 1280};
};

}  // namespace engine

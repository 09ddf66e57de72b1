#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Bounds.h"
#include "engine/render/Rect.h"
#include "engine/render/ViewMapping.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera looking down -z at its transform's x, y. orthographicSize is half
// the visible height in world units; the visible width follows the aspect (the viewport's
// width / height unless set). Screen points are pixels, y up, origin bottom-left; their z
// is the distance in front of the camera. Cameras draw in depth order, lowest first.
class Camera : public Cloneable<Camera> {
public:
    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }

    // Viewport in normalised screen coordinates (0..1).
    Rect rect() const { return rect_; }
    void SetRect(const Rect& viewport) { rect_ = viewport; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Object layers drawn by this camera (bit n = layer n).
    uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool Renders(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The world rectangle in view, and whether a renderer's bounds meet it.
    Rect worldView() const;
    bool IsVisible(const Bounds& bounds) const;

    ViewMapping viewMapping() const;

    // The enabled camera tagged "MainCamera", else the first enabled camera; nullptr if none.
    static Camera* main();
    // Enabled cameras, lowest depth first (ties: creation order).
    static std::vector<Camera*> AllCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    std::optional<float> aspect_;
    float depth_ = 0;
    Color backgroundColor_{0.12f, 0.16f, 0.28f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Rect rect_{0, 0, 1, 1};
    uint32_t cullingMask_ = 0xffffffffu;
};

}  // namespace engine

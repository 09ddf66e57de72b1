/*
 * Maps between world, screen and viewport coordinates for orthographic cameras and keeps the list
 * of enabled ones. Every world-to-screen conversion goes through viewMapping, which is rebuilt on
 * each call from the transform, the pixel rectangle and the aspect, so a resized screen needs no
 * notice. The list holds plain pointers that cameras add on enable and remove on disable or
 * destruction.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;  // in enable order
    return list;
}
}  // namespace

Camera::~Camera() { OnDisable(); }

void Camera::OnEnable() {
    auto& list = Enabled();
    // Enabling twice must not list the camera twice, or AllCameras would return it twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Camera* Camera::main() {
    for (Camera* c : Enabled()) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
    }
    return Enabled().empty() ? nullptr : Enabled().front();
}

std::vector<Camera*> Camera::AllCameras() {
    // Sorts a copy, because main() relies on the list staying in enable order.
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Clips the viewport to the screen: on 800 x 600, {0.5, 0, 1, 1} becomes {400, 0, 400, 600}.
    Rect unit = rect_.Intersection({0, 0, 1, 1});
    return {unit.x * w, unit.y * h, unit.width * w, unit.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    Rect px = pixelRect();
    return px.height > 0 ? px.width / px.height : 1.0f;
}

ViewMapping Camera::viewMapping() const {
    Rect px = pixelRect();
    float size = std::max(orthographicSize_, 1e-6f);
    // Pixels per world unit: 600 pixels high with size 5 gives 600 / 10 = 60. At 800 wide the
    // natural aspect also gives 60 across, while an aspect set to 1 gives 80 and stretches the
    // picture. The small floors prevent division by zero.
    float ppuY = px.height / (2.0f * size);
    float ppuX = px.width / (2.0f * size * std::max(aspect(), 1e-6f));
    return {transform().position().xy(), {ppuX, ppuY}, px.center()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 s = viewMapping().ToScreen(world.xy());
    return {s.x, s.y, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 w = viewMapping().ToWorld(screen.xy());
    return {w.x, w.y, transform().position().z + screen.z};
}

// Viewport coordinates are relative to this camera's rectangle, not the whole screen: within {400,
// 0, 400, 600}, the pixel (600, 300) is (0.5, 0.5).
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect px = pixelRect();
    return {(screen.x - px.x) / px.width, (screen.y - px.y) / px.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect px = pixelRect();
    return {px.x + viewport.x * px.width, px.y + viewport.y * px.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Rect Camera::worldView() const {
    Vector2 c = transform().position().xy();
    float halfH = orthographicSize_;
    // Size 5 with aspect 1.6 gives a view 16 units wide and 10 high.
    float halfW = orthographicSize_ * aspect();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

bool Camera::IsVisible(const Bounds& bounds) const {
    Rect view = worldView();
    // The zero z has no effect, since Intersects2D compares only x and y.
    Bounds viewBox = Bounds::MinMax({view.xMin(), view.yMin(), 0}, {view.xMax(), view.yMax(), 0});
    return viewBox.Intersects2D(bounds);
}

}  // namespace engine

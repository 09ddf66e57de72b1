/*
 * Keeps a list of the enabled canvases, places and scales each root canvas for its render mode,
 * and flattens the hierarchy below it into an ordered list of graphics that drawing and pointer
 * tests share. Enabling puts a canvas in the list, and disabling or destruction takes it out.
 * UpdateLayout has to run before element positions are read, because it moves the canvas first and
 * then refreshes the RectTransforms below it. A canvas nested in another skips layout and drawing,
 * and its graphics come out in the walk from the root above it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}

Rect Bound(const Vector2 corners[4]) {
    Vector2 lo = corners[0], hi = corners[0];
    for (int i = 1; i < 4; ++i) {
        lo = {std::min(lo.x, corners[i].x), std::min(lo.y, corners[i].y)};
        hi = {std::max(hi.x, corners[i].x), std::max(hi.y, corners[i].y)};
    }
    return Rect::MinMax(lo, hi);
}

// Walks depth first and lists an object's own graphics before those of its children, which gives
// the drawing order. The state is passed by value, so a group or mask affects its own branch and
// not its siblings: two nested groups at alpha 0.5 give 0.25 below the inner one. An inactive
// object cuts off its whole branch, while a disabled graphic skips only itself.
void Collect(const Object& o, Canvas::Item state, std::vector<Canvas::Item>& out) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    if (auto* group = o.GetComponent<CanvasGroup>(); group && group->enabled()) {
        state.alpha *= group->alpha();
        state.interactable = state.interactable && group->interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    }
    if (auto* mask = o.GetComponent<RectMask>(); mask && mask->enabled()) {
        Rect r = mask->worldRect();
        // The first mask sets the clip and deeper ones can only narrow it. An unset clip means
        // unclipped, which is not the same as an empty rectangle.
        state.clip = state.clip ? state.clip->Intersection(r) : r;
    }
    for (Graphic* g : o.GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        Canvas::Item item = state;
        item.graphic = g;
        out.push_back(item);
    }
    for (Transform* child : o.transform().children()) Collect(child->gameObject(), state, out);
}

// Works from the top down, so an element is refreshed after everything above it. Objects without a
// RectTransform are passed through, and their children are still visited.
void RefreshTree(Transform& t) {
    for (Transform* child : t.children()) {
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->Refresh();
        RefreshTree(*child);
    }
}
}  // namespace

// The enabled list holds raw pointers, so a canvas must leave it before it dies. Erasing one that
// has already left does nothing.
Canvas::~Canvas() { OnRendererDisable(); }

Camera* Canvas::worldCamera() const { return cameraAlive_.expired() ? nullptr : camera_; }

void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera;
    cameraAlive_ = camera ? camera->Watch() : LifeWatch{};
}

void Canvas::RemapReferences(const CloneMap& map) {
    Renderer::RemapReferences(map);
    // Goes through the setter so that the watch follows the mapped camera along with the pointer.
    if (Camera* c = worldCamera()) SetWorldCamera(map.Map(c));
}

const Camera* Canvas::ViewCamera() const {
    if (renderMode_ != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
    if (Camera* c = worldCamera()) return c;
    return Camera::main();
}

Rect Canvas::PixelArea() const {
    if (const Camera* c = ViewCamera()) return c->pixelRect();
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
    if (renderMode_ == CanvasRenderMode::WorldSpace) return 1.0f;
    Rect area = PixelArea();
    // A zero size would lead to a division by zero or the logarithm of zero, so the scale falls
    // back to 1.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || area.IsEmpty()) return 1.0f;
    // Blend the two fits in log space, so halfway between width and height is fair to both.
    float byWidth = std::log2(area.width / referenceResolution_.x);
    float byHeight = std::log2(area.height / referenceResolution_.y);
    // With a 720x1280 reference and a 1440x1280 area, byWidth is 1 and byHeight is 0, so match 0
    // gives 2, match 1 gives 1 and match 0.5 gives about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

Rect Canvas::rect() const {
    Vector2 size = worldSize_;
    if (renderMode_ != CanvasRenderMode::WorldSpace) {
        Rect area = PixelArea();
        // Dividing by the scale turns pixels into canvas units: 1440x1280 pixels at scale 2 is a
        // 720x640 canvas.
        float s = scaleFactor();
        size = {area.width / s, area.height / s};
    }
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

void Canvas::UpdateLayout() {
    if (IsNested()) return;
    Transform& t = transform();
    if (renderMode_ == CanvasRenderMode::ScreenSpaceOverlay) {
        Rect area = PixelArea();
        float s = scaleFactor();
        t.SetPosition({area.center().x, area.center().y, 0});
        t.SetRotation(0);
        t.SetLocalScale({s, s, 1});
    } else if (const Camera* cam = ViewCamera()) {
        // Fill the camera's view: the canvas height spans twice the orthographic size.
        Vector3 c = cam->transform().position();
        // An orthographic size of 5 and a canvas height of 1280 give 10 / 1280, about 0.0078 world
        // units per canvas unit. The lower bound keeps a canvas of no height from dividing by
        // zero.
        float unitsPerCanvasUnit = 2.0f * cam->orthographicSize() / std::max(rect().height, 1e-3f);
        t.SetPosition({c.x, c.y, c.z + planeDistance_});
        t.SetRotation(0);
        t.SetLocalScale({unitsPerCanvasUnit, unitsPerCanvasUnit, 1});
    }
    // A world-space canvas takes neither branch above and keeps its own transform, but its
    // elements still need the refresh.
    RefreshTree(t);
}

Vector2 Canvas::ScreenToWorld(Vector2 screen) const {
    if (renderMode_ == CanvasRenderMode::ScreenSpaceOverlay) return screen;
    // A world-space canvas has no camera of its own, so the main camera does the mapping. Without
    // a camera the point comes back unchanged.
    const Camera* cam = renderMode_ == CanvasRenderMode::ScreenSpaceCamera ? ViewCamera() : Camera::main();
    return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy() : screen;
}

Vector2 Canvas::WorldToScreen(Vector2 world) const {
    if (renderMode_ == CanvasRenderMode::ScreenSpaceOverlay) return world;
    const Camera* cam = renderMode_ == CanvasRenderMode::ScreenSpaceCamera ? ViewCamera() : Camera::main();
    return cam ? cam->WorldToScreenPoint({world.x, world.y, 0}).xy() : world;
}

bool Canvas::IsNested() const {
    // The search starts at the parent so that this canvas does not find itself.
    const Transform* parent = transform().parent();
    return parent && parent->gameObject().GetComponentInParent<Canvas>() != nullptr;
}

void Canvas::CollectItems(std::vector<Item>& out) const {
    // The starting state imposes nothing. The walk begins at the canvas's own object, so a group
    // or mask on it counts, but one above it does not. Items are appended, so callers clear the
    // vector first.
    Collect(gameObject(), Item{nullptr, 1.0f, true, true, std::nullopt}, out);
}

Bounds Canvas::bounds() const {
    if (const Camera* cam = ViewCamera()) {
        Rect view = cam->worldView();
        return Bounds::MinMax({view.xMin(), view.yMin(), 0}, {view.xMax(), view.yMax(), 0});
    }
    Vector2 corners[4];
    Rect r = rect();
    const Vector2 local[4] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
    // All four corners are transformed, because under rotation any of them can be the outermost.
    for (int i = 0; i < 4; ++i) corners[i] = transform().TransformPoint({local[i].x, local[i].y, 0}).xy();
    Rect box = Bound(corners);
    float z = transform().position().z;
    return Bounds::MinMax({box.xMin(), box.yMin(), z}, {box.xMax(), box.yMax(), z});
}

bool Canvas::IsDrawnBy(const Camera& camera) const {
    if (IsNested()) return false;
    if (renderMode_ == CanvasRenderMode::ScreenSpaceCamera) return ViewCamera() == &camera;
    return true;
}

void Canvas::Draw(DrawList& list) const {
    if (IsNested()) return;  // drawn as part of the canvas above it
    // The buffer is kept between calls to save allocations, so nothing called from the loop may
    // draw another canvas.
    static std::vector<Item> items;
    items.clear();
    CollectItems(items);
    for (const Item& item : items) {
        if (item.clip) {
            Vector2 a = list.view().ToScreen(item.clip->min()), b = list.view().ToScreen(item.clip->max());
            // The view mapping may flip an axis, so the corners are sorted again into minimum and
            // maximum.
            Rect screenClip = Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
            list.SetClip(&screenClip);
        } else {
            // Without this the item would inherit the clip of the one before it.
            list.SetClip(nullptr);
        }
        item.graphic->Populate(list, item.alpha);
    }
}

void Canvas::OnRendererEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    EventSystem::Install();
    UpdateLayout();
}

void Canvas::OnRendererDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<Canvas*> Canvas::TopmostFirst() {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled()) {
        if (!c->IsNested()) out.push_back(c);
    }
    // Overlays draw after every camera; among the rest, the later a canvas sorts, the higher it is.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->drawsAsScreenOverlay() != b->drawsAsScreenOverlay()) return a->drawsAsScreenOverlay();
        // The swapped arguments reverse the drawing order. Canvases with equal keys stay in the
        // order they were enabled.
        return DrawsBefore(b->drawKey(), a->drawKey());
    });
    return out;
}

}  // namespace engine

/*
 * Runs one frame: lets renderers prepare, draws each camera through a shared DrawList, then draws
 * the screen overlays on top. For each pass the list is reset, filled by DrawOne and submitted
 * before the next pass reuses it. Backend calls go through a wrapper that counts the draws.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/backend/RenderBackend.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"

namespace engine {
namespace {
// Zeroed only once a frame has begun, so a refused frame leaves the previous count readable.
int g_drawCalls = 0;

// Counts the calls that reach the real backend.
class CountingBackend : public RenderBackend {
public:
    explicit CountingBackend(RenderBackend& inner) : inner_(inner) {}
    const char* name() const override { return inner_.name(); }
    bool BeginFrame() override { return inner_.BeginFrame(); }
    void Clear(Color color, const Rect& area) override { inner_.Clear(color, area); }
    void DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                       int indexCount, const Rect* clip) override {
        ++g_drawCalls;
        inner_.DrawTriangles(texture, vertices, vertexCount, indices, indexCount, clip);
    }
    void EndFrame() override { inner_.EndFrame(); }
    bool SaveScreenshot(const std::filesystem::path& file) override { return inner_.SaveScreenshot(file); }

private:
    // Borrowed; the wrapper lives on RenderFrame's stack and ends before the target does.
    RenderBackend& inner_;
};

// Sorting each axis after mapping keeps the size non-negative even if the view flips one: corners
// (10, 300) and (50, 100) give origin (10, 100) and size 40 x 200.
Rect ScreenRectOf(const Rect& world, const ViewMapping& view) {
    Vector2 a = view.ToScreen(world.min()), b = view.ToScreen(world.max());
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void DrawOne(const Renderer& renderer, DrawList& list) {
    // Begin goes first because it clears the clip set for the previous renderer.
    list.Begin(renderer.drawKey());
    if (const SpriteMask* mask = renderer.mask()) {
        Rect clip = ScreenRectOf(mask->worldRect(), list.view());
        // The list copies the rectangle, so passing a local is fine.
        list.SetClip(&clip);
    }
    renderer.Draw(list);
}
}  // namespace

int RenderSystem::lastDrawCalls() { return g_drawCalls; }

void RenderSystem::RenderFrame(RenderBackend& target) {
    // EndFrame is not called for a frame that did not begin.
    if (!target.BeginFrame()) return;
    g_drawCalls = 0;
    CountingBackend backend(target);
    static DrawList list;  // reused: its buffers keep their capacity between frames

    // A copy: layout may not add renderers, but be safe against it.
    std::vector<Renderer*> active = Renderer::Active();
    // All of these finish before the first camera draws, so every pass sees the same prepared
    // layout.
    for (Renderer* r : active) r->BeforeDraw();

    auto cameras = Camera::AllCameras();
    if (cameras.empty()) {
        // With no camera to clear the screen, overlays would otherwise land on whatever the target
        // held.
        backend.Clear(Color::Black(), {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    }
    for (const Camera* camera : cameras) DrawCamera(*camera, list, backend);
    DrawOverlays(list, backend);
    backend.EndFrame();
}

void RenderSystem::DrawCamera(const Camera& camera, DrawList& list, RenderBackend& backend) {
    Rect viewport = camera.pixelRect();
    if (viewport.IsEmpty()) return;
    // With other flags, the viewport keeps what earlier cameras drew there.
    if (camera.clearFlags() == CameraClearFlags::SolidColor) backend.Clear(camera.backgroundColor(), viewport);
    list.Reset(camera.viewMapping());
    // Draw must not enable or disable renderers: this walks the live list, which those calls
    // change.
    for (const Renderer* r : Renderer::Active()) {
        if (r->drawsAsScreenOverlay() || !r->IsDrawnBy(camera)) continue;
        if (!camera.Renders(r->gameObject().layer()) || !camera.IsVisible(r->bounds())) continue;
        DrawOne(*r, list);
    }
    list.Submit(backend, &viewport);
}

void RenderSystem::DrawOverlays(DrawList& list, RenderBackend& backend) {
    // Overlay geometry is already in pixels, so it is passed through unmapped.
    list.Reset(ViewMapping::Identity());
    for (const Renderer* r : Renderer::Active()) {
        if (r->drawsAsScreenOverlay()) DrawOne(*r, list);
    }
    if (list.commandCount() == 0) return;
    Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    list.Submit(backend, &screen);
}

}  // namespace engine

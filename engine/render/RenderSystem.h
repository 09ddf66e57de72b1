#pragma once

namespace engine {

class RenderBackend;
class Camera;
class DrawList;

// Turns the scene into one frame: every enabled camera in depth order clears its viewport
// and draws the renderers it sees, sorted; screen overlays (canvases) follow on top.
class RenderSystem {
public:
    static void RenderFrame(RenderBackend& backend);

    // Draw calls handed to the backend in the last frame (after merging).
    static int lastDrawCalls();

private:
    static void DrawCamera(const Camera& camera, DrawList& list, RenderBackend& backend);
    static void DrawOverlays(DrawList& list, RenderBackend& backend);
};

}  // namespace engine

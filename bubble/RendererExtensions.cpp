/*
 * Decides whether a renderer or an interface rectangle can be seen. The rectangle tests share one
 * step: a point counts when it lies inside the screen enlarged by a margin that grows with the
 * rectangle. Counting corners that pass gives the full test, and corners plus centre give the
 * partial one.
 */
#include "bubble/RendererExtensions.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace hexpop {

using engine::Vector2;

bool RendererExtensions::IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera) {
    return camera.IsVisible(renderer.bounds());
}

// Bounds are inclusive. A 200 x 100 rectangle on a 1080 x 1920 screen accepts x from -50 to 1130
// and y from -25 to 1945.
bool RendererExtensions::InEnlargedScreen(Vector2 p, Vector2 rectSize, Vector2 screenSize) {
    float x0 = -rectSize.x / 4.0f;
    float y0 = -rectSize.y / 4.0f;
    float x1 = x0 + screenSize.x + rectSize.x / 2.0f;
    float y1 = y0 + screenSize.y + rectSize.y / 2.0f;
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

int RendererExtensions::CountCornersVisible(const std::array<Vector2, 4>& screenCorners, Vector2 rectSize,
                                            Vector2 screenSize) {
    int count = 0;
    for (Vector2 corner : screenCorners) {
        if (InEnlargedScreen(corner, rectSize, screenSize)) ++count;
    }
    return count;
}

bool RendererExtensions::IsFullyVisible(const std::array<Vector2, 4>& screenCorners, Vector2 rectSize,
                                        Vector2 screenSize) {
    return CountCornersVisible(screenCorners, rectSize, screenSize) == 4;
}

bool RendererExtensions::CenterPointVisible(const std::array<Vector2, 4>& screenCorners, Vector2 rectSize,
                                            Vector2 screenSize) {
    Vector2 mean = (screenCorners[0] + screenCorners[1] + screenCorners[2] + screenCorners[3]) / 4.0f;
    return InEnlargedScreen(mean, rectSize, screenSize);
}

bool RendererExtensions::IsVisible(const std::array<Vector2, 4>& screenCorners, Vector2 rectSize,
                                   Vector2 screenSize) {
    // The centre test catches rectangles so large that no corner counts: 300 wide, centred on a
    // screen 100 wide, has corners at -100 and 200, outside -75 to 175, but its centre at 50
    // passes.
    return CountCornersVisible(screenCorners, rectSize, screenSize) > 0 ||
           CenterPointVisible(screenCorners, rectSize, screenSize);
}

}  // namespace hexpop

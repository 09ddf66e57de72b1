#pragma once
#include <array>

#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace hexpop {

// Visibility tests against a camera. The screen tests of interface rectangles allow a
// margin of a quarter of the rectangle's size on every side.
class RendererExtensions {
public:
    RendererExtensions() = delete;

    // The renderer's bounding box meets the camera's view.
    static bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera);

    // Screen-space form of the rectangle tests: the four corners of a rectangle of
    // `rectSize` pixels, on a screen of `screenSize` pixels.
    static int CountCornersVisible(const std::array<engine::Vector2, 4>& screenCorners, engine::Vector2 rectSize,
                                   engine::Vector2 screenSize);
    static bool IsFullyVisible(const std::array<engine::Vector2, 4>& screenCorners, engine::Vector2 rectSize,
                               engine::Vector2 screenSize);
    static bool CenterPointVisible(const std::array<engine::Vector2, 4>& screenCorners, engine::Vector2 rectSize,
                                   engine::Vector2 screenSize);
    // At least one corner counts, else the centre test.
    static bool IsVisible(const std::array<engine::Vector2, 4>& screenCorners, engine::Vector2 rectSize,
                          engine::Vector2 screenSize);

private:
    static bool InEnlargedScreen(engine::Vector2 p, engine::Vector2 rectSize, engine::Vector2 screenSize);
};

}  // namespace hexpop

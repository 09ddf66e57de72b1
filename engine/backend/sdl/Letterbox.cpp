/*
 * Converts between window points and positions on the fixed game screen. Both directions rest on
 * the same scale and offset, computed afresh from the public sizes on each call, so they stay
 * inverse to each other when a size changes.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>

namespace engine {

float Letterbox::scale() const {
    if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    // The smaller ratio wins so that both dimensions fit: a 720 x 1280 screen in a 1000 x 1280
    // output gets min(1.39, 1) = 1, which leaves 140 pixels of bar on the left and right.
    return std::min(static_cast<float>(outputWidth) / screenWidth, static_cast<float>(outputHeight) / screenHeight);
}

Vector2 Letterbox::offset() const {
    float s = scale();
    return {(outputWidth - screenWidth * s) * 0.5f, (outputHeight - screenHeight * s) * 0.5f};
}

Vector2 Letterbox::WindowToScreen(Vector2 windowPoint) const {
    float toOutputX = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1.0f;
    float toOutputY = windowHeight > 0 ? static_cast<float>(outputHeight) / windowHeight : 1.0f;
    Vector2 output{windowPoint.x * toOutputX, windowPoint.y * toOutputY};
    Vector2 o = offset();
    float s = scale();
    return {(output.x - o.x) / s, screenHeight - (output.y - o.y) / s};
}

Vector2 Letterbox::ScreenToWindow(Vector2 screenPoint) const {
    Vector2 o = offset();
    float s = scale();
    Vector2 output{o.x + screenPoint.x * s, o.y + (screenHeight - screenPoint.y) * s};
    float toWindowX = outputWidth > 0 ? static_cast<float>(windowWidth) / outputWidth : 1.0f;
    float toWindowY = outputHeight > 0 ? static_cast<float>(windowHeight) / outputHeight : 1.0f;
    return {output.x * toWindowX, output.y * toWindowY};
}

bool Letterbox::IsOnScreen(Vector2 windowPoint) const {
    // In that layout, window x = 100 maps to 100 - 140 = -40, which is on the left bar.
    Vector2 p = WindowToScreen(windowPoint);
    return p.x >= 0 && p.y >= 0 && p.x < screenWidth && p.y < screenHeight;
}

}  // namespace engine

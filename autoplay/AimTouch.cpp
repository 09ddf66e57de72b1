/*
 * Turns an aim into the screen point where a finger must be, and reads such a point back into a
 * direction or an angle. Each conversion works from the launcher's screen position, and nothing
 * here changes the launcher. The search over degrees starts from the point found for the plain
 * direction and measures candidates with the same read-back, so the two must keep agreeing.
 */
#include "autoplay/AimTouch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "shooter/GunController.h"

namespace autoplay {
namespace {

constexpr float kAimReach = 4.0f;  // world units between the launcher and the finger
constexpr int kSearchSteps = 3;    // float steps tried either way on each axis

float Step(float value, int steps) {
    const float toward = steps > 0 ? INFINITY : -INFINITY;
    for (int i = 0; i < std::abs(steps); ++i) value = std::nextafter(value, toward);
    return value;
}

}  // namespace

// Takes a point 4 world units along the ray and converts it to pixels: 1280 pixels of height with
// an orthographic size of 6.4 give 100 pixels per unit, so a reach of 400.
engine::Vector2 AimTouch::For(engine::Vector2 direction) const {
    const engine::Camera* cam = gun_.cam ? gun_.cam : engine::Camera::main();
    float pixelsPerUnit = 50.0f;
    if (cam && cam->orthographicSize() > 0) {
        pixelsPerUnit = static_cast<float>(cam->pixelHeight()) / (2.0f * cam->orthographicSize());
    }
    const float top = static_cast<float>(engine::Screen::height()) - hexpop::GunController::kTopDeadZone - 2.0f;
    const float right = static_cast<float>(engine::Screen::width()) - 1.0f;
    float reach = kAimReach * pixelsPerUnit;
    engine::Vector2 touch = gun_.gunUIPos + direction * reach;
    // Shortening the reach keeps the direction, since the point slides along the same ray. Eight
    // steps can bring it down to about 17% of the start.
    for (int i = 0; i < 8 && (touch.y >= top || touch.x < 1 || touch.x > right); ++i) {
        reach *= 0.8f;
        touch = gun_.gunUIPos + direction * reach;
    }
    for (int i = 0; i < 8 && gun_.IsSwithchArea(touch); ++i) {
        reach *= 1.25f;
        touch = gun_.gunUIPos + direction * reach;
    }
    return touch;
}

// Halfway between the bottom of the screen and the launcher, but never lower than pixel 1.
engine::Vector2 AimTouch::ForSwap() const {
    return {gun_.gunUIPos.x, std::max(1.0f, gun_.gunUIPos.y * 0.5f)};
}

engine::Vector2 AimTouch::DirectionAt(engine::Vector2 touch) const { return (touch - gun_.gunUIPos).Normalized(); }

double AimTouch::Degrees(engine::Vector2 direction) {
    return std::atan2(static_cast<double>(direction.y), static_cast<double>(direction.x)) * 180.0 /
           std::numbers::pi;
}

engine::Vector2 AimTouch::ForDegrees(double degrees) const {
    const double radians = degrees * std::numbers::pi / 180.0;
    const engine::Vector2 ideal =
        For({static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))});
    engine::Vector2 best = ideal;
    // The difference is not wrapped around the circle, so the aim has to lie in atan2's range of
    // -180 to 180.
    double bestError = std::abs(Degrees(DirectionAt(ideal)) - degrees);
    // Tries up to 49 neighbours, 7 by 7 float steps, and stops at an exact match. Only a strictly
    // smaller error replaces the best, so the ideal point wins ties.
    for (int dx = -kSearchSteps; dx <= kSearchSteps && bestError > 0.0; ++dx) {
        for (int dy = -kSearchSteps; dy <= kSearchSteps && bestError > 0.0; ++dy) {
            const engine::Vector2 touch{Step(ideal.x, dx), Step(ideal.y, dy)};
            const double error = std::abs(Degrees(DirectionAt(touch)) - degrees);
            if (error < bestError) {
                best = touch;
                bestError = error;
            }
        }
    }
    return best;
}

}  // namespace autoplay

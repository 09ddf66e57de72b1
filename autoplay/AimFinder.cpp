/*
 * Answers what a touch would do by running the launcher's own angle test, path and landing cell.
 * AtAngle evaluates one aim, Sweep repeats it across the allowed angle, and FindFor searches a
 * sweep for a wanted cell.
 */
#include "autoplay/AimFinder.h"

#include <algorithm>
#include <cmath>

#include "autoplay/AimTouch.h"
#include "board/GameController.h"
#include "shooter/Bullet.h"
#include "shooter/GunController.h"

namespace autoplay {

engine::Vector2 AimFinder::TouchFor(engine::Vector2 direction) const { return AimTouch(gun_).For(direction); }

AimFinder::Aim AimFinder::AtAngle(float angle) const {
    Aim aim;
    // Sine gives x and cosine y because the angle is measured from straight up: 0 is (0, 1) and 90
    // is (1, 0).
    const engine::Vector2 want{std::sin(angle * engine::math::kDeg2Rad), std::cos(angle * engine::math::kDeg2Rad)};
    aim.touch = TouchFor(want);
    // Computed back from the touch rather than copied from `want`, so the path below belongs to
    // the finger position that is returned.
    aim.direction = (aim.touch - gun_.gunUIPos).Normalized();
    aim.valid = hexpop::GunController::IsWithinAngle(aim.direction, {0, 1}, gun_.maxAnlge) &&
                aim.touch.y >= gun_.circleUIPos.y;
    if (!aim.valid) return aim;
    const hexpop::TrajectoryResult& path = bullet_.ComputeTrajectory(aim.direction);
    // The path holds the launch point, each bounce and the end.
    aim.bounces = std::max(0, static_cast<int>(path.path.size()) - 2);
    if (board_.IsHaveNearCell(path.end)) {
        aim.lands = true;
        aim.cell = board_.GetFreeGridInRadius(path.end);
    }
    return aim;
}

std::vector<AimFinder::Aim> AimFinder::Sweep(int samples, float offset) const {
    std::vector<Aim> aims;
    if (samples <= 0) return aims;
    aims.reserve(static_cast<size_t>(samples));
    // Keeps the outermost aims half a degree inside the limit that AtAngle tests.
    const float limit = gun_.maxAnlge - 0.5f;
    for (int i = 0; i < samples; ++i) {
        // With 4 samples, offset 0.5 and a limit of 80, the aims are -60, -20, 20 and 60 degrees.
        float t = (static_cast<float>(i) + offset) / static_cast<float>(samples);
        aims.push_back(AtAngle(-limit + 2.0f * limit * t));
    }
    return aims;
}

std::optional<AimFinder::Aim> AimFinder::FindFor(hexpop::Vec2 cell, int samples) const {
    const std::vector<Aim> aims = Sweep(samples, 0.5f);
    size_t bestStart = 0, bestLen = 0;
    for (size_t i = 0; i < aims.size();) {
        auto hits = [&](size_t k) { return aims[k].valid && aims[k].lands && aims[k].cell == cell; };
        if (!hits(i)) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < aims.size() && hits(j)) ++j;
        // Strictly longer, so between equal runs the leftmost one stays.
        if (j - i > bestLen) {
            bestStart = i;
            bestLen = j - i;
        }
        i = j;
    }
    if (bestLen == 0) return std::nullopt;
    // The middle leaves the most room for error on both sides: a run of 5 starting at index 10
    // gives index 12.
    return aims[bestStart + bestLen / 2];
}

}  // namespace autoplay

#pragma once
#include <optional>
#include <vector>

#include "engine/core/Vector.h"
#include "foundation/Vec2.h"

namespace hexpop {
class Bullet;
class GameController;
class GunController;
}  // namespace hexpop

namespace autoplay {

// Where a finger must go for the launcher to aim a certain way, and where the shot would
// land: the real path of the loaded bubble and the board's real landing cell. Only reads.
class AimFinder {
public:
    struct Aim {
        engine::Vector2 touch;      // screen pixels
        engine::Vector2 direction;  // what the launcher reads from that touch
        bool valid = false;         // within the launcher's angle
        bool lands = false;
        hexpop::Vec2 cell;
        int bounces = 0;            // wall bounces on the way
    };

    AimFinder(const hexpop::GameController& board, const hexpop::GunController& gun, hexpop::Bullet& bullet)
        : board_(board), gun_(gun), bullet_(bullet) {}

    // The finger position for a wanted direction (unit vector, up is +y).
    engine::Vector2 TouchFor(engine::Vector2 direction) const;
    // The aim at `angle` degrees from straight up (positive to the right).
    Aim AtAngle(float angle) const;
    // `samples` aims spread evenly over the launcher's allowed angle; `offset` (0..1)
    // shifts them within one step.
    std::vector<Aim> Sweep(int samples, float offset) const;
    // The middle of the widest run of aims that land in `cell`, if any does.
    std::optional<Aim> FindFor(hexpop::Vec2 cell, int samples = 1601) const;

private:
    const hexpop::GameController& board_;
    const hexpop::GunController& gun_;
    hexpop::Bullet& bullet_;
};

}  // namespace autoplay

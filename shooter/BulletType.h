#pragma once

namespace hexpop {

// What the loaded bubble is: a normal bubble or one of the three in-board boosters.
enum class BulletType : int {
    Normal = 0,
    Rainbow = 1,
    WaterBall = 2,
    Lightning = 3,
    None = 4,
};

// Who may act: the launcher takes input only in Stop; Move while the shot flies; Wait
// from the end of the flight until the turn is resolved or the next bubble is loaded.
enum class BulletState : int {
    Stop = 0,
    Move = 1,
    Wait = 2,
};

inline bool IsBoosterBullet(BulletType type) {
    return type == BulletType::Rainbow || type == BulletType::WaterBall || type == BulletType::Lightning;
}

}  // namespace hexpop

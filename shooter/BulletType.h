#pragma once

namespace hexpop {

// What the loaded bubble is: a plain shot or one of the three boosters. The board
// receives it with every landed shot.
enum class BulletType : int {
    Normal = 0,
    Rainbow = 1,
    WaterBall = 2,
    Lightning = 3,
    None = 4,
};

// Who may act on the loaded bubble: the launcher takes input only in Stop; Move while
// it flies; Wait from landing until the turn is resolved or the next bubble is loaded.
enum class BulletState : int {
    Stop = 0,
    Move = 1,
    Wait = 2,
};

}  // namespace hexpop

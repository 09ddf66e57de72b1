#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace hexpop {

class GunController;

// Aiming without a pointer: the keys or a gamepad turn the aim smoothly, a modifier turns
// it finely, confirm fires, alternate swaps. It plays the part of a finger on the launcher
// (a press above it, moves as the aim turns, the release that fires, a tap below it for a
// swap), so the aiming dots, the shot gate and every rule of the pointer path apply
// unchanged, and the mouse or a touch can take over at any moment.
class KeyboardAim : public engine::Cloneable<KeyboardAim> {
public:
    GunController* gun = nullptr;
    float turnSpeed = 70.0f;      // degrees per second at full push
    float fineTurnSpeed = 12.0f;  // with the modifier held
    // Back (Escape, Start) during a level: the scene connects the pause popup.
    std::function<void()> onBack;

    // The finger number it presses with, above any real one.
    static constexpr int kFinger = 9;

    void Update() override;

    bool Aiming() const { return aiming_; }
    // The aim in degrees: 90 is straight up, smaller turns right.
    double AimDegrees() const { return degrees_; }

private:
    bool CanAim() const;
    engine::Vector2 AimPoint() const;
    void Press(engine::Vector2 at);
    void Move(engine::Vector2 to);
    void Release(engine::Vector2 at);
    void Cancel();

    bool aiming_ = false;
    bool fireNextFrame_ = false;
    bool swapUpNextFrame_ = false;
    double degrees_ = 90.0;
};

}  // namespace hexpop

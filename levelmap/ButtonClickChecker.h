#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace hexpop {

class LevelSelectButtonSpawner;

// Turns the pointer into button taps: a press and a release on the same level's button
// select it; sliding from one button to another, or dragging the map, selects nothing.
class ButtonClickChecker : public engine::Component {
public:
    LevelSelectButtonSpawner* spawner = nullptr;
    // A press that moved further than this (screen pixels) is a drag, not a tap.
    float dragTolerance = 24.0f;

    void Update() override;
    int pressedLevel() const { return pressedLevel_; }

private:
    int LevelUnderPointer() const;
    int pressedLevel_ = -1;
    float travelled_ = 0;
    engine::Vector2 lastPointer_;
};

}  // namespace hexpop

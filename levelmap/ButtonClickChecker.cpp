/*
 * Follows one pointer press across frames and selects a level button on release. The press stores
 * the level and restarts the travel sum, held frames add to it, and the release compares both.
 */
#include "levelmap/ButtonClickChecker.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "levelmap/LevelSelectButton.h"
#include "levelmap/LevelSelectButtonSpawner.h"

namespace hexpop {

int ButtonClickChecker::LevelUnderPointer() const {
    if (!spawner || !spawner->mapCamera) return -1;
    const engine::Vector2 screen = engine::Input::MousePosition();
    const engine::Vector3 world = spawner->mapCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    LevelSelectButton* button = spawner->ButtonAt({world.x, world.y});
    return button ? button->currentID : -1;
}

void ButtonClickChecker::Update() {
    // Input taken elsewhere also cancels a press in progress, so its later release selects
    // nothing.
    if (engine::Input::IsPointerConsumed()) {
        pressedLevel_ = -1;
        return;
    }
    const engine::Vector2 pointer = engine::Input::MousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        pressedLevel_ = LevelUnderPointer();
        travelled_ = 0;
        lastPointer_ = pointer;
        return;
    }
    if (engine::Input::GetMouseButton(0)) {
        const engine::Vector2 step = pointer - lastPointer_;
        // Adds up path length, not distance from the start: 15 pixels out and 15 back make 30,
        // which exceeds the default tolerance of 24.
        travelled_ += std::sqrt(step.x * step.x + step.y * step.y);
        lastPointer_ = pointer;
    }
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const int pressed = pressedLevel_;
    pressedLevel_ = -1;
    // The map follows the finger, so a drag ends on the button it started on: only a
    // press that stayed put is a tap.
    if (pressed < 0 || travelled_ > dragTolerance) return;
    if (LevelUnderPointer() != pressed) return;
    // `spawner` is non-null here, because LevelUnderPointer just returned a level that is not -1.
    if (LevelSelectButton* button = spawner->GetActiveButtonByID(pressed)) button->OnSelect();
}

}  // namespace hexpop

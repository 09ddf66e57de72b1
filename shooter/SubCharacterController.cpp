/*
 * Keeps at most one booster character on show by hiding them all before showing the one for the
 * mode.
 */
#include "shooter/SubCharacterController.h"

#include "engine/core/Object.h"
#include "shooter/BoosterCharacterController.h"

namespace hexpop {

BoosterCharacterController* SubCharacterController::Choose(ModeGame mode) {
    HideAll();
    const auto i = static_cast<std::size_t>(mode);
    // A mode outside the array, or an empty slot, gives null and leaves all hidden.
    currentCharCtr = i < charsByMode.size() ? charsByMode[i] : nullptr;
    if (currentCharCtr) currentCharCtr->Show();
    return currentCharCtr;
}

void SubCharacterController::HideAll() {
    currentCharCtr = nullptr;
    for (BoosterCharacterController* c : charsByMode) {
        if (c) c->gameObject().SetActive(false);
    }
}

}  // namespace hexpop

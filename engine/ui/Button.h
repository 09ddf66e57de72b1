#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls onClick when a press that began on it is released on it. A press on a button is
// taken from the game (the game's own input ignores it).
class Button : public Cloneable<Button, Selectable> {
public:
    UiEvent<> onClick;

    void OnPointerClick() override;
};

}  // namespace engine

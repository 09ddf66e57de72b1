/*
 * Forwards a click to onClick only while interactable, active and enabled.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick() {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine

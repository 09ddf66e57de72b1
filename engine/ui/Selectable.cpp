/*
 * Chooses a tint from the interaction and press state and gives it to the target graphic. The
 * pointer calls set two flags and retint at once; LateUpdate retints again, which picks up changes
 * made through a setter or a canvas group.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The press flags are not copied, so a clone made in mid-press starts unpressed.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable_(other.interactable_),
      target_(other.target_),
      targetAlive_(other.targetAlive_),
      normalColor_(other.normalColor_),
      pressedColor_(other.pressedColor_),
      disabledColor_(other.disabledColor_) {}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // The walk starts at this object, so a CanvasGroup beside the Selectable counts too; a
    // disabled group is passed over.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable()) return false;
    }
    return true;
}

Graphic* Selectable::targetGraphic() const {
    if (target_ && !targetAlive_.expired()) return target_;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Pointer and watch are set together, since targetGraphic uses the pointer only while the
    // watch has not expired.
    target_ = graphic;
    targetAlive_ = graphic ? graphic->Watch() : LifeWatch{};
}

void Selectable::RemapReferences(const CloneMap& map) {
    if (target_ && !targetAlive_.expired()) SetTargetGraphic(map.Map(target_));
}

void Selectable::PointerDown() {
    pressed_ = true;
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::PointerMoved(bool inside) {
    pointerInside_ = inside;
    ApplyTint();
}

void Selectable::PointerUp() {
    pressed_ = false;
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    pointerInside_ = false;
    if (Graphic* g = targetGraphic()) g->SetStateTint(Color::White());
}

void Selectable::ApplyTint() const {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (!IsInteractable()) g->SetStateTint(disabledColor_);
    else if (isPressed()) g->SetStateTint(pressedColor_);
    else g->SetStateTint(normalColor_);
}

}  // namespace engine

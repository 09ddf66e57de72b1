#pragma once
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Vector.h"

namespace engine {

class Graphic;

// An element the pointer can press: it tints its target graphic while pressed or when it
// cannot be used, and gets the press, release and click from the event system.
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable itself and under no canvas group that disables interaction.
    bool IsInteractable() const;

    // The graphic to tint (default: the first graphic on this object).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    Color normalColor() const { return normalColor_; }
    void SetNormalColor(Color c) { normalColor_ = c; }
    Color pressedColor() const { return pressedColor_; }
    void SetPressedColor(Color c) { pressedColor_ = c; }
    Color disabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color c) { disabledColor_ = c; }

    bool isPressed() const { return pressed_ && pointerInside_; }

    // From the event system.
    void PointerDown();
    void PointerMoved(bool inside);
    void PointerUp();
    virtual void OnPointerClick() {}

    void LateUpdate() override { ApplyTint(); }
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    void ApplyTint() const;

private:
    bool interactable_ = true;
    Graphic* target_ = nullptr;
    LifeWatch targetAlive_;
    Color normalColor_ = Color::White();
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    bool pressed_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine

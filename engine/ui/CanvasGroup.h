#pragma once
#include "engine/core/AlphaTarget.h"
#include "engine/core/Component.h"

namespace engine {

// Fades and switches a whole branch of the interface: alpha multiplies every graphic below;
// interactable false disables the buttons below; blocksRaycasts false lets presses through.
class CanvasGroup : public Cloneable<CanvasGroup>, public AlphaTarget {
public:
    float GetAlpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    float alpha() const { return alpha_; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine

#pragma once
#include "engine/tween/Tween.h"

namespace engine {

// A tween with no value: it waits its duration and then runs its OnComplete.
// Delayed calls, and the callbacks placed in a sequence (duration 0), are made of it.
class CallbackTween : public Tween {
public:
    CallbackTween(const LifeWatch& owner, float duration) : Tween(owner, duration) { SetDefaultEase(Ease::Linear); }

protected:
    void Apply(float, int) override {}
};

}  // namespace engine

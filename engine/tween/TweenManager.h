#pragma once
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

// Runs every live tween once per frame, at the frame loop's Tweens phase (after
// routines, before LateUpdate), with the frame's scaled or unscaled delta as each
// tween asks. Tweens made during a frame (in callbacks too) begin with the next
// frame; killing any tween from any callback is safe.
class TweenManager {
public:
    // Hooks the manager into the frame loop; safe to call more than once. Making
    // a tween installs it too.
    static void Install();

    // Makes a tween and lets the manager run it.
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto tween = std::make_shared<T>(std::forward<Args>(args)...);
        Register(tween);
        return tween;
    }

    // One frame: advances every tween by its delta. The frame loop calls it.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Kills every running tween whose target is `target` (see Tween::SetTarget;
    // the shortcuts target the transform or the faded object); returns how many.
    // Tweens inside a sequence go with their sequence, not by their own target.
    template <class T>
    static int Kill(const T* target, bool complete = false) {
        return KillTarget(TweenTargetKey(target), complete);
    }
    static int KillTarget(const void* targetKey, bool complete = false);
    // Drops every tween with no callback (tests, shutdown).
    static void Clear();
    // Tweens still running by themselves (not counting those inside sequences).
    static size_t Count();

private:
    static void Register(const TweenPtr& tween);
    static void Compact();
};

}  // namespace engine

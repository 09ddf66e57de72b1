#include "ui/UILightRepeat.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hexpop {

void UILightRepeat::OnEnable() {
    if (text || image) StartCoroutine(Repeat());
}

void UILightRepeat::OnDisable() { StopAllCoroutines(); }

void UILightRepeat::SetAlpha(float alpha) {
    if (text) text->SetAlpha(alpha);
    if (image) image->SetAlpha(alpha);
}

engine::Routine UILightRepeat::Repeat() {
    // Local copies: the authored values stay as they were when the glint is enabled again.
    float from = fromAlpha;
    float to = toAlpha;
    if (delayStart > 0) co_await engine::WaitSeconds(delayStart);
    for (int fade = 1;; ++fade) {
        float elapsed = 0;
        while (elapsed < duration) {
            SetAlpha(from + (to - from) * (elapsed / duration));
            co_await engine::WaitFrame();
            elapsed += engine::Time::deltaTime();
        }
        SetAlpha(to);
        std::swap(from, to);
        if (fade % 2 == 1) {
            if (waitDelay > 0) co_await engine::WaitSeconds(waitDelay);
        } else if (duration <= 0) {
            co_await engine::WaitFrame();  // never spin within one frame
        }
    }
}

}  // namespace hexpop

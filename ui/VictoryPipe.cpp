/*
 * Drives the pictures of the victory pipe: its fill, the stars along it, the crown and the flare
 * at its mouth. Prepare resets everything and comes before each run, since the lit stars and the
 * crown are remembered until then. Filling is reported in two ways: SetFill moves the bar, while
 * UpdateStars takes the number of filled slots and lights the star due at that number. The newest
 * star shows its glow picture until SettleGlowingStar swaps it for the plain lit one.
 */
#include "ui/VictoryPipe.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hexpop {
namespace {

// Accepts a null element, so a pipe without some of its pictures still works.
template <class T>
void Show(T* element, bool shown) {
    if (element) element->gameObject().SetActive(shown);
}

// Interface tweens run in real time: the celebration goes on whatever the game's time scale.
engine::TweenPtr RealTime(engine::TweenPtr tween) { return tween->SetUpdate(true); }

}  // namespace

void VictoryPipe::Prepare() {
    fill_ = 0;
    litStars_ = 0;
    glowing_ = -1;
    crownLit_ = false;
    SetFill(0);
    // One index serves all six lists, so the others need at least as many entries as
    // starsUnactive.
    for (size_t i = 0; i < starsUnactive.size(); ++i) {
        Show(starsUnactive[i], true);
        // The stars are active but have no size until PopInStars grows them.
        if (starsUnactive[i]) starsUnactive[i]->transform().SetLocalScale({0, 0, 1});
        Show(starsActive[i], false);
        Show(starsGlow[i], false);
        Show(numbersUnactive[i], true);
        Show(numbersActive[i], false);
        Show(starActiveEffects[i], false);
    }
    if (crownUnactive) {
        Show(crownUnactive, true);
        crownUnactive->SetAlpha(1);
    }
    Show(crownActive, false);
    Show(pipeGlowEffect, false);
}

void VictoryPipe::PopInStars(float time) {
    for (engine::Image* star : starsUnactive) {
        if (star) RealTime(engine::Tweens::Scale(star->transform(), 1.0f, time)->SetEase(engine::Ease::OutBack));
    }
}

void VictoryPipe::SetFill(float fill) {
    // Values outside 0..1 are cut, so 1.2 is kept and shown as 1.
    fill_ = std::clamp(fill, 0.0f, 1.0f);
    if (victoryPipeBar) victoryPipeBar->SetFillAmount(fill_);
}

// A star lights when the count equals its slot number exactly and all the stars before it are lit.
// The caller therefore has to report each count: a jump past a slot number leaves that star and
// the later ones dark.
void VictoryPipe::UpdateStars(int filledSlots) {
    for (int i = 0; i < static_cast<int>(kStarSlots.size()); ++i) {
        if (filledSlots == kStarSlots[i] && litStars_ == i) LightStar(i);
    }
}

void VictoryPipe::LightStar(int index) {
    // The previous star must settle before glowing_ is overwritten, or its glow picture would stay
    // on.
    SettleGlowingStar();
    const auto i = static_cast<size_t>(index);
    glowing_ = index;
    litStars_ = index + 1;
    Show(starsGlow[i], true);
    Show(starsUnactive[i], false);
    Show(numbersUnactive[i], false);
    Show(numbersActive[i], true);
    if (engine::Image* glow = starsGlow[i]) {
        engine::Transform& t = glow->transform();
        t.SetLocalScale({0.6f, 0.6f, 1});
        RealTime(engine::Tweens::Scale(t, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
    }
    if (engine::Image* burst = starActiveEffects[i]) {
        Show(burst, true);
        engine::Transform& t = burst->transform();
        engine::TweenManager::Kill(&t);
        t.SetLocalScale({0.3f, 0.3f, 1});
        burst->SetAlpha(1);
        RealTime(engine::Tweens::Scale(t, 1.6f, 0.5f)->SetEase(engine::Ease::OutQuad));
        RealTime(engine::Tweens::Fade(*burst, 0, 0.5f));
    }
}

void VictoryPipe::SettleGlowingStar() {
    if (glowing_ < 0) return;
    const auto i = static_cast<size_t>(glowing_);
    Show(starsGlow[i], false);
    Show(starsActive[i], true);
    glowing_ = -1;
}

void VictoryPipe::ActiveCrown(float fadeTime, float appearTime) {
    if (crownLit_) return;
    // Set before the fade starts, so a second call during it does not start the crown again.
    crownLit_ = true;
    // The lambda may run after the fade, when the pipe could be gone; the watch is tested before
    // any member is touched.
    engine::LifeWatch self = Watch();
    auto appear = [this, self, appearTime] {
        if (self.expired() || !crownActive) return;
        Show(crownActive, true);
        crownActive->SetAlpha(0);
        engine::Transform& t = crownActive->transform();
        t.SetLocalScale({0.3f, 0.3f, 1});
        RealTime(engine::Tweens::Fade(*crownActive, 1, appearTime));
        RealTime(engine::Tweens::Scale(t, 1.0f, appearTime)->SetEase(engine::Ease::OutBack, 2.5f));
    };
    if (crownUnactive) {
        RealTime(engine::Tweens::Fade(*crownUnactive, 0, fadeTime))->OnComplete(appear);
    } else {
        // With no unlit crown to fade out, the lit one appears at once.
        appear();
    }
}

void VictoryPipe::FlareMouth() {
    if (!pipeGlowEffect) return;
    Show(pipeGlowEffect, true);
    engine::Transform& t = pipeGlowEffect->transform();
    // The flare can be asked for again within its 0.3 s, so the running scale tween is stopped
    // before the size is reset.
    engine::TweenManager::Kill(&t);
    t.SetLocalScale({0.5f, 0.5f, 1});
    pipeGlowEffect->SetAlpha(1);
    RealTime(engine::Tweens::Scale(t, 1.3f, 0.3f)->SetEase(engine::Ease::OutQuad));
    RealTime(engine::Tweens::Fade(*pipeGlowEffect, 0, 0.3f));
}

}  // namespace hexpop

/*
 * Plays a timed tween sequence over a set of heart objects and can replay it from the same start.
 * Awake records the resting poses, StartEffect puts them back, shows the wanted number of hearts
 * and starts the swell, and a delayed call then hands over to Fly. The heart, image and pose lists
 * are matched by index, so their order must agree. The objects are referenced through raw pointers
 * and are not owned here.
 */
#include "foundation/LiveBonus.h"

#include <algorithm>

#include "engine/core/AlphaTarget.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace hexpop {
namespace {

constexpr float kSwellScale = 1.5f;
constexpr float kHeartEndScale = 0.75f;
constexpr float kPauseBeforeFlight = 0.3f;

}  // namespace

void LiveBonus::Awake() {
    // The authored poses, so that every play starts from the same place.
    heartPoses.clear();
    // An empty slot still gets a placeholder pose, which keeps heartPoses in step with liveObjs
    // for the indexing in Restore.
    for (engine::Object* heart : liveObjs) {
        heartPoses.push_back(heart ? Pose{heart->transform().localPosition(), heart->transform().localScale()}
                                   : Pose{{}, {1, 1, 1}});
    }
    if (glow) glowScale = glow->transform().localScale();
    posesTaken = true;
}

void LiveBonus::RemapReferences(const engine::CloneMap& map) {
    for (engine::Object*& heart : liveObjs) heart = map.Map(heart);
    for (engine::Object*& image : liveImages) image = map.Map(image);
    glow = map.Map(glow);
    posesTaken = false;  // the copy takes its own poses when it wakes
}

// The stagger adds up the start delays of all hearts. With the default times, 3 hearts give 0 +
// 0.1 + 0.2 = 0.3, so the result is 0.35 + 0.5 + 0.3 + 0.3 = 1.45 seconds.
float LiveBonus::EffectDuration(int hearts) const {
    float stagger = 0;
    for (int k = 0; k < hearts; ++k) stagger += delayAnimTime * static_cast<float>(k);
    return scaleTime + moveTime + kPauseBeforeFlight + stagger;
}

std::vector<engine::AlphaTarget*> LiveBonus::HeartImages(int k) const {
    std::vector<engine::AlphaTarget*> images;
    // The image list may be shorter than the heart list or have empty slots; such a heart moves
    // and shrinks without fading.
    if (k < 0 || k >= static_cast<int>(liveImages.size()) || !liveImages[static_cast<std::size_t>(k)]) return images;
    for (const auto& component : liveImages[static_cast<std::size_t>(k)]->components()) {
        if (auto* image = dynamic_cast<engine::AlphaTarget*>(component.get())) images.push_back(image);
    }
    return images;
}

void LiveBonus::Restore() {
    // Tweens are killed before the values are set, here and below, because one left running from
    // an earlier play would overwrite the restored pose on its next step.
    engine::TweenManager::Kill(&transform());
    transform().SetLocalScale({1, 1, 1});
    if (glow) {
        engine::TweenManager::Kill(&glow->transform());
        glow->transform().SetLocalScale(glowScale);
    }
    for (std::size_t k = 0; k < liveObjs.size(); ++k) {
        engine::Object* heart = liveObjs[k];
        if (!heart) continue;
        engine::TweenManager::Kill(&heart->transform());
        heart->transform().SetLocalPosition(heartPoses[k].localPosition);
        heart->transform().SetLocalScale(heartPoses[k].localScale);
        for (engine::AlphaTarget* image : HeartImages(static_cast<int>(k))) {
            engine::TweenManager::Kill(image);
            image->SetAlpha(1);
        }
    }
}

float LiveBonus::StartEffect(engine::Transform* target, int liveCount) {
    // Restore indexes heartPoses, so the poses must exist even when the effect is started before
    // Awake has run, or after a copy was remapped.
    if (!posesTaken) Awake();
    const int hearts = std::clamp(liveCount, 0, static_cast<int>(liveObjs.size()));
    Restore();
    for (int k = 0; k < static_cast<int>(liveObjs.size()); ++k) {
        if (liveObjs[static_cast<std::size_t>(k)]) liveObjs[static_cast<std::size_t>(k)]->SetActive(k < hearts);
    }
    engine::Tweens::Scale(transform(), kSwellScale, scaleTime);
    if (target) {
        // The target can be destroyed during the wait of 0.65 seconds at the default times, so its
        // life is watched and the raw pointer is used only if it still exists.
        engine::LifeWatch targetLife = target->gameObject().Watch();
        engine::Tweens::DelayedCall(
            *this, scaleTime + kPauseBeforeFlight,
            [this, target, targetLife, hearts] {
                if (!targetLife.expired()) Fly(*target, hearts);
            },
            false);
    }
    return EffectDuration(hearts);
}

void LiveBonus::Fly(engine::Transform& target, int hearts) {
    // The goal is read once, in world space, so hearts that start later do not follow a target
    // that moves meanwhile.
    const engine::Vector3 goal = target.position();
    for (int k = 0; k < hearts; ++k) {
        engine::Object* heart = liveObjs[static_cast<std::size_t>(k)];
        if (!heart) continue;
        const float delay = delayAnimTime * static_cast<float>(k);
        engine::Tweens::Move(heart->transform(), goal, moveTime)->SetDelay(delay);
        engine::Tweens::Scale(heart->transform(), kHeartEndScale, moveTime)->SetDelay(delay);
        for (engine::AlphaTarget* image : HeartImages(k)) engine::Tweens::Fade(*image, 0, moveTime)->SetDelay(delay);
    }
    // The glow and the effect itself take no delay: they shrink along with the first heart.
    if (glow) engine::Tweens::Scale(glow->transform(), 0, moveTime);
    engine::Tweens::Scale(transform(), 1, moveTime);
}

}  // namespace hexpop

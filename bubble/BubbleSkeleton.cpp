/*
 * Drives a skeleton through idle, action, sleep and death clips, with `state_` telling which of
 * these is current. Idling and the timed return to it are coroutines sharing the single handle
 * `idleRoutine_`, so each action stops that routine before showing its own clip; a leftover one
 * would cut in with the idle clip later. Bind must come first for a bubble, since it links the
 * part and starts the idling.
 */
#include "bubble/BubbleSkeleton.h"

#include "bubble/Bubble.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace hexpop {

BubbleSkeleton* BubbleSkeleton::Bind(Bubble& bubble, const char* idle) {
    auto* part = bubble.animObject ? bubble.animObject->GetComponent<BubbleSkeleton>() : nullptr;
    if (!part || !part->skeleton) return nullptr;
    bubble.kindPart = part;
    part->idleClip = idle;
    // A reused part may still be in Idle, and PlayIdle would then return at once; None forces a
    // real start.
    part->state_ = State::None;
    part->skeleton->Initialize();
    part->PlayIdle(true);
    return part;
}

void BubbleSkeleton::Show(const std::string& clip, bool loop) {
    // Records only clips started directly. Clips queued with AddAnimation do not change
    // `current_`, so it keeps naming the first of a sequence.
    current_ = clip;
    if (skeleton) skeleton->SetAnimation(0, clip, loop);
}

void BubbleSkeleton::PlayIdle(bool waitAtStart) {
    if (state_ == State::Idle) return;
    state_ = State::Idle;
    if (idleRoutine_) StopCoroutine(idleRoutine_);
    idleRoutine_ = 0;
    Show(idleClip, true);
    if (gameObject().activeInHierarchy()) idleRoutine_ = StartCoroutine(IdleLoop(waitAtStart));
}

engine::Routine BubbleSkeleton::IdleLoop(bool waitAtStart) {
    if (waitAtStart) co_await engine::WaitSeconds(engine::Random::Range(0.5f, 1.0f));
    while (true) {
        Show(idleClip, true);
        const float length = skeleton ? skeleton->Duration(idleClip) : 0.0f;
        // A 1.2 s clip with a draw of 5 idles for 6 s. Clips shorter than 0.5 s count as 0.5 s, so
        // the wait is at least 1.5 s and the loop cannot spin even without a skeleton.
        co_await engine::WaitSeconds(std::max(0.5f, length) * static_cast<float>(engine::Random::Range(3, 8)));
        const std::string& variant = engine::Random::Range(0, 2) == 0 ? idleVariantA : idleVariantB;
        if (variant.empty()) continue;
        Show(variant, false);
        co_await engine::WaitSeconds(std::max(0.1f, skeleton ? skeleton->Duration(variant) : 0.0f));
    }
}

void BubbleSkeleton::PlayOnce(const char* clip, const char* then) {
    if (idleRoutine_) StopCoroutine(idleRoutine_);
    idleRoutine_ = 0;
    // Without a follow-up clip the state becomes Die and no return to idle is scheduled.
    state_ = then ? State::Active : State::Die;
    Show(clip, false);
    if (!skeleton || !then) return;
    // Returning to idle goes through PlayIdle, which also restarts the variant loop; queueing the
    // idle clip would loop it without variants.
    if (idleClip == then) {
        BackToIdleAfter(skeleton->Duration(clip));
        return;
    }
    skeleton->AddAnimation(0, then, true, 0.0f);
}

void BubbleSkeleton::PlayTwoThenIdle(const char* first, const char* second, float idleAfter) {
    if (idleRoutine_) StopCoroutine(idleRoutine_);
    idleRoutine_ = 0;
    state_ = State::Active;
    Show(first, false);
    if (!skeleton) return;
    skeleton->AddAnimation(0, second, false, 0.0f);
    // Clips of 0.5 s and 0.75 s with idleAfter 1 bring the idle back after 2.25 s.
    BackToIdleAfter(skeleton->Duration(first) + skeleton->Duration(second) + idleAfter);
}

void BubbleSkeleton::BackToIdleAfter(float seconds) {
    if (!gameObject().activeInHierarchy()) return;
    // The values are passed as parameters because a coroutine copies those into its frame;
    // captures would live in the temporary lambda, which is gone before the wait ends.
    idleRoutine_ = StartCoroutine([](BubbleSkeleton* self, float wait) -> engine::Routine {
        co_await engine::WaitSeconds(wait);
        // Cleared first, or PlayIdle would stop the very routine that is calling it.
        self->idleRoutine_ = 0;
        self->PlayIdle(false);
    }(this, seconds));
}

void BubbleSkeleton::PlaySleep(const char* clip) {
    if (state_ == State::Sleep) return;
    if (idleRoutine_) StopCoroutine(idleRoutine_);
    idleRoutine_ = 0;
    state_ = State::Sleep;
    Show(clip, true);
}

void BubbleSkeleton::SetSkin(const std::string& name) {
    if (skeleton) skeleton->SetSkin(name);
}

void BubbleSkeleton::OnDisable() {
    idleRoutine_ = 0;  // the routines stop with the object
    // Leaving Idle or Sleep here lets the next PlayIdle or PlaySleep take effect once the object
    // is active again.
    state_ = State::None;
}

void BubbleSkeleton::RemapReferences(const engine::CloneMap& map) { skeleton = map.Map(skeleton); }

engine::Object* BubbleSkeleton::CreateTemplate(engine::Scene* scene, const char* name, const char* dataPath,
                                               const char* idle, const char* variantA, const char* variantB) {
    engine::Object* root = engine::Object::Create(name, scene);
    auto* animation = root->AddComponent<engine::SkeletonAnimation>();
    animation->Load(dataPath);
    auto* part = root->AddComponent<BubbleSkeleton>();
    part->skeleton = animation;
    part->idleClip = idle;
    part->idleVariantA = variantA;
    part->idleVariantB = variantB;
    return root;
}

}  // namespace hexpop

#include "foundation/LiveBonus.h"

#include <algorithm>

#include "engine/core/AlphaTarget.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace hexpop {
namespace {

constexpr float kSwellScale = 1.5f;
constexpr float kHeartEndScale = 0.75f;
constexpr float kPauseBeforeFlight = 0.3f;

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return engine::Vector3::Lerp(a, b, t); }

// Whether an object reached through a raw pointer still lives.
bool StillExists(const engine::LifeWatch& watch) { return !watch.expired(); }

// Progress of a timed change after `elapsed` of `duration` seconds, 0..1.
float Progress(float elapsed, float duration) { return duration > 0 ? std::min(1.0f, elapsed / duration) : 1.0f; }

}  // namespace

void LiveBonus::Awake() {
    // The authored poses, to start every play from the same place.
    heartPoses.clear();
    for (engine::Object* heart : liveObjs) {
        heartPoses.push_back(heart ? Pose{heart->transform().localPosition(), heart->transform().localScale()}
                                   : Pose{{}, {1, 1, 1}});
    }
    if (glow) glowScale = glow->transform().localScale();
    posesTaken = true;
}

float LiveBonus::EffectDuration(int hearts) const {
    float stagger = 0;
    for (int k = 0; k < hearts; ++k) stagger += delayAnimTime * static_cast<float>(k);
    return scaleTime + moveTime + kPauseBeforeFlight + stagger;
}

float LiveBonus::StartEffect(engine::Transform* target, int liveCount) {
    if (!posesTaken) Awake();
    const int hearts = std::clamp(liveCount, 0, static_cast<int>(liveObjs.size()));
    StopAllCoroutines();
    transform().SetLocalScale({1, 1, 1});
    if (glow) glow->transform().SetLocalScale(glowScale);
    for (int k = 0; k < static_cast<int>(liveObjs.size()); ++k) {
        engine::Object* heart = liveObjs[static_cast<std::size_t>(k)];
        if (!heart) continue;
        heart->transform().SetLocalPosition(heartPoses[static_cast<std::size_t>(k)].localPosition);
        heart->transform().SetLocalScale(heartPoses[static_cast<std::size_t>(k)].localScale);
        SetHeartAlpha(k, 1);
        heart->SetActive(k < hearts);
    }
    StartCoroutine(Play(target, target ? target->gameObject().Watch() : engine::LifeWatch{}, hearts));
    return EffectDuration(hearts);
}

engine::Routine LiveBonus::Play(engine::Transform* target, engine::LifeWatch targetLife, int hearts) {
    const engine::LifeWatch glowLife = glow ? glow->Watch() : engine::LifeWatch{};
    const engine::Vector3 normal{1, 1, 1};
    const engine::Vector3 swollen{kSwellScale, kSwellScale, kSwellScale};
    for (float elapsed = 0;; elapsed += engine::Time::deltaTime()) {
        transform().SetLocalScale(Lerp(normal, swollen, Progress(elapsed, scaleTime)));
        if (elapsed >= scaleTime) break;
        co_await engine::WaitFrame();
    }
    co_await engine::WaitSeconds(kPauseBeforeFlight);

    for (int k = 0; k < hearts; ++k) StartCoroutine(FlyHeart(k, target, targetLife));
    const engine::Vector3 glowFrom = StillExists(glowLife) ? glow->transform().localScale() : engine::Vector3{};
    for (float elapsed = 0;; elapsed += engine::Time::deltaTime()) {
        const float t = Progress(elapsed, moveTime);
        transform().SetLocalScale(Lerp(swollen, normal, t));
        if (StillExists(glowLife)) glow->transform().SetLocalScale(Lerp(glowFrom, {0, 0, 0}, t));
        if (elapsed >= moveTime) break;
        co_await engine::WaitFrame();
    }
}

engine::Routine LiveBonus::FlyHeart(int k, engine::Transform* target, engine::LifeWatch targetLife) {
    engine::Object* heart = liveObjs[static_cast<std::size_t>(k)];
    if (!heart) co_return;
    const engine::LifeWatch heartLife = heart->Watch();
    co_await engine::WaitSeconds(delayAnimTime * static_cast<float>(k));
    if (!StillExists(heartLife)) co_return;
    const engine::Vector3 start = heart->transform().position();
    const engine::Vector3 startScale = heart->transform().localScale();
    const engine::Vector3 endScale = engine::Vector3::Scale(startScale, {kHeartEndScale, kHeartEndScale, 1});
    engine::Vector3 goal = StillExists(targetLife) ? target->position() : start;
    for (float elapsed = 0;; elapsed += engine::Time::deltaTime()) {
        if (!StillExists(heartLife)) co_return;
        // The counter may move while the heart flies (the map scrolls): follow it.
        if (StillExists(targetLife)) goal = target->position();
        const float t = Progress(elapsed, moveTime);
        heart->transform().SetPosition(Lerp(start, goal, t));
        heart->transform().SetLocalScale(Lerp(startScale, endScale, t));
        SetHeartAlpha(k, 1 - t);
        if (elapsed >= moveTime) break;
        co_await engine::WaitFrame();
    }
}

void LiveBonus::SetHeartAlpha(int k, float alpha) {
    if (k < 0 || k >= static_cast<int>(liveImages.size())) return;
    engine::Object* image = liveImages[static_cast<std::size_t>(k)];
    if (!image) return;
    for (const auto& component : image->components()) {
        if (auto* fading = dynamic_cast<engine::AlphaTarget*>(component.get())) fading->SetAlpha(alpha);
    }
}

}  // namespace hexpop

#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "presentation/TypeAudio.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

// The little ghost in its bubble that flies up through the field in HelpGhostBuddied
// levels: idles with fidgets while it waits, takes off, flies, lands, fades while the
// aim rests on its cell and celebrates at the end.
class FlyingTarget : public engine::Cloneable<FlyingTarget> {
public:
    enum class TargetState { Idle = 0, Flying = 1 };

    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    engine::SpriteRenderer* render = nullptr;  // the soft shadow under the bubble
    engine::Transform* graphicTr = nullptr;    // the figure, turned so it stands upright at rest
    TargetState state = TargetState::Idle;
    engine::RoutineHandle playIdleAnim = 0;
    bool isHiding = false;
    std::function<void(TypeAudio)> playSound;

    // Opacity while the aim rests on the target's cell.
    static constexpr float kHiddenAlpha = 0.35f;
    static constexpr float kFadeTime = 0.25f;

    void Start() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void PlayIdleAnim();
    void StopIdleAnim();
    // Each returns the seconds its clip lasts.
    float PlayFlyStartAnim();
    float PlayFlyStopAnim();
    void PlayIdleFlyAnim();
    float PlayAnimEndGame();
    void Hide();
    void Show();

    // The animation playing on track 0 ("" when none).
    const std::string& CurrentAnimation() const { return currentAnim_; }

private:
    engine::Routine IdleLoop();
    engine::Routine ThenLoopFly(float delay);
    engine::Routine ThenIdle(float delay);
    engine::Routine EndGameSecondPart(float delay);
    float Play(const char* name, bool loop);
    void FadeTo(float alpha);

    std::string currentAnim_;
    engine::TweenPtr fade_;
};

}  // namespace hexpop

#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/TypeAudio.h"

namespace engine {
class Object;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

// The treasure chest above the bubbles that stands for the clear-the-board goal: it idles
// while the level is played; at the win it lands, opens with its gold, and later flies up.
// Shown only in that mode.
class ChestFigure : public engine::Component {
public:
    engine::SkeletonAnimation* chestAnim = nullptr;
    engine::SpriteRenderer* cloudLine = nullptr;
    engine::Object* chestOpenEffect = nullptr;
    engine::Object* coinOpenEffect = nullptr;
    std::function<void(TypeAudio)> playSound;

    void Start() override;
    void OnDisable() override;

    void PlayChestIdleAnim();
    void PlayChestOpenAnim();
    void PlayChestAfterAnim();
    void PlayChestFlyUpAnim();

private:
    engine::Routine OpenSequence();
};

}  // namespace hexpop

#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/GameEnums.h"

namespace engine {
class Object;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

// The picture of a buddy (Buddy and RocketBuddy bubbles): a skin chosen by the bubble's
// colour, which idles (breathes, now and then wiggles or hops) while the buddy waits. A
// freed buddy's picture leaves its bubble and flies to the goal in the top bar.
class ColorBuddy : public engine::Cloneable<ColorBuddy> {
public:
    enum class BuddyState { None, Idle, Collect };

    engine::SpriteRenderer* skin = nullptr;

    // Blue .. Brown pick the first to seventh skin; None picks one at random.
    void InitSkinData(BubbleColor colour, BubbleType kind);
    void StartCollectAnim();
    BuddyState state() const { return state_; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The sprite of the skin, e.g. "Sprites/Bubbles/bubble_buddy_red".
    static std::string SkinSprite(BubbleColor colour, BubbleType kind);
    // The pool template: the skin sits on a direct child so the top bar can lift it to the UI layer.
    static engine::Object* CreateTemplate(engine::Scene* scene);

    static constexpr int kSortingOrder = -10;

private:
    engine::Routine Idle();
    void StopIdle();
    BuddyState state_ = BuddyState::None;
    BubbleType kind_ = BubbleType::Buddy;
    engine::RoutineHandle idle_ = 0;
};

}  // namespace hexpop

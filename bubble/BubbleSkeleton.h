#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/PoolItem.h"

namespace engine {
class Object;
class Scene;
class SkeletonAnimation;
}  // namespace engine

namespace hexpop {

class Bubble;

// The clips of the bog and bog2 stand-in (Animations/Kinds/bog).
struct BogClips {
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kIdleBlink = "idle_blink";
    // Eating, by the direction of the eaten shot: up-right, right, down-right, down-left, left, up-left.
    static constexpr const char* kActive[6] = {"active_up_right", "active_right", "active_down_right",
                                               "active_down_left", "active_left", "active_up_left"};
    static constexpr const char* kChew = "chew";
    static constexpr const char* kSwallow = "swallow";
    static constexpr const char* kDie = "die";
};

// The clips of the spit stand-ins (Animations/Kinds/spit_left, spit_right).
struct SpitClips {
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kIdleLook = "idle_look";
    static constexpr const char* kIdleBlink = "idle_blink";
    static constexpr const char* kActive = "active";
    static constexpr const char* kActiveEnd = "active_end";
    static constexpr const char* kSleep = "sleep";
    static constexpr const char* kDie = "die";
};

// The animated stand-in of a kind that moves by itself (bogs, spits): a skeleton on the
// bubble's animated object that plays the kind's named clips. Between actions it idles:
// the idle clip loops for three to seven of its lengths, then one of the idle variants
// plays once.
class BubbleSkeleton : public engine::Cloneable<BubbleSkeleton> {
public:
    enum class State { Idle, Sleep, Active, Die, None };

    engine::SkeletonAnimation* skeleton = nullptr;
    std::string idleClip;
    std::string idleVariantA;  // one of these plays after a stretch of idling
    std::string idleVariantB;

    // Finds the stand-in on the bubble's animated object, makes it the bubble's kind part
    // and starts idling. Null when the bubble has no stand-in (a flat picture).
    static BubbleSkeleton* Bind(Bubble& bubble, const char* idle);

    // Idles (after a random wait of 0.5 to 1 s when asked); nothing when already idling.
    void PlayIdle(bool waitAtStart);
    // Plays `clip` once, then loops `then` (or, when null, stays on its last pose).
    void PlayOnce(const char* clip, const char* then);
    // Plays two clips once each, then idles `idleAfter` seconds after the second ends.
    void PlayTwoThenIdle(const char* first, const char* second, float idleAfter);
    void PlaySleep(const char* clip);
    void SetSkin(const std::string& name);
    State state() const { return state_; }
    const std::string& current() const { return current_; }

    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // A pool template: the skeleton of `dataPath` with this component on the same object.
    static engine::Object* CreateTemplate(engine::Scene* scene, const char* name, const char* dataPath,
                                          const char* idle, const char* variantA, const char* variantB);

private:
    engine::Routine IdleLoop(bool waitAtStart);
    void Show(const std::string& clip, bool loop);
    void BackToIdleAfter(float seconds);

    State state_ = State::None;
    std::string current_;
    engine::RoutineHandle idleRoutine_ = 0;
};

}  // namespace hexpop

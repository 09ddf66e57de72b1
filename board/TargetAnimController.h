#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonAnimation;
}

namespace hexpop {

// The figure that stands for the level's goal above the field: in HelpGhostBuddied
// levels the ghosts' queen in her cage, who idles with fidgets, is set free when the
// flying target reaches the top, and jumps down to celebrate; the victory sequence
// plays those two moments.
class TargetAnimController : public engine::Cloneable<TargetAnimController> {
public:
    static inline TargetAnimController* Instance = nullptr;

    engine::SkeletonAnimation* queenAnim = nullptr;
    std::string currentQueenAnimName;
    engine::RoutineHandle queenPlayIdleAnim = 0;
    // How far in front of the cage the queen comes when she jumps out.
    static constexpr float kDropDepth = -1.1f;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void PlayQueenIdleAnim();
    void PlayQueenRescureAnim();
    void PlayQueenDropAnim();

private:
    engine::Routine QueenIdle();
    float PlayQueen(const char* name, bool loop);
    void QueueQueen(const char* name, bool loop);
    void StopQueenIdle();
};

}  // namespace hexpop

#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "presentation/PoolEntry.h"

namespace engine {
class Object;
}

namespace hexpop {

// Two small pools of the top bar's collect effects. One per level scene (`Instance`).
class PoolManager : public engine::Cloneable<PoolManager> {
public:
    static inline PoolManager* Instance = nullptr;
    static constexpr float kEffectTargetTime = 0.75f;

    engine::Object* effectCollectTarget = nullptr;  // template

    void Awake() override;
    void OnDestroy() override;

    // Shows one target-collected effect at `position` for 0.75 s.
    void GetEffectTarget(engine::Vector3 position);
    // Parks a score effect under the pool manager.
    void AddEffectScore(engine::Object* objEffectScore);

    std::size_t IdleEffectTargetCount() const { return listEffectsCollectTarget.size(); }
    std::size_t EffectScoreCount() const { return listEffectScore.size(); }

private:
    engine::Routine ReturnEffectTarget(PoolEntry entry);

    std::vector<PoolEntry> listEffectsCollectTarget;
    std::vector<PoolEntry> listEffectScore;
};

}  // namespace hexpop

/*
 * Lends out collect effects and takes them back on a timer. GetEffectTarget reuses the
 * longest-idle effect or copies the template, then starts ReturnEffectTarget, which puts the
 * effect back at the end of the list after the fixed time. Score effects are only parked and
 * counted here.
 */
#include "presentation/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace hexpop {

void PoolManager::Awake() { Instance = this; }

void PoolManager::OnDestroy() {
    // A newer manager may already have taken the slot, and it must not be cleared by the old one.
    if (Instance == this) Instance = nullptr;
}

void PoolManager::GetEffectTarget(engine::Vector3 position) {
    engine::Object* effect = nullptr;
    // First in the list, skipping any that were destroyed while idle.
    while (!listEffectsCollectTarget.empty() && !effect) {
        PoolEntry entry = listEffectsCollectTarget.front();
        listEffectsCollectTarget.erase(listEffectsCollectTarget.begin());
        if (entry.Exists()) effect = entry.object;
    }
    if (effect) {
        effect->transform().SetParent(nullptr);
        effect->transform().SetPosition(position);
        effect->SetActive(true);
    } else {
        if (!effectCollectTarget) {
            engine::Log::Error("PoolManager has no collect-effect template");
            return;
        }
        effect = engine::Object::Instantiate(*effectCollectTarget, position);
        effect->SetActive(true);
    }
    StartCoroutine(ReturnEffectTarget(PoolEntry(effect)));
}

engine::Routine PoolManager::ReturnEffectTarget(PoolEntry entry) {
    co_await engine::WaitSeconds(kEffectTargetTime);
    // The effect may have been destroyed during the wait, so the watch is checked before the
    // pointer is used.
    if (!entry.Exists()) co_return;
    entry.object->SetActive(false);
    entry.object->transform().SetParent(&transform());
    entry.object->transform().SetLocalScale({1, 1, 1});
    listEffectsCollectTarget.push_back(entry);
}

void PoolManager::AddEffectScore(engine::Object* objEffectScore) {
    if (!objEffectScore) return;
    objEffectScore->transform().SetParent(&transform());
    listEffectScore.emplace_back(objEffectScore);
}

}  // namespace hexpop

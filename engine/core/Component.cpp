/*
 * Moves a component through its life using flags that keep callbacks from repeating or running out
 * of order. RunAwake must precede RunEnable, which queues Start with the scene; RunDisable undoes
 * an enable, and RunDestroy ends the life for good.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() { RoutineScheduler::StopAll(*this); }

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy() && owner_->scene() &&
           owner_->scene()->isRunning();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || destroyed_) return;
    if (enabled) {
        if (owner_->activeInHierarchy() && owner_->scene()->isRunning()) {
            RunAwake();
            RunEnable();
        }
    } else {
        RunDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) return 0;  // an inactive owner runs nothing
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
void Component::StopAllCoroutines() { RoutineScheduler::StopAll(*this); }

void Component::RunAwake() {
    if (awakened_ || destroyed_) return;
    awakened_ = true;
    Awake();
}

void Component::RunEnable() {
    if (!awakened_ || enableCalled_ || !enabled_ || destroyed_) return;
    // Set before the callback so that a nested call cannot run OnEnable twice; RunDisable relies
    // on it to pair the two.
    enableCalled_ = true;
    OnEnable();
    if (!started_ && !startQueued_ && owner_->scene()) owner_->scene()->QueueStart(this);
}

void Component::RunDisable() {
    if (!enableCalled_) return;
    enableCalled_ = false;
    OnDisable();
    // Comes after OnDisable, so routines started in that callback are stopped too.
    StopAllCoroutines();
}

void Component::RunStart() {
    startQueued_ = false;
    // A component that is inactive when its turn comes keeps started_ false, so a later RunEnable
    // can queue it again.
    if (started_ || destroyed_ || !isActiveAndEnabled()) return;
    started_ = true;
    Start();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    RunDisable();
    // Set before OnDestroy, so StartCoroutine called from there returns 0.
    destroyed_ = true;
    if (awakened_) OnDestroy();
    StopAllCoroutines();
    EndLife();
}

}  // namespace engine

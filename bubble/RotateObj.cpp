/*
 * Adds speed times frame time to the local rotation, independent of frame rate.
 */
#include "bubble/RotateObj.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace hexpop {

void RotateObj::Update() {
    engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() + speed * engine::Time::deltaTime());
}

}  // namespace hexpop

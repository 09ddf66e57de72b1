#pragma once
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"

namespace hexpop {

// An idle pooled object, held with a watch on its life: an object destroyed behind the
// pool's back (a scene unload, a stray Destroy) is recognised instead of touched.
struct PoolEntry {
    engine::Object* object = nullptr;
    engine::LifeWatch life;

    PoolEntry() = default;
    explicit PoolEntry(engine::Object* o) : object(o), life(o ? o->Watch() : engine::LifeWatch{}) {}

    bool Exists() const { return object && !life.expired() && !object->isDestroyed(); }
};

}  // namespace hexpop

#pragma once
#include "engine/core/Object.h"

namespace engine {

// For components that live for the whole run: the first copy claims `instance` and
// moves to the persistent scene; a later copy destroys its own object.
// Call from Awake: `if (!ClaimSingleton(this, instance)) return;` and from OnDestroy:
// `ReleaseSingleton(this, instance);`.
template <class T>
bool ClaimSingleton(T* self, T*& instance) {
    if (instance && instance != self) {
        Object::Destroy(&self->gameObject());
        return false;
    }
    instance = self;
    if (!self->transform().parent()) Object::DontDestroyOnLoad(&self->gameObject());
    return true;
}

template <class T>
void ReleaseSingleton(T* self, T*& instance) {
    if (instance == self) instance = nullptr;
}

}  // namespace engine

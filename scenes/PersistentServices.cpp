#include "scenes/PersistentServices.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "foundation/DataConverter.h"
#include "foundation/LiveManager.h"
#include "presentation/SoundManager.h"

namespace hexpop {

void PersistentServices::Ensure() {
    if (LiveManager::Instance) return;
    engine::Object* services = engine::Object::Create("PersistentServices", &engine::SceneManager::PersistentScene());
    // The conversion runs first, so the lives timer never reads a half-converted profile.
    services->AddComponent<DataConverter>();
    services->AddComponent<LiveManager>();
}

}  // namespace hexpop

namespace hexpop {

void PersistentServices::EnsureSoundManager() {
    if (SoundManager::Instance) return;
    engine::Object* holder = engine::Object::Create("SoundManager", &engine::SceneManager::PersistentScene());
    holder->AddComponent<SoundManager>();
}

}  // namespace hexpop

#include "scenes/PersistentServices.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "foundation/DataConverter.h"
#include "foundation/LiveManager.h"
#include "presentation/SoundManager.h"
#include "scenes/AdvertOverlay.h"
#include "scenes/SceneSettings.h"
#include "services/FireBaseController.h"
#include "services/Orvo_AdManager.h"

namespace hexpop {

void PersistentServices::Ensure() {
    if (LiveManager::Instance) return;
    engine::Object* services = engine::Object::Create("PersistentServices", &engine::SceneManager::PersistentScene());
    // The conversion runs first, so the lives timer never reads a half-converted profile.
    services->AddComponent<DataConverter>();
    services->AddComponent<LiveManager>();
}

void PersistentServices::EnsureAdverts() {
    if (Orvo_AdManager::ads) return;
    // The panel first: the manager's first requests load onto it.
    AdvertOverlay::Build(SceneSettings::Load("Scenes/Adverts"));
    engine::Object* adverts = engine::Object::Create("AdManager", &engine::SceneManager::PersistentScene());
    adverts->AddComponent<Orvo_AdManager>();
    // The remote values decide the adverts; their fetches and the return to the
    // foreground reload them.
    FireBaseController::adHooks.justShownAdvert = [] { return Orvo_AdManager::justShowInters; };
    FireBaseController::adHooks.afterFetch = [] { Orvo_AdManager::RequestVideo(); };
    FireBaseController::adHooks.reloadAdverts = [] { Orvo_AdManager::RequestAds(); };
}

void PersistentServices::EnsureSoundManager() {
    if (SoundManager::Instance) return;
    engine::Object* holder = engine::Object::Create("SoundManager", &engine::SceneManager::PersistentScene());
    holder->AddComponent<SoundManager>();
}

}  // namespace hexpop

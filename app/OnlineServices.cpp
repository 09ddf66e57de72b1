#include "app/OnlineServices.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "services/Analytics.h"
#include "services/AnalyticsOutbox.h"
#include "services/FireBaseController.h"

namespace app {

void OnlineServices::Start(const engine::CommandLineOptions& options,
                           const std::optional<std::filesystem::path>& profileFolder) {
    hexpop::FireBaseController::SetSource(hexpop::RemoteConfigSource::FromOption(options.config.value_or("")));
    if (profileFolder) {
        hexpop::Analytics::Connect(*profileFolder / hexpop::AnalyticsOutbox::kFileName, options.analyticsEndpoint);
    }
    // Made with the first scene and kept for the whole run.
    if (!hexpop::FireBaseController::Instance) {
        engine::Object* object =
            engine::Object::Create("FireBaseController", &engine::SceneManager::PersistentScene());
        object->AddComponent<hexpop::FireBaseController>();
    }
}

void OnlineServices::Stop() {
    // The quit events were just recorded: give them a moment to leave.
    constexpr double kFlushAtQuitSeconds = 1.0;
    hexpop::Analytics::Disconnect(kFlushAtQuitSeconds);
}

}  // namespace app

/*
 * Brackets a run with the player's saved data: OpenProfile installs the store before play begins,
 * and FinishRun flushes it and settles the exit status. The folder lock sits in a function-local
 * static, so it outlives both calls. Between them an end-of-frame hook retries waiting writes, and
 * FinishRun makes one last try after raising the quit event.
 */
#include "app/ProfileAccess.h"

#include <SDL_messagebox.h>

#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/AppEvents.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsLocation.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "foundation/DataConverter.h"
#include "ui/UIInGameController.h"

namespace app {
namespace {

// Held until the process ends: the system releases it however the process ends.
std::unique_ptr<engine::DataFolderLock>& HeldFolder() {
    static std::unique_ptr<engine::DataFolderLock> lock;
    return lock;
}

}  // namespace

std::optional<int> OpenProfile(const engine::CommandLineOptions& options, engine::BackendMode mode) {
    engine::PrefsLocation::Opened opened = engine::PrefsLocation::Open(options.dataDir);
    if (opened.status == engine::PrefsLocation::Opened::Status::InUse) {
        const std::string message = "Hexpop is already running: " + opened.problem + ".";
        std::cerr << "hexpop: " << message << "\n";
        if (mode == engine::BackendMode::Window) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hexpop", message.c_str(), nullptr);
        }
        return kProfileExitCode;
    }
    HeldFolder() = std::move(opened.lock);
    // Must be read before the store is moved into Prefs.
    const bool created = opened.store->Created();
    engine::Prefs::Use(std::move(opened.store));
    // A profile made by this game holds no older records to convert.
    if (created) hexpop::DataConverter::MarkNewProfile();
    // Writes that met a busy database are tried again every frame, briefly.
    static const int retryHook = engine::Runtime::AddHook(engine::Runtime::Phase::EndOfFrame, [] {
        engine::Prefs::Store().RetryPending(engine::SqlitePrefsStore::kWriteWaitMs);
    });
    (void)retryHook;
    return std::nullopt;
}

int FinishRun(int status, engine::BackendMode mode, ProfileUse use) {
    // Goes first because quit handlers may still write, a lost life for instance, and the retry
    // and the AllSaved check below have to cover those writes.
    engine::AppEvents::RaiseQuit();
    std::string levelProblem;
    if (auto* flow = hexpop::UIInGameController::Instance) levelProblem = flow->Error();

    engine::PrefsStore& store = engine::Prefs::Store();
    store.RetryPending(engine::SqlitePrefsStore::kOpenWaitMs);
    // A watched run counts as saved: its profile is thrown away, so neither test applies to it.
    const bool saved = use == ProfileUse::Watching || (store.Persistent() && store.AllSaved());
    // A status that is already nonzero is kept, so a failed screenshot is not turned into 3.
    // Window runs skip both messages below as well.
    if (mode == engine::BackendMode::Window || status != 0) return status;
    if (!levelProblem.empty()) {
        std::cerr << "hexpop: the level could not be played: " << levelProblem << "\n";
        return kProfileExitCode;
    }
    if (!saved) {
        std::cerr << "hexpop: progress could not be saved (see the errors above)\n";
        return kProfileExitCode;
    }
    return status;
}

}  // namespace app

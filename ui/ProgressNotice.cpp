/*
 * Compares the state of the preferences store with the banner on each update and switches the
 * banner only when the two differ.
 */
#include "ui/ProgressNotice.h"

#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"

namespace hexpop {

bool ProgressNotice::ProgressIsSaved() {
    const engine::PrefsStore& store = engine::Prefs::Store();
    return store.Persistent() && store.AllSaved();
}

void ProgressNotice::Start() { Refresh(); }
void ProgressNotice::Update() { Refresh(); }

void ProgressNotice::Refresh() {
    // Without a banner there is nothing to do.
    if (!banner) return;
    const bool show = !ProgressIsSaved();
    if (banner->activeSelf() != show) banner->SetActive(show);
}

}  // namespace hexpop

#include "services/Orvo_AdManager.h"

#include "engine/core/Log.h"

namespace hexpop {

void Orvo_AdManager::ShowVideo(const std::string& eventName, Action onClosed, Action) {
    engine::Log::Info("Ads: no video provider yet, reward for " + eventName + " granted");
    if (onClosed) onClosed();
}

void Orvo_AdManager::ShowIntertitial(bool, Action onClosed, const std::string&) {
    if (onClosed) onClosed();
}

bool Orvo_AdManager::IsVideoLoaded() { return true; }

bool Orvo_AdManager::IsInterstitialLoaded() { return false; }

void Orvo_AdManager::Rate() { engine::Log::Info("Ads: no store page configured yet"); }

}  // namespace hexpop

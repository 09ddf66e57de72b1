/*
 * Serves interstitial and rewarded adverts from the advert panel instead of a network. Loading
 * fetches nothing: it keeps the caller's callbacks for that unit and reports success at once if
 * the panel exists. Showing hands the kept onClosed to the panel, and throws when the panel is
 * gone or refuses.
 */
#include "services/BuiltInAdProvider.h"

#include <stdexcept>

#include "ui/AdvertPanel.h"

namespace hexpop {

void BuiltInAdProvider::LoadBanner(const std::string&, float, AdUnitEvents events) {
    if (events.onFailedToLoad) events.onFailedToLoad("the game's own adverts have no banner");
}

void BuiltInAdProvider::Load(AdUnitEvents& unit, AdUnitEvents events) {
    if (!AdvertPanel::Instance) {
        if (events.onFailedToLoad) events.onFailedToLoad("no advert panel to show it on");
        return;
    }
    // Kept only on success, so a failed load leaves the callbacks of an earlier one in place.
    unit = std::move(events);
    if (unit.onLoaded) unit.onLoaded();
}

void BuiltInAdProvider::LoadInterstitial(const std::string&, AdUnitEvents events) { Load(interstitial_, std::move(events)); }

void BuiltInAdProvider::LoadRewarded(const std::string&, AdUnitEvents events) { Load(rewarded_, std::move(events)); }

void BuiltInAdProvider::ShowInterstitial() {
    AdvertPanel* panel = AdvertPanel::Instance;
    if (!panel) throw std::runtime_error("the advert panel is gone");
    // A copy, so a callback that loads the next advert and overwrites interstitial_ does not
    // destroy the function being run.
    AdUnitEvents unit = interstitial_;
    if (!panel->Show(AdvertPanel::Kind::Interstitial, nullptr, unit.onClosed)) {
        throw std::runtime_error("the advert panel is busy");
    }
    if (unit.onOpened) unit.onOpened();
}

void BuiltInAdProvider::ShowRewarded(std::function<void()> onEarned) {
    AdvertPanel* panel = AdvertPanel::Instance;
    if (!panel) throw std::runtime_error("the advert panel is gone");
    AdUnitEvents unit = rewarded_;
    if (!panel->Show(AdvertPanel::Kind::Rewarded, std::move(onEarned), unit.onClosed)) {
        throw std::runtime_error("the advert panel is busy");
    }
    if (unit.onOpened) unit.onOpened();
}

}  // namespace hexpop

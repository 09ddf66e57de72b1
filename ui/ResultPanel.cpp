/*
 * Shows a level's result and passes button clicks to whichever callbacks are set when the click
 * comes. The listeners are attached once, from Awake or from the first Show that finds both
 * buttons.
 */
#include "ui/ResultPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hexpop {

void ResultPanel::Awake() {
    Wire();
    // Show may have run before Awake; a panel already shown must not be hidden again.
    if (root && !shown_) root->SetActive(false);
}

void ResultPanel::Wire() {
    // Made in a running scene, Awake comes before the builder has set the buttons.
    if (wired_ || !retryBtn || !nextBtn) return;
    // Guards against a second set of listeners, which would run each callback twice per click.
    wired_ = true;
    engine::LifeWatch self = Watch();
    if (retryBtn) {
        retryBtn->onClick.AddListener(self, [this] {
            if (onRetry) onRetry();
        });
    }
    if (nextBtn) {
        nextBtn->onClick.AddListener(self, [this] {
            if (onNext) onNext();
        });
    }
}

void ResultPanel::Show(const std::string& titleText, const std::string& messageText, bool nextAvailable) {
    Wire();
    shown_ = true;
    shownTitle_ = titleText;
    shownMessage_ = messageText;
    if (title) title->SetText(titleText);
    if (message) message->SetText(messageText);
    if (nextBtn) nextBtn->gameObject().SetActive(nextAvailable);
    if (root) root->SetActive(true);
}

void ResultPanel::Hide() {
    shown_ = false;
    if (root) root->SetActive(false);
}

}  // namespace hexpop

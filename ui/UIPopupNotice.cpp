/*
 * Fills a title, a message and an optional action into one reusable popup and opens it. Show
 * stores the callback that the button's single listener runs later, so a new call replaces the
 * action without adding a listener.
 */
#include "ui/UIPopupNotice.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupController.h"

namespace hexpop {

void UIPopupNotice::WireButtons() {
    if (actionBtn) {
        actionBtn->onClick.AddListener([this] {
            // Calling an empty std::function would throw, so such a press ends here.
            if (!onAction_ || !TakePress()) return;
            if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
            onAction_();
        });
    }
}

void UIPopupNotice::Show(const std::string& title, const std::string& message, const std::string& action,
                         std::function<void()> onAction) {
    title_ = title;
    message_ = message;
    onAction_ = std::move(onAction);
    if (titleText) titleText->SetText(title);
    if (messageText) messageText->SetText(message);
    if (actionText) actionText->SetText(action);
    if (actionBtn) actionBtn->gameObject().SetActive(static_cast<bool>(onAction_));
    ShowPopup(true);
}

}  // namespace hexpop

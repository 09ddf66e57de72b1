/*
 * Copies the texts and the button state held by the lives counter into whichever widgets are set,
 * once per LateUpdate. Each text is compared first, so SetText runs only on a change; without a
 * counter the widgets stay as they are.
 */
#include "ui/LivesCounterView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/UILiveController.h"

namespace hexpop {

void LivesCounterView::LateUpdate() {
    if (!counter) return;
    if (livesText && livesText->text() != counter->liveText) livesText->SetText(counter->liveText);
    if (timeLeftText && timeLeftText->text() != counter->timeLeftText) timeLeftText->SetText(counter->timeLeftText);
    if (coinText && coinText->text() != counter->coinText) coinText->SetText(counter->coinText);
    if (timeLeftPopupText && timeLeftPopupText->text() != counter->timeLeftTextPopup) {
        timeLeftPopupText->SetText(counter->timeLeftTextPopup);
    }
    if (addLiveButton) addLiveButton->SetInteractable(counter->addLiveBtnEnabled);
}

}  // namespace hexpop

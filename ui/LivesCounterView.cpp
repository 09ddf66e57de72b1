#include "ui/LivesCounterView.h"

#include "engine/ui/Text.h"
#include "foundation/UILiveController.h"

namespace hexpop {

void LivesCounterView::LateUpdate() {
    if (!counter) return;
    if (livesText && livesText->text() != counter->liveText) livesText->SetText(counter->liveText);
    if (timeLeftText && timeLeftText->text() != counter->timeLeftText) timeLeftText->SetText(counter->timeLeftText);
}

}  // namespace hexpop

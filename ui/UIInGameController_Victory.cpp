#include "ui/UIInGameController.h"
#include "ui/UIPopupController.h"
#include "ui/UIPopupWin.h"

namespace hexpop {

// Until the victory sequence lands, a win opens the win popup at once with its stars.
void UIInGameController::ShowVictory() {
    if (!popupCtr) return;
    popupCtr->DoShowPopup(UIPopupController::Win, true);
    if (auto* win = popupCtr->GetPopup<UIPopupWin>(UIPopupController::Win)) win->FlyInStars(starCount);
}

}  // namespace hexpop

#pragma once
#include <functional>
#include <vector>

#include "ui/UIPopupBase.h"

namespace engine {
class Transform;
}

namespace hexpop {

// A popup of the map screen: it grows in with its scale objects in the given style and
// shrinks away. The map's controller owns the dimming panel and the cues, so the
// popup asks its base for neither.
class UIMapPopup : public UIPopupBase {
public:
    std::vector<engine::Transform*> scaleObjects;
    PopInStyle style;

    void ShowPopup(bool doFadeIn) override;
    void HidePopup(bool doFadeOut) override;
    // Shrinks away; `then` runs once it has gone.
    void Close(std::function<void()> then);

    // The map's pop-in tables.
    static PopInStyle MoreLivesStyle();  // 0.2 + 0.1 j; 1.5 for j = 1, 2, else 2
    static PopInStyle SettingsStyle();   // 0 for j = 0, 1, then 0.1 (j - 1); 1.5 for j = 0, 1, else 2
};

}  // namespace hexpop

/*
 * Opens and closes a map popup with the base class's animations, always passing false for its
 * flag, and supplies two pop-in tables.
 */
#include "levelmap/UIMapPopup.h"

namespace hexpop {

void UIMapPopup::ShowPopup(bool) { OpenWithContent(false, scaleObjects, style); }

void UIMapPopup::HidePopup(bool) { CloseWithContent(false); }

void UIMapPopup::Close(std::function<void()> then) { CloseWithContent(false, std::move(then)); }

PopInStyle UIMapPopup::MoreLivesStyle() {
    return {[](int j) { return 0.2f + 0.1f * static_cast<float>(j); },
            [](int j) { return (j == 1 || j == 2) ? 1.5f : 2.0f; }, true};
}

// For j = 3 the first function gives 0.1 * 2 = 0.2.
PopInStyle UIMapPopup::SettingsStyle() {
    return {[](int j) { return j <= 1 ? 0.0f : 0.1f * static_cast<float>(j - 1); },
            [](int j) { return j <= 1 ? 1.5f : 2.0f; }, false};
}

}  // namespace hexpop

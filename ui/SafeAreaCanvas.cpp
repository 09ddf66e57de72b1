/*
 * Turns the screen's safe area into bottom and top insets and stretches the element to them. Awake
 * applies them once; a later change needs another call to UpdateSafeArea.
 */
#include "ui/SafeAreaCanvas.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace hexpop {

// A 1000 x 2200 screen has ratio 2.2. If its safe area is the full screen, the height becomes
// 2130, and with rectHeight 1100 topOffset is 1065 - 1100 = -35 and notchHeight 0.35 * 1.7 / 2.2,
// about 0.27.
SafeAreaCanvas::Layout SafeAreaCanvas::Compute(engine::Rect safeArea, engine::Vector2 screen, float rectHeight) {
    Layout layout;
    if (screen.x <= 0 || screen.y <= 0) return layout;  // no screen yet: no inset
    const float ratio = screen.y / screen.x;
    layout.isNotchScreen = ratio > kNotchRatio;
    if (layout.isNotchScreen && safeArea.height >= screen.y) safeArea.height -= kAssumedNotchPixels;
    layout.bottomOffset = safeArea.yMin() / screen.y * rectHeight;
    layout.topOffset = safeArea.yMax() / screen.y * rectHeight - rectHeight;
    layout.notchHeight = std::fabs(layout.topOffset / 100.0f) * (1.7f / ratio);
    return layout;
}

void SafeAreaCanvas::Awake() {
    if (!rectTransform) rectTransform = gameObject().GetComponent<engine::RectTransform>();
    InitSafeArea();
}

void SafeAreaCanvas::InitSafeArea() { UpdateSafeArea(); }

void SafeAreaCanvas::UpdateSafeArea() {
    const engine::Vector2 screen = useResolutionOverride
                                       ? resolutionOverride
                                       : engine::Vector2{static_cast<float>(engine::Screen::width()),
                                                         static_cast<float>(engine::Screen::height())};
    const engine::Rect safe = useSafeAreaOverride ? safeAreaOverride : engine::Screen::safeArea();
    float rectHeight = 0;
    // Without a rectTransform the height stays 0, so the offsets and the shared notchHeight come
    // out as 0 too.
    if (rectTransform) {
        rectTransform->Stretch();
        rectHeight = rectTransform->parentRect().height;
    }
    layout_ = Compute(safe, screen, rectHeight);
    isNotchScreen = layout_.isNotchScreen;
    notchHeight = layout_.notchHeight;
    if (rectTransform) rectTransform->Stretch(0, layout_.bottomOffset, 0, -layout_.topOffset);
}

}  // namespace hexpop

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"

namespace engine {
class RectTransform;
}

namespace hexpop {

// Keeps a screen's interface clear of notches and rounded corners: the element stretches
// over the canvas and is inset at the bottom and top by what the safe area leaves out.
// Very tall screens that report no inset at all are assumed to have a notch anyway.
class SafeAreaCanvas : public engine::Component {
public:
    static constexpr float kNotchRatio = 2.05f;
    static constexpr float kAssumedNotchPixels = 70;

    bool useSafeAreaOverride = false;  // developer option: pretend the device reports this area
    engine::Rect safeAreaOverride{};
    bool useResolutionOverride = false;
    engine::Vector2 resolutionOverride{};
    static inline float notchHeight = 0;  // read by the board on notch screens
    bool isNotchScreen = false;
    engine::RectTransform* rectTransform = nullptr;

    // The insets for one screen: offsets in the element's units (bottom up, top down as a
    // negative number) and what the board lowers its top line by.
    struct Layout {
        float bottomOffset = 0;
        float topOffset = 0;
        float notchHeight = 0;
        bool isNotchScreen = false;
    };
    static Layout Compute(engine::Rect safeArea, engine::Vector2 screen, float rectHeight);

    void Awake() override;
    void InitSafeArea();
    void UpdateSafeArea();

    float bottomOffset() const { return layout_.bottomOffset; }
    float topOffset() const { return layout_.topOffset; }

private:
    Layout layout_;
};

}  // namespace hexpop

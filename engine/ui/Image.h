#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };

// A sprite over the element's rectangle: stretched (Simple), nine-sliced (Sliced), or only
// the part a fill amount shows (Filled: horizontal, vertical or radial). Without a sprite it
// is a plain rectangle in its colour.
class Image : public Cloneable<Image, Graphic> {
public:
    Image() = default;
    explicit Image(SpritePtr sprite) : sprite_(std::move(sprite)) {}

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // Sizes the element to the sprite's pixels (one canvas unit per pixel at 100 pixels per unit).
    void SetNativeSize();
    // The rectangle actually drawn (smaller than the element's with preserveAspect).
    Rect drawRect() const;

    void Populate(DrawList& list, float groupAlpha) const override;

private:
    SpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine

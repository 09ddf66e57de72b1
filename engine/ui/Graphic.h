#pragma once
#include "engine/core/AlphaTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"

namespace engine {

class RectTransform;
class Canvas;

// Something an interface element shows: a colour with alpha, drawn over its rectangle by
// its canvas. raycastTarget decides whether a press on it is taken from the game.
class Graphic : public Component, public AlphaTarget {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float GetAlpha() const override { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // A button's pressed or disabled look multiplies the colour without changing it.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

    RectTransform* rectTransform() const;
    // The element's rectangle in local space (empty without a RectTransform).
    Rect localRect() const;

    // Adds the triangles in the canvas's world space; groupAlpha comes from canvas groups.
    virtual void Populate(DrawList& list, float groupAlpha) const = 0;
    // Whether a point in local space hits the graphic (its rectangle unless it has holes).
    virtual bool HitsLocal(Vector2 local) const { return localRect().Contains(local); }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    // Colour times state tint times group alpha.
    Color DrawColor(float groupAlpha) const;

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine

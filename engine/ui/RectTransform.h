#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"

namespace engine {

// The layout of an interface element inside its parent's rectangle (the parent element's,
// or the canvas's). Anchors are fractions of the parent rectangle; the element's size is the
// anchors' span plus sizeDelta; its pivot sits at the anchors' reference point plus
// anchoredPosition. The object's transform holds the result, so moving the transform (a
// tween, say) moves the element, and anchoredPosition reads it back. When the parent's
// rectangle changes (another screen shape), the element keeps its anchoredPosition.
class RectTransform : public Cloneable<RectTransform> {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    void SetAnchoredPosition(Vector2 v);
    // Anchors and pivot at one point (0..1 of the parent), with a fixed size.
    void Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size, Vector2 pivot = {0.5f, 0.5f});
    // Anchors at the parent's corners: the element stretches with it, inset by the margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The element's rectangle in its own local space (the pivot is the origin).
    Rect rect() const;
    // The parent's rectangle in the parent's local space.
    Rect parentRect() const;
    // The four corners in world space (bottom-left, bottom-right, top-right, top-left).
    void GetWorldCorners(Vector2 out[4]) const;
    // Whether a world point falls inside the (possibly rotated) rectangle.
    bool ContainsWorldPoint(Vector2 world) const;

    // Keeps the element at its anchoredPosition after the parent's rectangle changed; the
    // canvas calls it down the tree every frame.
    void Refresh();

private:
    Vector2 AnchorReference(const Rect& parent) const;
    // First use: place the object by its anchors.
    void EnsurePlaced();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    bool placed_ = false;
    Rect placedIn_{};                    // the parent rectangle the position was last derived in
    const void* placedUnder_ = nullptr;  // and that parent
};

}  // namespace engine

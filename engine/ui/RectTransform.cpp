/*
 * Turns anchors, pivot and sizeDelta into a local position and a rectangle. The size is computed
 * afresh on request by walking up the parents, while the position lives in the transform and is
 * read relative to the parent rectangle remembered in placedIn_. Setters that move the element end
 * in SetAnchoredPosition, which calls Refresh first so that the remembered rectangle is current
 * before the new position is written.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

// An element above is asked before a canvas, and its rect() asks its own parent in turn.
Rect RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    if (!parent) return {};
    if (auto* rt = parent->gameObject().GetComponent<RectTransform>()) return rt->rect();
    if (auto* canvas = parent->gameObject().GetComponent<Canvas>()) return canvas->rect();
    return {};
}

Rect RectTransform::rect() const {
    Rect p = parentRect();
    // With equal anchors the span is zero and sizeDelta is the size; with anchors 0 and 1 in a
    // parent 200 wide, a sizeDelta of -40 gives 160.
    Vector2 size{(anchorMax_.x - anchorMin_.x) * p.width + sizeDelta_.x,
                 (anchorMax_.y - anchorMin_.y) * p.height + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
    Vector2 lo{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
    Vector2 hi{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
    return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

void RectTransform::EnsurePlaced() {
    if (placed_) return;
    placed_ = true;
    placedIn_ = parentRect();
    placedUnder_ = transform().parent();
    Vector3 p = transform().localPosition();
    Vector2 ref = AnchorReference(placedIn_);
    transform().SetLocalPosition({ref.x, ref.y, p.z});
}

Vector2 RectTransform::anchoredPosition() const {
    // Measured against the rectangle the position was last placed in, so a parent that
    // changed size since then does not show up as a move.
    if (!placed_) return {};
    return transform().localPosition().xy() - AnchorReference(placedIn_);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Refresh();
    Vector2 ref = AnchorReference(placedIn_);
    Vector3 p = transform().localPosition();
    transform().SetLocalPosition({ref.x + v.x, ref.y + v.y, p.z});
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Read before the anchors change, because anchoredPosition measures from the current ones.
    Vector2 kept = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(kept);
}

void RectTransform::SetPivot(Vector2 v) {
    Vector2 kept = anchoredPosition();
    pivot_ = v;
    SetAnchoredPosition(kept);
}

void RectTransform::Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size, Vector2 pivot) {
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    sizeDelta_ = size;
    SetAnchoredPosition(anchoredPosition);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // The pivot sits between the insets.
    Vector2 offset{left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y};
    // Insets of 10 left and 30 right with a pivot of 0.5 give an x offset of -10: in a parent from
    // -100 to 100 the element spans -90 to 70.
    SetAnchoredPosition(offset);
}

void RectTransform::Refresh() {
    if (!placed_) {
        EnsurePlaced();
        return;
    }
    Rect now = parentRect();
    const void* parent = transform().parent();
    if (parent != placedUnder_) {
        // Re-parented: the transform already holds the position wanted under the new parent.
        placedUnder_ = parent;
        placedIn_ = now;
        return;
    }
    if (now == placedIn_) return;
    // Adding a shift, instead of recomputing the position, keeps a move made directly on the
    // transform. With both anchors at the right edge, a parent growing from -100..100 to -150..150
    // shifts the element by 50.
    Vector2 shift = AnchorReference(now) - AnchorReference(placedIn_);
    Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
    placedIn_ = now;
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    Rect r = rect();
    const Vector2 local[4] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
    for (int i = 0; i < 4; ++i) out[i] = transform().TransformPoint({local[i].x, local[i].y, 0}).xy();
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
    return rect().Contains(local.xy());
}

}  // namespace engine

/*
 * Keeps a tree of local positions, rotations and scales and derives world values by recursing up
 * through parents. World setters convert into the parent's space and store local values, so
 * nothing is cached and a parent's change shows in its children at once. parent_ and children_
 * mirror each other, and DetachFromParent and SetParent change them together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {
namespace {
Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * math::kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// A zero scale has no inverse; 0 keeps infinities out of the result.
float SafeInverse(float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; }
}  // namespace

// Scale, then rotate, then translate: with scale 2, rotation 90 and position (10, 0), local (1, 0)
// becomes (2, 0), (0, 2), (10, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = Vector3::Scale(local, localScale_);
    Vector2 r = Rotate(p.xy(), localRotation_);
    Vector3 inParent{r.x + localPosition_.x, r.y + localPosition_.y, p.z + localPosition_.z};
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes the steps in reverse, outermost parent first.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 d = inParent - localPosition_;
    Vector2 r = Rotate(d.xy(), -localRotation_);
    return {r.x * SafeInverse(localScale_.x), r.y * SafeInverse(localScale_.y), d.z * SafeInverse(localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// Sums are not wrapped: 270 under 180 gives 450.
float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

// Multiplies per axis and ignores rotation between levels.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Counts the transform itself, which lets SetParent refuse self-parenting.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Moves on to the next child of the same name when this branch lacks the rest of the path.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index applies after removal: moving A to 1 in A, B, C gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // World values must be read before the parent link changes.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasLive = owner_->IsLive();

    DetachFromParent();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        // World scale 2 under parent scale 4 gives local 0.5.
        localScale_ = {worldScale.x * SafeInverse(ps.x), worldScale.y * SafeInverse(ps.y),
                       worldScale.z * SafeInverse(ps.z)};
    }
    // Comes last, so the owner sees the finished hierarchy.
    owner_->OnParentChanged(wasLive);
}

}  // namespace engine

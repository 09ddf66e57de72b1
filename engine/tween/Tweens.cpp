/*
 * Turns each shortcut into a concrete tween made through TweenManager::Create, which also
 * registers it. Transform shortcuts funnel into a few local helpers that bind a getter and a
 * setter to the transform, watch its game object and set the transform as target. The lambdas hold
 * plain pointers, so it is the owner watch that ties a tween to the life of what it writes.
 * Nothing is read or written here: the calls only set the tween up, and the manager runs it from a
 * later frame.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/CallbackTween.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// The watch is on the game object, not the transform, so the tween stops counting as running once
// that object is gone, and the raw Transform pointers in the lambdas are tied to the same
// lifetime.
LifeWatch OwnerOf(Transform& t) { return t.gameObject().Watch(); }

// Accepts any concrete tween type and hands it back as the base TweenPtr, after setting the key
// that TweenManager::Kill(&transform) looks for.
template <class T>
TweenPtr OnTransform(Transform& t, std::shared_ptr<T> tween) {
    tween->SetTarget(&t);
    return tween;
}

// The property is chosen by a pair of member function pointers, so one helper serves position,
// local position and scale. Both must name the same property, or the start value would be read
// from one and the result written to another.
TweenPtr Vector(Transform& t, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), Vector3 to,
                float duration) {
    Transform* tr = &t;
    return OnTransform(t, TweenManager::Create<Vector3Tween>(
                              OwnerOf(t), [tr, get] { return (tr->*get)(); }, [tr, set](Vector3 v) { (tr->*set)(v); },
                              to, duration));
}

// One axis (0 x, 1 y, 2 z) of a vector property; the other axes stay free for other tweens.
TweenPtr Axis(Transform& t, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), int axis, float to,
              float duration) {
    Transform* tr = &t;
    // Returns a reference into the vector it is given, so the same lambda serves to read the
    // component and to overwrite it.
    auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
    return OnTransform(t, TweenManager::Create<FloatTween>(
                              OwnerOf(t),
                              [tr, get, component] {
                                  // The copy needs a name because component takes a non-const
                                  // reference, which cannot bind to the temporary that the getter
                                  // returns.
                                  Vector3 v = (tr->*get)();
                                  return component(v);
                              },
                              [tr, get, set, component](float value) {
                                  // Reads the whole vector afresh on each write and replaces one
                                  // component. If x is being tweened and something else moves y
                                  // from 2 to 3 between two frames, the next write of x keeps y at
                                  // 3; a vector stored at the start would put it back to 2.
                                  Vector3 v = (tr->*get)();
                                  component(v) = value;
                                  (tr->*set)(v);
                              },
                              to, duration));
}

// One flag picks both the getter and the setter, so the angle is read and written in the same
// space. Angles are single floats in degrees.
TweenPtr Angle(Transform& t, bool world, float degrees, float duration, RotateMode mode) {
    Transform* tr = &t;
    auto get = [tr, world] { return world ? tr->rotation() : tr->localRotation(); };
    auto set = [tr, world](float d) { world ? tr->SetRotation(d) : tr->SetLocalRotation(d); };
    return OnTransform(t, TweenManager::Create<AngleTween>(OwnerOf(t), get, set, degrees, duration, mode));
}

// Sets the target itself instead of going through OnTransform, which would narrow the result to
// TweenPtr and hide the PathTween interface from the caller.
std::shared_ptr<PathTween> MakePath(Transform& t, bool world, std::vector<Vector3> points, float duration,
                                    PathType type, PathMode mode, int resolution) {
    Transform* tr = &t;
    auto get = [tr, world] { return world ? tr->position() : tr->localPosition(); };
    auto set = [tr, world](Vector3 p) { world ? tr->SetPosition(p) : tr->SetLocalPosition(p); };
    auto tween = TweenManager::Create<PathTween>(OwnerOf(t), get, set, std::move(points), duration, type, mode,
                                                 resolution);
    tween->SetTarget(&t);
    return tween;
}

// The getter and setter decide which property shakes; this helper adds only the owner and the
// target.
TweenPtr Shake(Transform& t, ShakeTween::Getter get, ShakeTween::Setter set, float duration, Vector3 strength,
               int vibrato, float randomness, bool fadeOut, ShakeTween::Axes axes) {
    return OnTransform(t, TweenManager::Create<ShakeTween>(OwnerOf(t), std::move(get), std::move(set), duration,
                                                           strength, vibrato, randomness, fadeOut, axes));
}

}  // namespace

TweenPtr Tweens::Move(Transform& t, Vector3 to, float duration) {
    return Vector(t, &Transform::position, &Transform::SetPosition, to, duration);
}
// MoveX, MoveY and MoveZ can run together on one transform, since each changes just its own
// component.
TweenPtr Tweens::MoveX(Transform& t, float x, float duration) {
    return Axis(t, &Transform::position, &Transform::SetPosition, 0, x, duration);
}
TweenPtr Tweens::MoveY(Transform& t, float y, float duration) {
    return Axis(t, &Transform::position, &Transform::SetPosition, 1, y, duration);
}
TweenPtr Tweens::MoveZ(Transform& t, float z, float duration) {
    return Axis(t, &Transform::position, &Transform::SetPosition, 2, z, duration);
}
// The local moves differ from the world ones only in the accessor pair they pass, so `to` is
// compared with and written to the local position.
TweenPtr Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
    return Vector(t, &Transform::localPosition, &Transform::SetLocalPosition, to, duration);
}
TweenPtr Tweens::LocalMoveX(Transform& t, float x, float duration) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 0, x, duration);
}
TweenPtr Tweens::LocalMoveY(Transform& t, float y, float duration) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 1, y, duration);
}
TweenPtr Tweens::LocalMoveZ(Transform& t, float z, float duration) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 2, z, duration);
}

// Works on the world position; under a moving parent, each write still places the object in world
// space.
TweenPtr Tweens::Jump(Transform& t, Vector3 to, float power, int jumps, float duration) {
    Transform* tr = &t;
    return OnTransform(t, TweenManager::Create<JumpTween>(
                              OwnerOf(t), [tr] { return tr->position(); }, [tr](Vector3 p) { tr->SetPosition(p); },
                              to, power, jumps, duration));
}

// Sets z as well: a scale to 1.2 becomes a tween to (1.2, 1.2, 1.2).
TweenPtr Tweens::Scale(Transform& t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }
TweenPtr Tweens::Scale(Transform& t, Vector3 to, float duration) {
    return Vector(t, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}
TweenPtr Tweens::ScaleX(Transform& t, float x, float duration) {
    return Axis(t, &Transform::localScale, &Transform::SetLocalScale, 0, x, duration);
}
TweenPtr Tweens::ScaleY(Transform& t, float y, float duration) {
    return Axis(t, &Transform::localScale, &Transform::SetLocalScale, 1, y, duration);
}

TweenPtr Tweens::Rotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return Angle(t, true, degrees, duration, mode);
}
TweenPtr Tweens::LocalRotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return Angle(t, false, degrees, duration, mode);
}
// SetRelative makes the angle an offset from the rotation found when the tween starts, not when
// this is called: a call with 90 that starts at 30 degrees heads for 120.
TweenPtr Tweens::RotateBy(Transform& t, float degrees, float duration) {
    return Angle(t, false, degrees, duration, RotateMode::Beyond360)->SetRelative();
}

// Setters inherited from Tween return TweenPtr, so keep this pointer, or call PathTween's own
// methods first, before chaining something like SetEase.
std::shared_ptr<PathTween> Tweens::Path(Transform& t, std::vector<Vector3> points, float duration, PathType type,
                                        PathMode mode, int resolution) {
    return MakePath(t, true, std::move(points), duration, type, mode, resolution);
}
std::shared_ptr<PathTween> Tweens::LocalPath(Transform& t, std::vector<Vector3> points, float duration,
                                             PathType type, PathMode mode, int resolution) {
    return MakePath(t, false, std::move(points), duration, type, mode, resolution);
}

TweenPtr Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                               bool fadeOut) {
    return ShakePosition(t, duration, Vector2{strength, strength}, vibrato, randomness, fadeOut);
}
TweenPtr Tweens::ShakePosition(Transform& t, float duration, Vector2 strength, int vibrato, float randomness,
                               bool fadeOut) {
    Transform* tr = &t;
    return Shake(
        t, [tr] { return tr->localPosition(); }, [tr](Vector3 p) { tr->SetLocalPosition(p); }, duration,
        Vector3{strength}, vibrato, randomness, fadeOut, ShakeTween::Axes::Planar);
}
TweenPtr Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                               bool fadeOut) {
    Transform* tr = &t;
    // ShakeTween works on vectors, so the angle travels in z: the getter puts it there, the
    // strength has only a z part, and the setter reads z back.
    return Shake(
        t, [tr] { return Vector3{0, 0, tr->localRotation()}; }, [tr](Vector3 r) { tr->SetLocalRotation(r.z); },
        duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut, ShakeTween::Axes::Angle);
}
TweenPtr Tweens::ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    Transform* tr = &t;
    // The strength has no z part, in keeping with a shake of x and y alone.
    return Shake(
        t, [tr] { return tr->localScale(); }, [tr](Vector3 s) { tr->SetLocalScale(s); }, duration,
        Vector3{strength, strength, 0}, vibrato, randomness, fadeOut, ShakeTween::Axes::Planar);
}

// The cast looks at the object's real type, so a component seen here only as an AlphaTarget still
// yields its Lifetime, which becomes the owner.
TweenPtr Tweens::Fade(AlphaTarget& target, float to, float duration) {
    if (const auto* owner = dynamic_cast<const Lifetime*>(&target)) return Fade(target, to, duration, *owner);
    Log::Error("Tween: a fade of something that is not a component needs an owner; nothing fades");
    // Returns a real tween instead of null, so a caller that chains setters still has an object to
    // call them on.
    return TweenManager::Create<CallbackTween>(LifeWatch{}, 0.0f);
}

// The target is held by plain pointer and only the owner is watched, so the target has to live as
// long as the owner, or the tween be killed before the target goes.
TweenPtr Tweens::Fade(AlphaTarget& target, float to, float duration, const Lifetime& owner) {
    AlphaTarget* faded = &target;
    auto tween = TweenManager::Create<FloatTween>(
        owner.Watch(), [faded] { return faded->GetAlpha(); }, [faded](float a) { faded->SetAlpha(a); }, to, duration);
    tween->SetTarget(&target);
    return tween;
}

// No target is set on tweens made by To or Value, so TweenManager::Kill cannot find them unless
// the caller adds SetTarget.
TweenPtr Tweens::To(const Lifetime& owner, std::function<float()> getter, std::function<void(float)> setter,
                    float to, float duration) {
    return TweenManager::Create<FloatTween>(owner.Watch(), std::move(getter), std::move(setter), to, duration);
}
TweenPtr Tweens::To(const Lifetime& owner, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 to, float duration) {
    return TweenManager::Create<Vector3Tween>(owner.Watch(), std::move(getter), std::move(setter), to, duration);
}
// Uses the constructor without a getter, so `from` is the start whatever the current value is. The
// setter is not called here, so the value stays as it was until the tween first runs.
TweenPtr Tweens::Value(const Lifetime& owner, float from, float to, float duration,
                       std::function<void(float)> setter) {
    return TweenManager::Create<FloatTween>(owner.Watch(), from, to, std::move(setter), duration);
}
TweenPtr Tweens::Value(const Lifetime& owner, Vector3 from, Vector3 to, float duration,
                       std::function<void(Vector3)> setter) {
    return TweenManager::Create<Vector3Tween>(owner.Watch(), from, to, std::move(setter), duration);
}

// Needs the engine:: prefix because inside this class the plain name Sequence means this function.
SequencePtr Tweens::Sequence(const Lifetime& owner) { return TweenManager::Create<engine::Sequence>(owner.Watch()); }

TweenPtr Tweens::DelayedCall(const Lifetime& owner, float seconds, std::function<void()> callback,
                             bool ignoreTimeScale) {
    auto call = TweenManager::Create<CallbackTween>(owner.Watch(), seconds);
    // The callback takes the tween's one completion slot, so calling OnComplete on the returned
    // tween would replace it.
    call->OnComplete(std::move(callback));
    // Passed on explicitly because tweens follow scaled time by default, while this call defaults
    // to real time.
    call->SetUpdate(ignoreTimeScale);
    return call;
}

}  // namespace engine

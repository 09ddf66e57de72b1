#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AlphaTarget.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/tween/AngleTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// The ways to make a tween. Every one has an owner and dies silently with it:
// transform tweens are owned by the transform's object and target the transform
// (TweenManager::Kill(&transform) stops them); fades are owned by the faded
// component; value tweens, sequences and delayed calls name their owner.
// All durations are seconds of scaled time unless SetUpdate(true) says otherwise.
class Tweens {
public:
    // ---- transforms -------------------------------------------------------
    static TweenPtr Move(Transform& t, Vector3 to, float duration);
    static TweenPtr MoveX(Transform& t, float x, float duration);
    static TweenPtr MoveY(Transform& t, float y, float duration);
    static TweenPtr MoveZ(Transform& t, float z, float duration);
    static TweenPtr LocalMove(Transform& t, Vector3 to, float duration);
    static TweenPtr LocalMoveX(Transform& t, float x, float duration);
    static TweenPtr LocalMoveY(Transform& t, float y, float duration);
    static TweenPtr LocalMoveZ(Transform& t, float z, float duration);
    // World position to `to`, hopping `jumps` times `power` units high on the way.
    static TweenPtr Jump(Transform& t, Vector3 to, float power, int jumps, float duration);

    // Local scale: uniform (all three axes), per vector, or one axis.
    static TweenPtr Scale(Transform& t, float to, float duration);
    static TweenPtr Scale(Transform& t, Vector3 to, float duration);
    static TweenPtr ScaleX(Transform& t, float x, float duration);
    static TweenPtr ScaleY(Transform& t, float y, float duration);

    // Rotation about z to an angle in degrees (world or local), by default the
    // shortest way round; RotateBy turns the local rotation by that many degrees.
    static TweenPtr Rotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
    static TweenPtr LocalRotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
    static TweenPtr RotateBy(Transform& t, float degrees, float duration);

    // Along a path from the current world (Path) or local (LocalPath) position
    // through `points`; see PathTween for waypoints and speed.
    static std::shared_ptr<PathTween> Path(Transform& t, std::vector<Vector3> points, float duration,
                                           PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D,
                                           int resolution = 10);
    static std::shared_ptr<PathTween> LocalPath(Transform& t, std::vector<Vector3> points, float duration,
                                                PathType type = PathType::CatmullRom,
                                                PathMode mode = PathMode::Full3D, int resolution = 10);

    // Shakes of the local position (x, y), the local rotation (degrees) or the
    // local scale (x, y); see ShakeTween. They end where they began.
    static TweenPtr ShakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    static TweenPtr ShakePosition(Transform& t, float duration, Vector2 strength, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    static TweenPtr ShakeRotation(Transform& t, float duration, float strength, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    static TweenPtr ShakeScale(Transform& t, float duration, float strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // ---- fades ------------------------------------------------------------
    // Owned by the target, which must then be a component (or another Lifetime);
    // otherwise name the owner.
    static TweenPtr Fade(AlphaTarget& target, float to, float duration);
    static TweenPtr Fade(AlphaTarget& target, float to, float duration, const Lifetime& owner);

    // ---- values -----------------------------------------------------------
    // From what the getter returns when the tween starts to `to`.
    static TweenPtr To(const Lifetime& owner, std::function<float()> getter, std::function<void(float)> setter,
                       float to, float duration);
    static TweenPtr To(const Lifetime& owner, std::function<Vector3()> getter,
                       std::function<void(Vector3)> setter, Vector3 to, float duration);
    // From `from` to `to`, handing each value to the setter.
    static TweenPtr Value(const Lifetime& owner, float from, float to, float duration,
                          std::function<void(float)> setter);
    static TweenPtr Value(const Lifetime& owner, Vector3 from, Vector3 to, float duration,
                          std::function<void(Vector3)> setter);

    // ---- time -------------------------------------------------------------
    static SequencePtr Sequence(const Lifetime& owner);
    // Runs `callback` after `seconds`; by default in real time, so a paused or
    // slowed game does not hold it back.
    static TweenPtr DelayedCall(const Lifetime& owner, float seconds, std::function<void()> callback,
                                bool ignoreTimeScale = true);
};

}  // namespace engine

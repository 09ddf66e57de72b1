#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Lifetime.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// How a tween with several loops plays them: from the start each time, there and
// back (loop 2 returns to the start), or each loop carrying on from where the last ended.
enum class LoopType { Restart, Yoyo, Incremental };

// The key under which a tween is found by TweenManager::Kill(target): the address
// of the whole object, so a sprite killed through any of its base classes matches.
template <class T>
const void* TweenTargetKey(const T* target) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(target);
    } else {
        return static_cast<const void*>(target);
    }
}

// One timed change of a value. Made by the Tweens shortcuts (or a Sequence), run by
// the TweenManager once per frame, and gone when it completes, is killed, or its owner dies.
//
// Timing: a tween made during frame f is first advanced in frame f + 1; it waits
// its delay, reads its start value, then completes in the frame where the elapsed
// time reaches delay + duration x loops. Setters return the tween for chaining:
//   Tweens::Scale(t, 1.2f, 0.125f)->SetLoops(2, LoopType::Yoyo)->SetEase(Ease::OutQuart);
// Settings are read when the tween starts; change them before that.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    using WaypointCallback = std::function<void(int)>;

    Tween(const LifeWatch& owner, float duration);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // Overshoot for the Back curves, period for OutElastic (see Ease.h).
    TweenPtr SetEase(Ease ease);
    TweenPtr SetEase(Ease ease, float param);
    TweenPtr SetDelay(float seconds);
    // loops: how many times it plays (-1: forever). SetLoops(2, Yoyo) goes there and back.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    // true: advances by real (unscaled) time, so it runs on while the game is paused.
    TweenPtr SetUpdate(bool ignoreTimeScale);
    // The duration given at creation is read as units per second instead of seconds.
    TweenPtr SetSpeedBased(bool speedBased = true);
    // What TweenManager::Kill(target) finds this tween by.
    template <class T>
    TweenPtr SetTarget(const T* target) {
        return SetTargetKey(TweenTargetKey(target));
    }
    TweenPtr SetTargetKey(const void* targetKey);

    TweenPtr OnStart(Callback callback);        // after the delay, when start values are read
    TweenPtr OnUpdate(Callback callback);       // every frame the value changes
    TweenPtr OnStepComplete(Callback callback); // at the end of every loop
    TweenPtr OnComplete(Callback callback);     // at the end of the last loop
    // Paths only: waypoint 0 (the start) when the path begins, then i when the
    // i-th given point is reached.
    TweenPtr OnWaypointChange(WaypointCallback callback);

    // Stops the tween where it is, with no callback; with complete, it first jumps to
    // its end value and runs its completion callbacks.
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current loop when looping forever) and completes.
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const;   // not yet completed, killed, or orphaned by its owner
    bool IsPlaying() const;  // active and not paused
    bool IsComplete() const { return completed_; }
    // Seconds of one loop (the computed one for a speed-based tween once started).
    float Duration() const { return static_cast<float>(duration_); }
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }
    // Seconds since the tween was first advanced, delay included.
    float Elapsed() const { return static_cast<float>(elapsed_); }
    int CompletedLoops() const { return loop_; }
    const void* target() const { return target_; }

protected:
    // Reads the start values (after the delay).
    virtual void Startup() {}
    // Writes the value for eased progress (0..1; Back and Elastic curves go beyond)
    // of loop number `loop` (counted from 0; Incremental loops offset by it).
    virtual void Apply(float progress, int loop) = 0;
    // Distance covered by one loop, for speed-based tweens (valid after Startup).
    virtual float Span() const { return 0; }
    // A Restart or Incremental loop begins again (or an enclosing sequence restarts).
    virtual void OnLoopRestart() {}
    virtual void OnKilled() {}

    bool relative() const { return relative_; }
    LoopType loopType() const { return loopType_; }
    bool running() const { return !killed_ && !owner_.expired(); }
    // Runs the waypoint callback; false when that ended the tween.
    bool FireWaypoint(int index);
    void SetDefaultEase(Ease ease) { ease_ = ease; easeParam_ = DefaultEaseParam(ease); }

private:
    friend class TweenManager;
    friend class Sequence;

    // Moves to `time` seconds after the tween was first advanced (delay included).
    void Render(double time);
    void Advance(double delta);
    // Back to before the first loop, keeping the start values (nested loops).
    void Rewind();
    void MarkKilled();
    bool Fire(const Callback& callback);
    float EasedAt(int loop, double fraction) const;
    // Delay plus every loop; only for finite loops.
    double TotalDuration() const { return delay_ + duration_ * (loops_ < 1 ? 1 : loops_); }
    TweenPtr Self() { return shared_from_this(); }
    template <class F>
    TweenPtr Store(F& slot, F callback) {
        slot = std::move(callback);
        return Self();
    }

    LifeWatch owner_;
    const void* target_ = nullptr;
    double duration_;
    double delay_ = 0;
    double elapsed_ = 0;
    int loops_ = 1;
    int loop_ = 0;
    int birthFrame_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    float easeParam_ = DefaultEaseParam(kDefaultEase);
    bool relative_ = false;
    bool ignoreTimeScale_ = false;
    bool speedBased_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool completing_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool nested_ = false;

    Callback onStart_;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;
    WaypointCallback onWaypoint_;
};

}  // namespace engine

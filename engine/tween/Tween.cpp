/*
 * Runs the life of a tween: delay, start, loops, completion and death. Advance, Complete and a
 * parent sequence all go through Render, which takes an absolute time, works out the loop and the
 * fraction within it, and hands eased progress to the virtual Apply. Callbacks can kill the tween
 * or end its owner, so Render checks after each one and stops at once. killed_ is final, while
 * completed_ can be undone by rewinding or rendering an earlier time.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Sums of 1/60 s land a hair short of round figures; this keeps a 0.1 s tween at
// six frames, as a 0.1 s routine wait.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Tween::Tween(const LifeWatch& owner, float duration) : owner_(owner), duration_(std::max(0.0f, duration)) {}

TweenPtr Tween::SetEase(Ease ease) { return SetEase(ease, DefaultEaseParam(ease)); }

TweenPtr Tween::SetEase(Ease ease, float param) {
    ease_ = ease;
    easeParam_ = param;
    return Self();
}

TweenPtr Tween::SetDelay(float seconds) {
    if (!started_) delay_ = std::max(0.0f, seconds);
    return Self();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    if (!started_) {
        // Any negative count means endless and is stored as -1; 0 becomes 1.
        loops_ = loops < 0 ? -1 : std::max(1, loops);
        loopType_ = type;
    }
    return Self();
}

TweenPtr Tween::SetRelative(bool relative) {
    if (!started_) relative_ = relative;
    return Self();
}

TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return Self();
}

TweenPtr Tween::SetSpeedBased(bool speedBased) {
    // Once nested, the sequence has already fixed this tween's end from a duration in seconds, so
    // the meaning of duration_ must not change.
    if (!started_ && !nested_) speedBased_ = speedBased;
    return Self();
}

TweenPtr Tween::SetTargetKey(const void* targetKey) {
    target_ = targetKey;
    return Self();
}

TweenPtr Tween::OnStart(Callback callback) { return Store(onStart_, std::move(callback)); }
TweenPtr Tween::OnUpdate(Callback callback) { return Store(onUpdate_, std::move(callback)); }
TweenPtr Tween::OnStepComplete(Callback callback) { return Store(onStepComplete_, std::move(callback)); }
TweenPtr Tween::OnComplete(Callback callback) { return Store(onComplete_, std::move(callback)); }
TweenPtr Tween::OnWaypointChange(WaypointCallback callback) { return Store(onWaypoint_, std::move(callback)); }

bool Tween::IsActive() const { return running() && !completed_; }
bool Tween::IsPlaying() const { return IsActive() && !paused_; }
void Tween::Pause() { paused_ = true; }
void Tween::Play() { paused_ = false; }

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    MarkKilled();
}

// The completing_ flag makes Render skip the delay and go to the end of the last loop, or of the
// current one when looping forever. It also stops a callback that calls Complete again from
// recursing.
void Tween::Complete() {
    if (killed_ || completing_ || completed_) return;
    if (owner_.expired()) {
        MarkKilled();
        return;
    }
    completing_ = true;
    Render(elapsed_);
    completing_ = false;
    MarkKilled();
}

void Tween::MarkKilled() {
    if (killed_) return;
    // Set before OnKilled, so a nested call returns at once.
    killed_ = true;
    OnKilled();
}

// Returns whether the tween is still alive; on false the caller must stop, since the callback may
// have killed it or ended the owner.
bool Tween::Fire(const Callback& callback) {
    if (callback) callback();
    if (!killed_ && owner_.expired()) MarkKilled();
    return !killed_;
}

bool Tween::FireWaypoint(int index) {
    if (onWaypoint_) onWaypoint_(index);
    if (!killed_ && owner_.expired()) MarkKilled();
    return !killed_;
}

float Tween::EasedAt(int loop, double fraction) const {
    float t = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    // An odd yoyo loop therefore ends at eased 0, so a tween with two yoyo loops finishes on its
    // start value.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;  // the way back mirrors the way out
    return Evaluate(ease_, t, easeParam_);
}

void Tween::Advance(double delta) {
    if (killed_ || paused_) return;
    Render(elapsed_ + delta);
}

void Tween::Rewind() {
    elapsed_ = 0;
    loop_ = 0;
    completed_ = false;
    OnLoopRestart();
}

void Tween::Render(double time) {
    if (killed_) return;
    if (owner_.expired()) {  // the owner died: nothing it owned may be touched
        MarkKilled();
        return;
    }
    elapsed_ = time;
    if (!started_) {
        if (!completing_ && time + kTimeEpsilon < delay_) return;
        started_ = true;
        Startup();
        // Startup has to come first because Span may depend on it. duration_ holds units per
        // second until here: a span of 10 at speed 5 becomes 2 s.
        if (speedBased_) {
            const double speed = duration_;
            duration_ = speed > 0 ? Span() / speed : 0;
        }
        if (!Fire(onStart_)) return;
    }

    const double local = std::max(0.0, time - delay_);
    const double d = duration_;
    bool done = completing_ || d <= 0 || (loops_ > 0 && local + kTimeEpsilon >= d * loops_);
    int loop;
    double fraction;
    if (done) {
        loop = loops_ > 0 ? loops_ - 1 : std::max(loop_, d > 0 ? static_cast<int>(local / d) : 0);
        fraction = 1;
    } else {
        // With d = 2, a local time of 5 gives loop 2 and fraction 0.5. Just short of a boundary
        // the epsilon already picks the next loop, which would make the fraction negative without
        // the max.
        loop = static_cast<int>(std::floor((local + kTimeEpsilon) / d));
        fraction = std::max(0.0, local - loop * d) / d;
    }

    // Loops that ended since the last frame: each ends on its end value first.
    // Complete() skips them and goes straight to the end.
    if (completing_) loop_ = loop;
    // A frame that jumps from loop 0 to loop 2 applies the ends of loops 0 and 1 and fires a step
    // for each, so no loop is lost.
    while (loop_ < loop) {
        Apply(EasedAt(loop_, 1), loop_);
        if (!running() || !Fire(onStepComplete_)) return;
        ++loop_;
        if (loopType_ != LoopType::Yoyo) OnLoopRestart();
    }
    loop_ = loop;  // may go back when a yoyo sequence plays this one backwards

    Apply(EasedAt(loop, fraction), loop);
    if (!running() || !Fire(onUpdate_)) return;
    if (!done) {
        // A parent sequence has moved this tween back before its end, so it may complete again.
        completed_ = false;
        return;
    }
    // A sequence can render a finished child again; the completion callbacks must not repeat.
    if (completed_) return;
    completed_ = true;
    if (!Fire(onStepComplete_) || !Fire(onComplete_)) return;
    // A nested tween stays alive so its sequence can rewind it or play it backwards.
    if (!nested_) MarkKilled();
}

}  // namespace engine

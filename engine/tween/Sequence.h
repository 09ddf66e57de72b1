#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// Tweens and callbacks laid out on one time line and played as one tween.
// Build it before it starts (it is first advanced the frame after it was made);
// a tween placed in it is driven by the sequence alone. A placed tween reads its
// start value when the time line reaches it, so a tween appended after another on
// the same value carries on from where that one ended.
//
// Its own ease maps time onto the time line (default Linear). Loops replay the
// time line; Yoyo plays it backwards (callbacks fire on the way out only).
// Tweens that loop forever, or are speed-based, cannot be placed.
class Sequence : public Tween {
public:
    explicit Sequence(const LifeWatch& owner);

    // After everything so far.
    SequencePtr Append(const TweenPtr& tween);
    // At the same time as the last tween placed.
    SequencePtr Join(const TweenPtr& tween);
    // At `time` seconds from the start of the time line.
    SequencePtr Insert(float time, const TweenPtr& tween);
    SequencePtr AppendInterval(float seconds);
    // Shifts everything placed so far later.
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(Callback callback);
    SequencePtr InsertCallback(float time, Callback callback);

protected:
    void Apply(float progress, int loop) override;
    void OnLoopRestart() override;
    void OnKilled() override;

private:
    struct Entry {
        TweenPtr tween;
        double start;
        double end;
    };
    bool Place(const TweenPtr& tween, double start);
    SequencePtr SelfSequence();

    std::vector<Entry> entries_;  // ordered by start time, then by placement
    double lastStart_ = 0;
    double length_ = 0;           // of the time line
    double previousTime_ = 0;
};

}  // namespace engine

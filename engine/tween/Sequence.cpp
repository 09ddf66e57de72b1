/*
 * Plays placed tweens from one clock. Place keeps the entries sorted by start time and grows
 * length_, which duration_ mirrors so that the base class times the whole. While playing, Apply
 * turns eased progress into a time on the line and renders each child at its own local time,
 * forwards or backwards depending on previousTime_. Restarting a loop rewinds the children, and
 * killing the sequence kills them too.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/CallbackTween.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-6;
}

Sequence::Sequence(const LifeWatch& owner) : Tween(owner, 0) { SetDefaultEase(Ease::Linear); }

SequencePtr Sequence::SelfSequence() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

// Returns false and leaves the sequence unchanged when the tween is refused. Endless and
// speed-based tweens are accepted but altered, because an entry needs a finite end in seconds at
// the time it is placed.
bool Sequence::Place(const TweenPtr& tween, double start) {
    if (started_) {
        Log::Warning("Tween: a sequence cannot change once it has started");
        return false;
    }
    if (!tween || tween.get() == this || tween->nested_ || tween->started_ || tween->killed_) {
        Log::Warning("Tween: only a new tween that is in no other sequence can be placed in a sequence");
        return false;
    }
    if (tween->loops_ < 0) {
        Log::Warning("Tween: a tween in a sequence cannot loop forever; it plays once");
        tween->loops_ = 1;
    }
    if (tween->speedBased_) {
        Log::Warning("Tween: a tween in a sequence cannot be speed-based; its duration is read as seconds");
        tween->speedBased_ = false;
    }
    tween->nested_ = true;
    start = std::max(0.0, start);
    const double end = start + tween->TotalDuration();
    // Searching for the first later start puts a tween after those with the same start, so equal
    // starts render in placement order.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                               [](double s, const Entry& e) { return s < e.start; });
    entries_.insert(at, Entry{tween, start, end});
    lastStart_ = start;
    length_ = std::max(length_, end);
    duration_ = length_;
    return true;
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    // length_ is the latest end so far, not the end of the last tween placed: after a 1 s tween
    // inserted at 5, the next append starts at 6.
    Place(tween, length_);
    return SelfSequence();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
    Place(tween, lastStart_);
    return SelfSequence();
}

SequencePtr Sequence::Insert(float time, const TweenPtr& tween) {
    Place(tween, time);
    return SelfSequence();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (started_) {
        Log::Warning("Tween: a sequence cannot change once it has started");
    } else {
        // lastStart_ stays put, so a Join after the interval still lines up with the last placed
        // tween.
        length_ += std::max(0.0f, seconds);
        duration_ = length_;
    }
    return SelfSequence();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (started_) {
        Log::Warning("Tween: a sequence cannot change once it has started");
        return SelfSequence();
    }
    const double shift = std::max(0.0f, seconds);
    for (Entry& e : entries_) {
        e.start += shift;
        e.end += shift;
    }
    lastStart_ += shift;
    length_ += shift;
    duration_ = length_;
    return SelfSequence();
}

SequencePtr Sequence::AppendCallback(Callback callback) {
    return InsertCallback(static_cast<float>(length_), std::move(callback));
}

SequencePtr Sequence::InsertCallback(float time, Callback callback) {
    // A callback is an ordinary entry of zero length, so a Join after it starts at the callback's
    // time.
    auto call = std::make_shared<CallbackTween>(owner_, 0.0f);
    call->OnComplete(std::move(callback));
    Place(call, time);
    return SelfSequence();
}

void Sequence::Apply(float progress, int) {
    const double time = std::clamp(static_cast<double>(progress), 0.0, 1.0) * length_;
    if (time + kTimeEpsilon >= previousTime_) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            // Entries are sorted by start, so nothing after this one is due yet.
            if (e.start > time + kTimeEpsilon) break;
            Tween& child = *e.tween;
            // A finished child is left alone once time is past its end; otherwise it would keep
            // writing its end value over a later tween on the same target.
            if (child.killed_ || (child.completed_ && time + kTimeEpsilon >= e.end)) continue;
            child.Render(time - e.start);
            if (!running()) return;
        }
    } else {
        // Played backwards (Yoyo): only what lies between the two times moves back.
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            Tween& child = *e.tween;
            if (child.killed_ || !child.started_) continue;
            if (e.end + kTimeEpsilon < time || e.start > previousTime_ + kTimeEpsilon) continue;
            child.Render(std::max(0.0, time - e.start));
            if (!running()) return;
        }
    }
    previousTime_ = time;
}

void Sequence::OnLoopRestart() {
    // Rewind leaves started_ set, so children replay from the start values they first read instead
    // of reading them again.
    for (Entry& e : entries_) e.tween->Rewind();
    previousTime_ = 0;
}

void Sequence::OnKilled() {
    for (Entry& e : entries_) e.tween->MarkKilled();
}

}  // namespace engine

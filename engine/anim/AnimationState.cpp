/*
 * Keeps a current entry and a queue for each track, moves their clocks and turns the result into
 * part poses. Entries are made against the skeleton data in use, placed by SetAnimation or
 * AddAnimation, and advanced by Update, which also hands over to queued ones. Completions are
 * gathered during that pass and reported after it. Apply only reads this state.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A huge step on a short loop must not flood the listeners.
constexpr int kMostCompletionsPerUpdate = 100;
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) data_ = SkeletonData::Empty();
}

// The tracks must go with the old data, because Apply uses an animation's part numbers as indexes
// into the present data's parts. Listeners stay.
void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = data ? std::move(data) : SkeletonData::Empty();
    tracks_.clear();
    reported_.clear();
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view name, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->data_ = data_;
    entry->animation_ = data_->FindAnimation(name);
    entry->name_ = std::string(name);
    entry->loop_ = loop;
    entry->track_ = track;
    if (!entry->animation_ && reported_.insert(entry->name_).second) {
        Log::Error("Animation not found: '" + entry->name_ + "' in " +
                   (data_->source().empty() ? std::string("an empty skeleton") : data_->source()));
    }
    return entry;
}

AnimationState::Track* AnimationState::TrackAt(int track) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error("Animation track out of range: " + std::to_string(track));
        return nullptr;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return &tracks_[static_cast<size_t>(track)];
}

// The entry is returned even for a track out of range, so callers never get null, but it then
// plays nowhere. An entry replaced here gets no completion.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    auto entry = MakeEntry(track, name, loop);
    if (Track* t = TrackAt(track)) {
        t->queue.clear();
        t->current = entry;
    }
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    auto entry = MakeEntry(track, name, loop);
    Track* t = TrackAt(track);
    if (!t) return entry;
    if (!t->current) {
        // A negative clock is the wait: with delay 0.5 the entry starts at -0.5 and neither
        // completes nor poses parts until it reaches 0.
        entry->trackTime_ = -std::max(delay, 0.0f);
        t->current = entry;
        return entry;
    }
    const TrackEntry& last = t->queue.empty() ? *t->current : *t->queue.back();
    // The stored delay is a time on the previous entry's clock. A 2 s loop at 5 s ends its pass at
    // 2 * (1 + 2) = 6, so delay -0.5 gives 5.5. A 1 s one-shot already at 3 s gives 3, not 1, so
    // the next entry does not start 2 s in.
    if (delay <= 0) {
        float d = last.duration();
        float played = std::max(last.trackTime_, 0.0f);
        float end = 0;
        if (d > 0) end = last.loop_ ? d * (1.0f + std::floor(played / d)) : std::max(d, played);
        delay = std::max(end + delay, 0.0f);
    }
    entry->delay_ = delay;
    t->queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[static_cast<size_t>(track)] = Track{};
}

void AnimationState::ClearTracks() { tracks_.clear(); }

int AnimationState::OnComplete(TrackEntry::Listener listener, const Lifetime* owner) {
    int id = nextListener_++;
    listeners_.push_back({id, std::move(listener), owner != nullptr, owner ? owner->Watch() : LifeWatch{}});
    return id;
}

void AnimationState::RemoveCompleteListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const GlobalListener& l) { return l.id == id; }),
                     listeners_.end());
}

// Moves one entry's clock and adds the entry to `completed` once per end passed. A 0.5 s loop at
// 1.6 s has reached 3 ends; with 1 already counted it is added twice.
void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float delta,
                             std::vector<std::shared_ptr<TrackEntry>>& completed) const {
    TrackEntry& e = *entry;
    e.trackTime_ += delta * e.timeScale_;
    if (e.trackTime_ < 0) return;  // a delayed start still waiting
    float d = e.duration();
    int reached = e.completions_;
    if (!e.loop_) {
        if (e.trackTime_ >= d) reached = 1;
    } else if (d <= 0) {
        reached = e.completions_ + 1;  // an empty loop completes once per update
    } else {
        reached = static_cast<int>(std::floor(e.trackTime_ / d));
    }
    // Completions over the cap are dropped, not postponed, since the count still jumps to
    // `reached`. The maximum below keeps the count when the clock runs backwards, so no end is
    // reported twice.
    int fire = std::min(reached - e.completions_, kMostCompletionsPerUpdate);
    for (int i = 0; i < fire; ++i) completed.push_back(entry);
    e.completions_ = std::max(reached, e.completions_);
}

void AnimationState::Update(float deltaSeconds) {
    float delta = deltaSeconds * timeScale_;
    // Fired only after the loop, because a listener may replace entries or resize tracks_ and
    // break the references held here.
    std::vector<std::shared_ptr<TrackEntry>> completed;
    for (Track& t : tracks_) {
        if (!t.current) continue;
        Advance(t.current, delta, completed);
        // The next entry takes over once the current one has played for its delay; the
        // time beyond that already counts for the next.
        while (!t.queue.empty() && t.current->trackTime_ >= t.queue.front()->delay_) {
            auto next = t.queue.front();
            t.queue.pop_front();
            // Turned back into unscaled time, as Advance applies the next entry's own scale: 1.2
            // played against a delay of 1.0 at scale 2 leaves 0.1. Scale 0 carries nothing over,
            // which avoids a division by zero.
            float scale = t.current->timeScale_;
            float beyond = scale != 0 ? (t.current->trackTime_ - next->delay_) / scale : 0.0f;
            t.current = next;
            next->trackTime_ = 0;
            Advance(next, beyond, completed);
        }
    }
    for (const auto& entry : completed) Fire(entry);
}

void AnimationState::Fire(const std::shared_ptr<TrackEntry>& entry) {
    auto alive = [](bool watched, const LifeWatch& owner) { return !watched || !owner.expired(); };
    auto own = entry->onComplete_;  // a listener may add listeners
    for (auto& s : own) {
        if (alive(s.watched, s.owner)) s.call(*entry);
    }
    // Copied because a listener may add or remove others. Each owner is checked just before its
    // call, since an earlier listener may have ended it.
    auto global = listeners_;
    for (auto& l : global) {
        if (alive(l.watched, l.owner)) l.call(*entry);
    }
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const GlobalListener& l) { return !alive(l.watched, l.owner); }),
                     listeners_.end());
}

void AnimationState::Apply(std::vector<PartPose>& poses) const {
    const auto& parts = data_->parts();
    poses.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) poses[i] = {parts[i].position, parts[i].rotation, parts[i].scale, parts[i].alpha};
    for (const Track& t : tracks_) {
        const TrackEntry* e = t.current.get();
        if (!e || !e->animation_ || e->trackTime_ < 0) continue;
        float time = e->animationTime();
        for (const PartMotion& m : e->animation_->motions) {
            const PartData& rest = parts[static_cast<size_t>(m.part)];
            PartPose& pose = poses[static_cast<size_t>(m.part)];
            // Worked out from rest, not from the pose so far: a higher track replaces a lower
            // one's value, but only for the kinds it has keys for. Rest rotation 30 with a key of
            // 15 gives 45.
            if (!m.position.empty()) pose.position = rest.position + m.position.Evaluate(time);
            if (!m.rotation.empty()) pose.rotation = rest.rotation + m.rotation.Evaluate(time);
            if (!m.scale.empty()) {
                Vector2 k = m.scale.Evaluate(time);
                pose.scale = {rest.scale.x * k.x, rest.scale.y * k.y};
            }
            if (!m.alpha.empty()) pose.alpha = rest.alpha * m.alpha.Evaluate(time);
        }
    }
}

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

struct AnimationData;
class SkeletonData;

// One animation playing (or queued) on a track. It stays valid after it ends.
class TrackEntry {
public:
    using Listener = std::function<void(TrackEntry&)>;

    const std::string& animationName() const { return name_; }
    float duration() const;  // of the animation; 0 for one that does not exist
    bool loop() const { return loop_; }
    int trackIndex() const { return track_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Seconds since it started, at its own speed (negative while a delayed start waits).
    float trackTime() const { return trackTime_; }
    // Where in the animation it is: wraps for a loop, holds the last frame otherwise.
    float animationTime() const;
    bool isComplete() const { return completions_ > 0; }

    // Called each time the animation reaches its end: once when played once, at the end of
    // every pass when looping. With an owner, it stops being called once the owner is gone.
    void OnComplete(Listener listener, const Lifetime* owner = nullptr);

private:
    friend class AnimationState;
    struct Subscriber {
        Listener call;
        bool watched;
        LifeWatch owner;
    };

    std::shared_ptr<const SkeletonData> data_;  // keeps `animation_` alive
    const AnimationData* animation_ = nullptr;
    std::string name_;
    bool loop_ = false;
    int track_ = 0;
    float timeScale_ = 1;
    float trackTime_ = 0;
    float delay_ = 0;  // start after the previous entry has played this long
    int completions_ = 0;
    std::vector<Subscriber> onComplete_;
};

}  // namespace engine

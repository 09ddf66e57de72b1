#pragma once
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PartPose.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

// Which animations play on which track, and their timing. Higher tracks override the
// parts they key. Completion listeners run after the update that reached the end, so a
// listener may start the next animation right away.
// An unknown animation name logs once and plays an empty animation of length 0 (it
// completes at the next update), so sequences waiting for it carry on.
class AnimationState {
public:
    static constexpr int kMaxTracks = 8;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = SkeletonData::Empty());
    void SetData(std::shared_ptr<const SkeletonData> data);  // clears the tracks
    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    // Plays at once, dropping what the track played and had queued.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Plays after what the track has queued: `delay` seconds after the previous entry
    // starts, or with delay <= 0 when it completes (its current pass, for a loop) plus delay.
    // On an empty track it starts after `delay` (at once when <= 0).
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Every entry's completion, on every track. Returns an id for RemoveCompleteListener.
    int OnComplete(TrackEntry::Listener listener, const Lifetime* owner = nullptr);
    void RemoveCompleteListener(int id);

    void Update(float deltaSeconds);
    // The rest pose with the current animations applied.
    void Apply(std::vector<PartPose>& poses) const;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    struct GlobalListener {
        int id;
        TrackEntry::Listener call;
        bool watched;
        LifeWatch owner;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop);
    Track* TrackAt(int track);
    void Advance(const std::shared_ptr<TrackEntry>& entry, float delta,
                 std::vector<std::shared_ptr<TrackEntry>>& completed) const;
    void Fire(const std::shared_ptr<TrackEntry>& entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<GlobalListener> listeners_;
    int nextListener_ = 1;
    float timeScale_ = 1;
    std::set<std::string> reported_;
};

}  // namespace engine

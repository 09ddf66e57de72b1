/*
 * Works out where an entry is in its animation and stores completion listeners, each with an
 * optional watch on its owner.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonData.h"

namespace engine {

float TrackEntry::duration() const { return animation_ ? animation_->duration : 0.0f; }

float TrackEntry::animationTime() const {
    float d = duration();
    if (trackTime_ <= 0 || d <= 0) return 0;
    // At 5 seconds into a 2-second animation, a loop gives 1 and a single play gives 2.
    return loop_ ? std::fmod(trackTime_, d) : std::min(trackTime_, d);
}

void TrackEntry::OnComplete(Listener listener, const Lifetime* owner) {
    onComplete_.push_back({std::move(listener), owner != nullptr, owner ? owner->Watch() : LifeWatch{}});
}

}  // namespace engine

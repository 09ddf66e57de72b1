#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// How a value moves from one key to the next.
enum class Interpolation { Linear, Smooth, Stepped };

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Interpolation curve = Interpolation::Linear;  // towards the next key
};

// The keys of one value of one part, in time order. Before the first key the value is
// the first key's, after the last the last key's.
template <class T>
class KeyTrack {
public:
    void Add(Keyframe<T> key) {
        auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                   [](float t, const Keyframe<T>& k) { return t < k.time; });
        keys_.insert(at, key);
    }
    bool empty() const { return keys_.empty(); }
    const std::vector<Keyframe<T>>& keys() const { return keys_; }
    float lastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    T Evaluate(float time) const {
        if (keys_.empty()) return T{};
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe<T>& k) { return t < k.time; });
        const Keyframe<T>& a = *(next - 1);
        const Keyframe<T>& b = *next;
        if (a.curve == Interpolation::Stepped) return a.value;
        float t = (time - a.time) / (b.time - a.time);
        if (a.curve == Interpolation::Smooth) t = t * t * (3.0f - 2.0f * t);
        return a.value + (b.value - a.value) * t;
    }

private:
    std::vector<Keyframe<T>> keys_;
};

}  // namespace engine

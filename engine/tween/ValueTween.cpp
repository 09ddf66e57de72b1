/*
 * Blends a float or a Vector3 between two ends. Startup settles those ends, and Span and ValueAt
 * then work from them, so neither is meaningful before it has run.
 */
#include "engine/tween/ValueTween.h"

#include <cmath>

namespace engine {
namespace {
float Magnitude(float v) { return std::fabs(v); }
float Magnitude(Vector3 v) { return v.Length(); }
}  // namespace

template <class T>
ValueTween<T>::ValueTween(const LifeWatch& owner, Getter getter, Setter setter, T endValue, float duration)
    : Tween(owner, duration), getter_(std::move(getter)), setter_(std::move(setter)), goal_(endValue) {}

template <class T>
ValueTween<T>::ValueTween(const LifeWatch& owner, T from, T to, Setter setter, float duration)
    : Tween(owner, duration), setter_(std::move(setter)), goal_(to), start_(from) {}

template <class T>
void ValueTween<T>::Startup() {
    // A from-to tween has no getter and keeps the start given to its constructor.
    if (getter_) start_ = getter_();
    end_ = relative() ? start_ + goal_ : goal_;
}

template <class T>
float ValueTween<T>::Span() const {
    return Magnitude(end_ - start_);
}

template <class T>
T ValueTween<T>::ValueAt(float progress, int loop) const {
    T from = start_;
    T to = end_;
    if (loopType() == LoopType::Incremental && loop > 0) {
        // Shifts both ends by the loops already played: from 2 to 5, loop 2 shifts by 6 and runs
        // from 8 to 11.
        const T step = (end_ - start_) * static_cast<float>(loop);
        from = from + step;
        to = to + step;
    }
    // Weighted form: exactly `from` at 0 and exactly `to` at 1.
    return from * (1 - progress) + to * progress;
}

// The member bodies live in this file, so another value type needs its own line here.
template class ValueTween<float>;
template class ValueTween<Vector3>;

}  // namespace engine

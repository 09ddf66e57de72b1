#pragma once
#include <functional>

#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

// Tweens a float or a Vector3 reached through a getter and a setter: the start value
// is read when the tween starts (or fixed at creation, for a from-to tween).
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(const LifeWatch& owner, Getter getter, Setter setter, T endValue, float duration);
    // From a fixed start value; nothing is read.
    ValueTween(const LifeWatch& owner, T from, T to, Setter setter, float duration);

    T startValue() const { return start_; }
    T endValue() const { return end_; }

protected:
    void Startup() override;
    void Apply(float progress, int loop) override { setter_(ValueAt(progress, loop)); }
    float Span() const override;

    // The value at eased progress of the given loop; exact at 0 and 1.
    T ValueAt(float progress, int loop) const;
    void Set(T value) { setter_(value); }
    // Lets a subclass change the ends it read (e.g. the shortest way round an angle).
    void SetEnds(T start, T end) {
        start_ = start;
        end_ = end;
    }

private:
    Getter getter_;
    Setter setter_;
    T goal_;  // the end value as given (an offset when relative)
    T start_{};
    T end_{};
};

extern template class ValueTween<float>;
extern template class ValueTween<Vector3>;

using FloatTween = ValueTween<float>;
using Vector3Tween = ValueTween<Vector3>;

}  // namespace engine

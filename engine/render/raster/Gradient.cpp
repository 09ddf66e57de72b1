/*
 * Keeps colour stops sorted by position and interpolates between the two around a given t, holding
 * the end colours beyond them.
 */
#include "engine/render/raster/Gradient.h"

#include <algorithm>

namespace engine::raster {

Gradient::Gradient(std::initializer_list<Stop> stops) : Gradient(std::vector<Stop>(stops)) {}

Gradient::Gradient(std::vector<Stop> stops) : stops_(std::move(stops)) {
    // Stops at the same position keep their given order, which allows a hard edge.
    std::stable_sort(stops_.begin(), stops_.end(), [](const Stop& a, const Stop& b) { return a.t < b.t; });
}

Gradient::Gradient(Color from, Color to) : stops_{{0.0f, from}, {1.0f, to}} {}

Color Gradient::Sample(float t) const {
    if (stops_.empty()) return Color::Clear();
    if (t <= stops_.front().t) return stops_.front().color;
    if (t >= stops_.back().t) return stops_.back().color;
    // t now lies strictly between the first and last stop, so upper has a stop before it and is
    // not the end.
    auto upper = std::upper_bound(stops_.begin(), stops_.end(), t,
                                  [](float value, const Stop& s) { return value < s.t; });
    const Stop& b = *upper;
    const Stop& a = *(upper - 1);
    float span = b.t - a.t;
    float f = span > 0 ? (t - a.t) / span : 1.0f;
    float alpha = math::Lerp(a.color.a, b.color.a, f);
    if (alpha <= 0) return Color::Clear();
    // Weighting by alpha stops an invisible colour from tinting the blend: opaque red to
    // transparent black stays pure red halfway, at alpha 0.5.
    auto channel = [&](float ca, float cb) {
        return math::Lerp(ca * a.color.a, cb * b.color.a, f) / alpha;
    };
    return {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b), alpha};
}

}  // namespace engine::raster

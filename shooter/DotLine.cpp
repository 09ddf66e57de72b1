/*
 * Turns a shot's path into a polyline local to the launcher and finds points along it by distance.
 * MakeDotPath prepares the points, Polyline cuts them to the part to be shown, and Length and
 * PointAt measure and sample the result.
 */
#include "shooter/DotLine.h"

namespace hexpop {

using engine::Vector2;

void DotLine::MakeDotPath(const std::vector<Vector2>& path, Vector2 gunPos, std::vector<Vector2>& dotPath) {
    dotPath.clear();
    dotPath.push_back(gunPos);
    if (path.size() > 2) {
        // With the launcher at (0, -4), a path point (2, 0) becomes (2, 4).
        for (size_t i = 1; i < path.size(); ++i) dotPath.push_back(path[i] - gunPos);
    } else {
        Vector2 end = path.size() == 2 ? path[1] - gunPos : Vector2{};
        dotPath.push_back(end);
        dotPath.push_back(end);
    }
}

void DotLine::Polyline(const std::vector<Vector2>& dotPath, bool fullLine, std::vector<Vector2>& out) {
    out.clear();
    out.push_back({0.0f, 0.0f});
    // At most indices 1 and 2 are taken, which makes two segments.
    size_t last = fullLine ? dotPath.size() : std::min<size_t>(dotPath.size(), 3);
    for (size_t i = 1; i < last; ++i) out.push_back(dotPath[i]);
}

float DotLine::Length(const std::vector<Vector2>& polyline) {
    float total = 0.0f;
    for (size_t i = 1; i < polyline.size(); ++i) total += Vector2::Distance(polyline[i - 1], polyline[i]);
    return total;
}

Vector2 DotLine::PointAt(const std::vector<Vector2>& polyline, float distance) {
    if (polyline.size() < 2) return polyline.empty() ? Vector2{} : polyline[0];
    float start = 0.0f;
    // Zero-length segments (a repeated end point) are skipped: they have no direction.
    size_t lastUseful = 0;
    for (size_t i = 1; i < polyline.size(); ++i) {
        Vector2 seg = polyline[i] - polyline[i - 1];
        float len = seg.Length();
        if (len <= 1e-6f) continue;
        lastUseful = i;
        // With segments of 3 and 4, distance 5 lies (5 - 3) / 4 = 0.5 along the second.
        if (distance < start + len) return polyline[i - 1] + seg * ((distance - start) / len);
        start += len;
    }
    if (lastUseful == 0) return polyline[0];
    Vector2 seg = polyline[lastUseful] - polyline[lastUseful - 1];
    float len = seg.Length();
    // Here start is the whole length, so start - len is where the last segment begins. For
    // segments of 3 and 4, distance 9 gives (9 - 3) / 4 = 1.5, half a segment past the end.
    return polyline[lastUseful - 1] + seg * ((distance - (start - len)) / len);
}

}  // namespace hexpop

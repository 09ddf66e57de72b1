/*
 * Plots measured difficulty against level number and saves the picture as a PNG. X and Y turn
 * values into pixels, and lines and points alike come down to Dot, which blends single pixels. The
 * layers are painted from back to front: shading, chapter lines and axes, the target curve, the
 * measured points and last their running average. The records should come in level order, because
 * the average joins and weighs them by position.
 */
#include "tools/levelverify/DifficultyPlot.h"

#include <algorithm>
#include <cmath>

#include "engine/render/raster/Canvas.h"
#include "engine/render/raster/PngFile.h"
#include "tools/levelgen/Chapters.h"

namespace levelverify {
namespace {

using engine::Color;
using engine::Vector2;
using engine::raster::Canvas;

constexpr int kWidth = 2000, kHeight = 600, kMargin = 40;
constexpr int kLastLevel = 3300;
constexpr int kHandMade = 68;
// Counted in records, so a full window holds 15 values including its own.
constexpr int kRunningWindow = 7;  // levels either side

// Level 1 lands on 40 and level 3300 on 1960.
float X(double level) { return kMargin + static_cast<float>((level - 1) / (kLastLevel - 1)) * (kWidth - 2 * kMargin); }
// Pixel rows grow downwards, so difficulty 0 is at 560 and 1 at 40.
float Y(double difficulty) { return kHeight - kMargin - static_cast<float>(difficulty) * (kHeight - 2 * kMargin); }

// Plain pixel drawing: thousands of dots and segments, each touching a few pixels only.
void Dot(Canvas& canvas, Vector2 p, float radius, Color color, float opacity) {
    const int r = static_cast<int>(std::ceil(radius + 1));
    for (int y = static_cast<int>(p.y) - r; y <= static_cast<int>(p.y) + r; ++y) {
        for (int x = static_cast<int>(p.x) - r; x <= static_cast<int>(p.x) + r; ++x) {
            if (!canvas.Contains(x, y)) continue;
            const float d = std::hypot(x + 0.5f - p.x, y + 0.5f - p.y);
            // Distance is measured from the pixel's centre. Coverage is full up to radius - 0.5
            // and fades to nothing at radius + 0.5, which smooths the edge.
            const float coverage = std::clamp(radius + 0.5f - d, 0.0f, 1.0f) * opacity;
            if (coverage > 0) canvas.Blend(x, y, color, coverage);
        }
    }
}

void Line(Canvas& canvas, Vector2 a, Vector2 b, float width, Color color, float opacity = 1.0f) {
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // About two dots per pixel of length leave no gaps. At least one step avoids a division by
    // zero when both ends coincide.
    const int steps = std::max(1, static_cast<int>(length * 2));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // Neighbouring dots overlap and their opacity builds up, so a single dot is drawn weaker
        // than asked.
        Dot(canvas, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, width * 0.5f, color, opacity * 0.6f);
    }
}

void Polyline(Canvas& canvas, const std::vector<Vector2>& points, float width, Color color, float opacity = 1.0f) {
    for (size_t i = 1; i < points.size(); ++i) Line(canvas, points[i - 1], points[i], width, color, opacity);
}

}  // namespace

bool DifficultyPlot::Write(const std::vector<TableRow>& records, const std::map<int, double>& target,
                           const std::filesystem::path& path) {
    Canvas canvas(kWidth, kHeight);
    canvas.Clear(Color::White());
    // The loop starts at Y(1) because the highest difficulty has the smallest pixel row.
    for (int y = static_cast<int>(Y(1)); y < static_cast<int>(Y(0)); ++y) {
        for (int x = static_cast<int>(X(1)); x < static_cast<int>(X(kHandMade)); ++x) canvas.Set(x, y, Color{0.93f, 0.93f, 0.88f, 1});
    }
    for (int chapter = 1; chapter <= levelgen::Chapters::LastChapter(); ++chapter) {
        const int first = levelgen::Chapters::FirstLevel(chapter);
        const bool cycle = first % 100 == 1;
        // Half a level to the left puts the line between two chapters instead of on the first
        // level's dot.
        const float x = X(first - 0.5);
        Line(canvas, {x, Y(0)}, {x, Y(1)}, cycle ? 1.5f : 0.8f,
             cycle ? Color{0.55f, 0.55f, 0.6f, 1} : Color{0.85f, 0.85f, 0.88f, 1});
    }
    for (double d : {0.25, 0.5, 0.75}) Line(canvas, {X(1), Y(d)}, {X(kLastLevel), Y(d)}, 0.6f, Color{0.9f, 0.9f, 0.9f, 1});
    Line(canvas, {X(1), Y(0)}, {X(kLastLevel), Y(0)}, 1.2f, Color::Black());
    Line(canvas, {X(1), Y(0)}, {X(1), Y(1)}, 1.2f, Color::Black());

    std::vector<Vector2> targetLine;
    // The map is sorted by level, so the curve runs from left to right.
    for (const auto& [level, d] : target) targetLine.push_back({X(level), Y(d)});
    Polyline(canvas, targetLine, 1.2f, Color{0.95f, 0.55f, 0.1f, 1}, 0.8f);

    std::vector<double> difficulty;
    for (const TableRow& r : records) {
        const double d = r.Difficulty();
        // Kept at the same index as its record, for the average below.
        difficulty.push_back(d);
        Dot(canvas, {X(r.level), Y(d)}, 1.6f, Color{0.3f, 0.45f, 0.85f, 1}, 0.45f);
        // A level that cannot be won gets a red tick across the top edge, from row 28 to 44,
        // whatever its difficulty.
        if (!r.Winnable()) Line(canvas, {X(r.level), Y(1) - 12}, {X(r.level), Y(1) + 4}, 2.0f, Color{0.9f, 0.1f, 0.1f, 1});
    }
    std::vector<Vector2> running;
    for (size_t i = 0; i < records.size(); ++i) {
        // The test comes before the subtraction because an unsigned index would wrap below zero.
        // Near the ends the window is cut short: record 3 averages records 0 to 10, and the sum is
        // divided by those 11.
        const size_t lo = i >= kRunningWindow ? i - kRunningWindow : 0;
        const size_t hi = std::min(records.size() - 1, i + kRunningWindow);
        double sum = 0;
        for (size_t k = lo; k <= hi; ++k) sum += difficulty[k];
        running.push_back({X(records[i].level), Y(sum / static_cast<double>(hi - lo + 1))});
    }
    Polyline(canvas, running, 1.8f, Color{0.1f, 0.15f, 0.45f, 1});
    return engine::raster::PngFile::Save(canvas, path);
}

}  // namespace levelverify

#pragma once

namespace levelgen {

// Header-only so the verifier can draw the same chapter lines.
// The level map's chapters: cycles of 100 levels in chapters of 25, 15, 20, 20 and 20.
class Chapters {
public:
    static constexpr int kMaxLevel = 3300;

    // Chapter number of a level (1 for levels 1-25, 5 for level 100, 6 for level 101).
    static int ChapterOf(int level);
    static int FirstLevel(int chapter);
    static int LastLevel(int chapter);
    static int LastChapter() { return ChapterOf(kMaxLevel); }
    // 0 at the chapter's first level, 1 at its last.
    static double PositionInChapter(int level);
};

inline int Chapters::ChapterOf(int level) {
    int cycle = 0, rest = level;
    if (level > 100) {
        cycle = level / 100;
        rest = level - 100 * cycle;
    }
    if (rest <= 0) return 5 * cycle;
    if (rest <= 25) return 5 * cycle + 1;
    if (rest <= 40) return 5 * cycle + 2;
    return 5 * cycle + 2 + (rest - 40 + 19) / 20;
}

inline int Chapters::FirstLevel(int chapter) {
    const int cycle = (chapter - 1) / 5;
    static constexpr int kStarts[] = {1, 26, 41, 61, 81};
    return 100 * cycle + kStarts[(chapter - 1) % 5];
}

inline int Chapters::LastLevel(int chapter) { return FirstLevel(chapter + 1) - 1; }

inline double Chapters::PositionInChapter(int level) {
    const int chapter = ChapterOf(level);
    const int first = FirstLevel(chapter), last = LastLevel(chapter);
    return last > first ? static_cast<double>(level - first) / (last - first) : 0.0;
}

}  // namespace levelgen

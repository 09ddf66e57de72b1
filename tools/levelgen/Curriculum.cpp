#include "tools/levelgen/Curriculum.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/Chapters.h"
#include "tools/levelgen/ColourPainter.h"
#include "tools/levelgen/GenRandom.h"
#include "tools/levelgen/ShapeLibrary.h"

namespace levelgen {
namespace {

unsigned MaskOf(int levelMode) { return levelMode == 2 ? kGhost : levelMode == 3 ? kClear : kBuddies; }

// Chapters after the last new family keep opening with a reminder of an older one.
constexpr int kFirstGeneratedChapter = 4;

}  // namespace

double Curriculum::Difficulty(int level) {
    const int chapter = Chapters::ChapterOf(level);
    const double p = Chapters::PositionInChapter(level);
    const double overall = std::min(1.0, std::max(0.0, (chapter - kFirstGeneratedChapter) / 80.0));
    if (p == 0.0) return 0.05 + 0.1 * overall;  // the chapter opens gently
    const double wave = 0.06 * std::sin(level * 2.399);  // neighbours differ a little
    return std::clamp(0.12 + 0.22 * overall + 0.55 * std::pow(p, 1.4) + wave, 0.0, 0.95);
}

bool Curriculum::Allowed(const KindFamily& family) const {
    return allowed_.empty() || std::find(allowed_.begin(), allowed_.end(), &family) != allowed_.end();
}

const KindFamily* Curriculum::SpotlightOf(int chapter) const {
    std::vector<const KindFamily*> opening, all;
    for (const KindFamily& family : AllFamilies()) {
        if (!Allowed(family)) continue;
        all.push_back(&family);
        if (family.chapter == chapter && chapter > kFirstGeneratedChapter) opening.push_back(&family);
    }
    if (!opening.empty()) return opening.front();
    if (all.empty()) return nullptr;
    // Reminders, once every family has been met: the older families in turn.
    bool everyoneMet = true;
    for (const KindFamily* family : all) everyoneMet = everyoneMet && family->chapter < chapter;
    if (!everyoneMet) return nullptr;
    return all[static_cast<size_t>(chapter) % all.size()];
}

int Curriculum::ModeFor(int level) {
    // Buddies most often, clearing next, the flying target now and then, never in a
    // rhythm a player can count on.
    static constexpr int kPattern[] = {1, 3, 1, 2, 3, 1, 3, 1, 1, 3, 2, 1, 3, 3, 1, 2, 1, 3, 1, 3, 2};
    const int n = static_cast<int>(std::size(kPattern));
    return kPattern[(level * 7 + Chapters::ChapterOf(level) * 3) % n];
}

std::vector<const KindFamily*> Curriculum::Pool(int chapter, unsigned mode) const {
    std::vector<const KindFamily*> pool;
    for (const KindFamily& family : AllFamilies()) {
        if (Allowed(family) && family.chapter <= chapter && (family.modes & mode)) pool.push_back(&family);
    }
    return pool;
}

LevelPlan Curriculum::Plan(int level, int variant) const {
    LevelPlan plan;
    plan.level = level;
    plan.variant = variant;
    plan.chapter = Chapters::ChapterOf(level);
    plan.seed = GenRandom::Mix(seed_, static_cast<uint64_t>(level), static_cast<uint64_t>(variant));
    GenRandom random(plan.seed);
    plan.difficulty = Difficulty(level);

    const bool opening = level == Chapters::FirstLevel(plan.chapter);
    const KindFamily* spotlight = opening ? SpotlightOf(plan.chapter) : nullptr;
    plan.levelMode = ModeFor(level);
    if (spotlight) {
        plan.spotlight = true;
        if (!(spotlight->modes & MaskOf(plan.levelMode))) {
            plan.levelMode = (spotlight->modes & kBuddies) ? 1 : 3;
        }
        // The family stays whatever happens; when its simpler boards still do not work
        // out, it is shown with the other goal.
        if (variant >= 3) {
            const int other = plan.levelMode == 3 ? 1 : 3;
            if (spotlight->modes & MaskOf(other)) plan.levelMode = other;
        }
        plan.families.push_back(spotlight);
    } else if (variant < 3) {
        std::vector<const KindFamily*> pool = Pool(plan.chapter, MaskOf(plan.levelMode));
        int wanted = 1 + (plan.difficulty > 0.35 ? 1 : 0) + (plan.difficulty > 0.65 && plan.chapter > 10 ? 1 : 0);
        wanted = std::max(0, wanted - variant);
        // Families met lately come up more often, so what was just learnt gets practised.
        while (wanted-- > 0 && !pool.empty()) {
            std::vector<int> weights;
            int total = 0;
            for (const KindFamily* family : pool) {
                const int w = family->chapter >= plan.chapter - 4 ? 3 : 1;
                weights.push_back(w);
                total += w;
            }
            int draw = random.Range(0, total);
            size_t pick = 0;
            while (draw >= weights[pick]) draw -= weights[pick++];
            plan.families.push_back(pool[pick]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }

    // Size and colours grow with the difficulty; a later variant takes some away.
    const double d = plan.difficulty;
    plan.rows = 6 + static_cast<int>(std::lround(d * 5)) + random.Range(0, 2);
    if (plan.levelMode == 3) plan.rows = std::min(plan.rows, 10) - 1;
    plan.rows = std::max(5, plan.rows - 2 * variant);
    plan.colours = plan.chapter < 8 || plan.spotlight ? 3 : 4;
    if (d > 0.6 && plan.chapter >= 20) plan.colours = 5;
    if (d > 0.8 && plan.chapter >= 60 && random.Chance(0.3)) plan.colours = 6;
    if (variant >= 2) plan.colours = std::max(3, plan.colours - 1);
    plan.shape = random.Range(0, ShapeLibrary::kShapeCount);
    plan.paintStyle = random.Range(0, ColourPainter::kStyleCount);
    if (plan.levelMode == 1) plan.buddies = 2 + random.Range(0, 2) + (d > 0.5 ? 1 : 0);
    return plan;
}

}  // namespace levelgen

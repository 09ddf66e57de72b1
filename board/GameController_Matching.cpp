// Colour groups: the search, the rule that makes a group burst, and the burst routine
// whose waves spread ring by ring from the landing cell.
#include <algorithm>
#include <cstdlib>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/KindTable.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "foundation/GameState.h"

namespace hexpop {

// ---- group search ---------------------------------------------------------------------------------------

void GameController::StartCheckSmimilar(Vec2 cell, const BubbleData& mainData, std::vector<Bubble*>& listCollectBall,
                                        Grid<bool>& gridCheck, int& iceBubbleCount, int& goldBubbleCount,
                                        bool countIceBubble, bool countGoldBubble) const {
    // A recursive flood fill from the cell. The caller marks an occupied start cell in gridCheck
    // first, otherwise its own neighbours would find it and add it a second time.
    ForEachNeighbour(cell.R, cell.C, [&](int nr, int nc, int) {
        if (gridCheck[Index(nr)][Index(nc)]) return;
        Bubble* b = grid[Index(nr)][Index(nc)];
        if (!b || b->status != BubbleStatus::Active) return;

        // Three ways to match: either of the bubble's two colours suits the shot, a ChangeBubble2
        // currently has the shot's colour, or it is gold, which joins whatever the colour when
        // countGoldBubble is set.
        bool match = MathUtils::IsSimilarColorBubble(mainData.color, b->bData.color, b->twoColor) ||
                     (b->type == BubbleType::ChangeBubble2 && b->bData.color == mainData.color) ||
                     (b->type == BubbleType::Gold && countGoldBubble);
        // A switched-off item overrules a colour match, so such a bubble neither joins the group
        // nor passes the search on.
        if (match && Item::IsSwitchOff(b->staticItem)) match = false;
        const bool iced = Item::IsIce(b->staticItem);
        // An iced bubble joins even when its colour differs, as long as countIceBubble is set.
        if (!match && !(iced && countIceBubble)) return;

        listCollectBall.push_back(b);
        // Marked before the search goes deeper. Without this two matching neighbours would keep
        // finding each other and the recursion would not end.
        gridCheck[Index(nr)][Index(nc)] = true;
        // Gold and iced bubbles join a group but do not carry it further.
        if (b->type == BubbleType::Gold) {
            // Gold is tested before ice, so a gold bubble that is also iced is counted once, as
            // gold.
            ++goldBubbleCount;
        } else if (iced) {
            ++iceBubbleCount;
        } else {
            // The search goes on with the shot's colour, not the member's, so a two-coloured
            // member cannot lead the group over to its other colour.
            StartCheckSmimilar(Vec2(nr, nc), mainData, listCollectBall, gridCheck, iceBubbleCount, goldBubbleCount,
                               countIceBubble, countGoldBubble);
        }
    });
}

void GameController::CheckSimilarBubbles(Vec2 cell, const BubbleData& bubbleData, bool& shootSuccess,
                                         bool forceSuccess, bool playSound) {
    Grid<bool> gridCheck = NewMap();
    std::vector<Bubble*> group;
    const bool occupied = At(cell) != nullptr;
    if (occupied) {
        // The bubble in the cell is a member whatever its colour. When the cell is empty the group
        // consists of found neighbours alone.
        group.push_back(At(cell));
        gridCheck[Index(cell.R)][Index(cell.C)] = true;
    }
    int ice = 0;
    int gold = 0;
    StartCheckSmimilar(cell, bubbleData, group, gridCheck, ice, gold, true, true);

    const int size = static_cast<int>(group.size());
    // Counts the members beyond the shot itself, without gold. It is added before the minimum is
    // tested, so a group too small to burst counts as well.
    if (bubbleData.type == BubbleType::Normal) exclamationBubbleCount += size - gold - 1;

    // Three of a colour including the shot, or two around an empty cell; iced and gold
    // members never make up the minimum.
    const int n = size - ice - gold;
    // A shot with one bubble of its colour and one iced neighbour has size 3 but n = 2, and
    // misses. The same two neighbours around an empty cell give n = 1, also a miss.
    if (!forceSuccess && ((occupied && n <= 2) || (!occupied && n <= 1))) {
        // Too few to burst: the shot is heard landing, like any other miss.
        if (playSound) PlaySound(TypeAudio::Eff_BubbleShootMiss);
        // shootSuccess is left as the caller had it, so a value that was already true survives a
        // failed check.
        return;
    }

    // forceSuccess skips the minimum, so even an empty group can reach the burst routine, which
    // then takes the cell as its centre.
    if (forceSuccess || size >= 3 || (size == 2 && !occupied)) {
        shootSuccess = true;
        GameDefine::AddSuccessShot();
        StartCoroutine(EffectListSimilar(bubbleData.color, group, cell));
        // Set rather than added to: a second burst in the same turn, such as the one after a
        // broken ice shell, replaces the number.
        normalBubblesCount = size;
    } else {
        shootSuccess = false;
        if (playSound) PlaySound(TypeAudio::Eff_BubbleShootMiss);
    }
}

// Finds the group as CheckSimilarBubbles does, but with no minimum size and no burst. It marks the
// members as visitedRocket and leaves the rest to the caller. The ice and gold counts are not
// used.
std::vector<Bubble*> GameController::CheckedRocketSimilarBubbles(Vec2 cell, const BubbleData& bubbleData) {
    Grid<bool> gridCheck = NewMap();
    std::vector<Bubble*> group;
    if (Bubble* own = At(cell)) {
        group.push_back(own);
        gridCheck[Index(cell.R)][Index(cell.C)] = true;
    }
    int ice = 0;
    int gold = 0;
    StartCheckSmimilar(cell, bubbleData, group, gridCheck, ice, gold, true, true);
    for (Bubble* b : group) b->visitedRocket = true;
    return group;
}

// ---- burst waves --------------------------------------------------------------------------------------------

float GameController::WaveGap(int step) {
    const float base = GameDefine::DELAY_EFFECT_BUBBLE;
    // Waves come faster as the burst spreads, down to two thirds of the base gap. If the base were
    // 0.09 and the reduction 0.01, step 2 would give 0.07, and step 4 would be held at 0.06
    // instead of 0.05.
    return std::max(base / 1.5f, base - GameDefine::DELAY_EFFECT_BUBBLE_REDUCE_STEP * static_cast<float>(step));
}

// Sums the gaps into start times: three waves start at 0, at gap 0, and at gap 0 plus gap 1. Zero
// waves give an empty list.
std::vector<float> GameController::WaveStartTimes(int waves) {
    std::vector<float> starts;
    float at = 0.0f;
    for (int step = 0; step < waves; ++step) {
        starts.push_back(at);
        at += WaveGap(step);
    }
    return starts;
}

int GameController::RingOf(const Bubble& member, Vec2 first) {
    // The larger of the row and column differences, not the number of hex steps. A member at (5,
    // 3) with the first at (3, 4) is in ring max(2, 1) = 2.
    return std::max(std::abs(member.row - first.R), std::abs(member.col - first.C));
}

engine::Routine GameController::EffectListSimilar(BubbleColor mainColor, std::vector<Bubble*> listSimilarBubbles,
                                                  Vec2 cell) {
    TurnStep("Burst");
    struct Surroundings {
        std::vector<Bubble*> breakList, timePoisonList, grassList, cloudList;
    };
    // Entry i belongs to member i. Phase 2 uses the same index, so the member list must not be
    // reordered in between.
    std::vector<Surroundings> around(listSimilarBubbles.size());
    Grid<bool> claimed = NewMap();
    bool grassCut = false;

    // Phase 1, at once: the group leaves the grid; its surroundings are claimed member by member.
    for (std::size_t i = 0; i < listSimilarBubbles.size(); ++i) {
        Bubble* member = listSimilarBubbles[i];
        // They also claim no surroundings, so a neighbour touching only such members is not broken
        // by this burst.
        if (Item::IsIce(member->staticItem) || member->type == BubbleType::TwoColor ||
            member->type == BubbleType::DoubleNormal) {
            continue;  // these stay on the grid and change in their wave
        }
        for (Bubble* nb : GetListBubblesNearCell(Vec2(member->row, member->col), false)) {
            if (claimed[Index(nb->row)][Index(nb->col)]) continue;
            // Claimed for the whole burst before it is sorted into a list, so a neighbour shared
            // by two members is struck once, in the wave of the member that comes first in the
            // list.
            claimed[Index(nb->row)][Index(nb->col)] = true;
            if (MathUtils::IsBubbleBreakToBubble(nb->type)) {
                // Stored before ScheduleWave asks the kind table what the neighbour breaks into.
                nb->preSwitchColor = member->bData.color;
                around[i].breakList.push_back(nb);
            } else if (nb->type == BubbleType::TimePoison && !TimePoisonWasHit(*nb)) {
                around[i].timePoisonList.push_back(nb);
            } else if (Item::IsGrass(nb->staticItem) &&
                       std::find(listSimilarBubbles.begin(), listSimilarBubbles.end(), nb) ==
                           listSimilarBubbles.end()) {
                // Group members are kept out of this list because their own grass is cut further
                // down, as they leave the grid.
                around[i].grassList.push_back(nb);
            } else if (nb->type == BubbleType::Cloud) {
                around[i].cloudList.push_back(nb);
            }
        }
        // Each burst takes one level off the gold. From 2 it drops to 1, stays on the grid and
        // shows the new level; from 1 it drops to 0 and leaves like any other member.
        if (member->type == BubbleType::Gold && member->bData.valueBad > 0.0f) {
            member->bData.valueBad -= 1.0f;
            if (member->bData.valueBad <= 0.0f) {
                preDeactiveBubbles.push_back(member);
                RemoveBubble(member->row, member->col, false, RemovalReason::Burst);
            } else {
                ShowGoldLevel(*member);
            }
            continue;
        }
        // Removed bubbles wait in preDeactiveBubbles until their wave, where BurstMember looks
        // them up. A member that is not in that list shows no burst.
        preDeactiveBubbles.push_back(member);
        RemoveBubble(member->row, member->col, false, RemovalReason::Burst);
        if (Item::IsGrass(member->staticItem)) {
            CutGrass(*member);
            grassCut = true;
        }
    }

    onEffectSimilar = true;
    float runningDelay = 0.0f;
    int step = 0;
    // Row and column differences stay below the grid's larger side, so this many rings reaches
    // every member.
    const int rings = std::max(row, col);
    if (grassCut) {
        PlaySound(TypeAudio::Eff_Flower);
        co_await engine::WaitSeconds(0.15f);
    }

    // Phase 2: ring by ring around the first member, each ring one wave later.
    const Vec2 first = listSimilarBubbles.empty()
                           ? cell
                           : Vec2(listSimilarBubbles.front()->row, listSimilarBubbles.front()->col);
    Bubble* iceBreakBubble = nullptr;
    for (int d = 0; d < rings; ++d) {
        bool any = false;
        for (std::size_t j = 0; j < listSimilarBubbles.size(); ++j) {
            Bubble* member = listSimilarBubbles[j];
            // Members of one ring are scheduled with the same delay and burst together.
            if (RingOf(*member, first) != d) continue;
            any = true;
            ScheduleWave(member, mainColor, runningDelay, around[j].breakList, around[j].timePoisonList,
                         around[j].grassList, around[j].cloudList, iceBreakBubble);
        }
        // Empty rings cost no time. With members in rings 0, 1 and 3, ring 3 starts right after
        // the gap of ring 1.
        if (any) {
            runningDelay += WaveGap(step);
            ++step;
        }
    }
    // Extra time for the broken shell to become a bubble in its wave before phase 3 tests it for a
    // new group.
    if (iceBreakBubble) runningDelay += 2.0f * GameDefine::DELAY_EFFECT_BUBBLE;
    // runningDelay already includes a gap after the last wave, so one base delay is taken off. A
    // single ring without ice gives a wait of 0.
    co_await engine::WaitSeconds(std::max(0.0f, runningDelay - GameDefine::DELAY_EFFECT_BUBBLE));

    // Phase 3: a broken ice shell may have completed a new group.
    Bubble* ice = iceBreakBubble;
    bool chained = false;
    // The shell may have fallen or been removed during the wait, so it is used only if it still
    // stands in its cell.
    if (ice && At(ice->row, ice->col) == ice) {
        // The result goes into a separate variable so that a failed check cannot undo the success
        // of the first burst. The sound is off, as no shot has landed here.
        CheckSimilarBubbles(Vec2(ice->row, ice->col), ice->bData, chained, false, false);
        if (chained) shootSuccess = true;
    }
    if (!chained) onEffectSimilar = false;  // a chained burst clears it when it ends

    if (finishedEffectSimilar) {
        // This burst ran after the turn resolution had moved on: it settles the board itself.
        CheckAloneBubble(cell);
        // In other states the grid is neither extended nor moved, although loose bubbles have been
        // checked already.
        if (GameState::GetStateIngame() == StateIngame::Free) {
            CheckExtendGrid();
            if (!isTurnTargetFlying) {
                CheckSpace();
                if (links.moveMap) links.moveMap();
            }
        }
    }
}

void GameController::ScheduleWave(Bubble* member, BubbleColor mainColor, float delay,
                                  const std::vector<Bubble*>& breakList, const std::vector<Bubble*>& timePoisonList,
                                  const std::vector<Bubble*>& grassList, const std::vector<Bubble*>& cloudList,
                                  Bubble*& iceBreakBubble) {
    // A bubble as it stood when the wave was scheduled; the wave touches it only if it
    // still stands there (it may have fallen or burst meanwhile).
    struct Held {
        Bubble* bubble;
        Vec2 cell;
        BubbleType type = BubbleType::Normal;  // what it becomes, for conversions
        BubbleColor color = BubbleColor::None;
    };
    auto hold = [](Bubble* b) { return Held{b, Vec2(b->row, b->col)}; };
    // What each break-kind neighbour becomes is drawn now, when the wave is scheduled.
    std::vector<Held> breaks;
    BoardContext board = Context();
    for (Bubble* nb : breakList) {
        Held h = hold(nb);
        const BreakResult becomes = KindOf(nb->type).breaksInto(board, *nb);
        h.type = becomes.type;
        h.color = becomes.color;
        breaks.push_back(h);
        // Remembers the first shell over the whole burst, since the caller passes the same
        // variable for every member. One chained check follows from it at most.
        if (nb->type == BubbleType::Ice && !iceBreakBubble) iceBreakBubble = nb;
    }
    std::vector<Held> clouds;
    for (Bubble* nb : cloudList) {
        Held h = hold(nb);
        // The colour is fixed now and applied when the wave arrives, as with the break kinds.
        h.color = CloudColor();
        clouds.push_back(h);
    }
    std::vector<Held> poisons;
    for (Bubble* nb : timePoisonList) poisons.push_back(hold(nb));
    std::vector<Held> grass;
    for (Bubble* nb : grassList) grass.push_back(hold(nb));
    const Held self = hold(member);

    // Everything is captured by value, because the parameters and local lists are gone by the time
    // the wave fires.
    engine::Tweens::DelayedCall(*this, delay, [this, self, mainColor, breaks, poisons, grass, clouds] {
        // Compares the bubble itself, not just whether the cell is filled, so a different bubble
        // that has moved in is left alone.
        auto still = [this](const Held& h) { return At(h.cell) == h.bubble; };
        Bubble* m = self.bubble;
        if (m->type == BubbleType::DoubleNormal) {
            if (!still(self)) return;
            ShowEffect(m->type, m->bData.color, m->Pos());
            // A double bubble loses one layer: it stays in its cell as a Normal of the same
            // colour.
            SwitchItem(self.cell.R, self.cell.C, BubbleType::Normal, m->bData.color, ItemType::None, true);
            return;
        }
        if (m->type == BubbleType::TwoColor) {
            if (!still(self)) return;
            // The colour that did not match is the one that stays. If a red group bursts a red and
            // blue bubble, blue is left, whichever of the two fields holds it.
            const BubbleColor kept = m->twoColor != mainColor ? m->twoColor : m->bData.color;
            ShowEffect(BubbleType::Normal, mainColor, m->Pos());
            SwitchItem(self.cell.R, self.cell.C, BubbleType::Normal, kept, ItemType::None, false);
            return;
        }
        if (Item::IsIce(m->staticItem)) {
            if (!still(self)) return;
            // Only the ice comes off; kind and colour stay, so the bubble can be matched by a
            // later shot.
            SwitchItem(self.cell.R, self.cell.C, m->type, m->bData.color, ItemType::None, false);
            return;
        }
        // Gold with levels left is still on the grid and must not burst, yet its wave still
        // strikes the surroundings it claimed.
        if (!(m->type == BubbleType::Gold && m->bData.valueBad > 0.0f)) BurstMember(m);
        for (const Held& h : breaks) {
            if (still(h)) SwitchItem(h.cell.R, h.cell.C, h.type, h.color, ItemType::None, false);
        }
        for (const Held& h : poisons) {
            if (still(h)) TimePoisonIndirectHit(*h.bubble);
        }
        for (const Held& h : grass) {
            // The grass is tested again because something else may have cut it since the wave was
            // scheduled.
            if (still(h) && Item::IsGrass(h.bubble->staticItem)) {
                CutGrass(*h.bubble);
                PlaySound(TypeAudio::Eff_Flower);
            }
        }
        for (const Held& h : clouds) {
            if (still(h)) SwitchItem(h.cell.R, h.cell.C, BubbleType::Normal, h.color, ItemType::None, true);
        }
    });
}

void GameController::BurstMember(Bubble* member) {
    auto it = std::find(preDeactiveBubbles.begin(), preDeactiveBubbles.end(), member);
    if (it == preDeactiveBubbles.end()) return;  // already gone (cleared with the board)
    // Taken out of the list before the effect plays, so a second call for the same bubble finds
    // nothing and it bursts once.
    preDeactiveBubbles.erase(it);
    member->Effect(false, 0);
}

Grid<bool> GameController::NewMap() const {
    // Sized from the current row and col, so a map must not be kept across a change of the grid's
    // size.
    return Grid<bool>(Index(row), std::vector<bool>(Index(col), false));
}

}  // namespace hexpop

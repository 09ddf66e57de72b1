// The frog: at every turn end each frog in the band jumps to an empty cell under a
// bubble, growing a new bubble of a colour on the board there, or onto another bubble.
#include <algorithm>
#include <vector>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/ItemKinds.h"
#include "bubble/Bubble.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameDefine.h"

namespace hexpop::item_kind {

namespace {

constexpr int kMaxRowChecks = 100;
constexpr float kJumpStart = 0.3f;

// Holds when both row and column differ from the flying target's. With the target at (9, 4), cells
// (9, 7) and (6, 4) are refused and (8, 5) is accepted.
bool AwayFromTarget(const BoardContext& board, Vec2 cell) {
    const Vec2 target = board.FlyingTargetGrid();
    return cell.R != target.R && cell.C != target.C;
}

// The new bubble under the frog: Normal, of a colour the board shows.
int NewBubbleID(const BoardContext& board) {
    const BubbleManager* catalogue = board.Catalogue();
    if (!catalogue) return 0;
    return catalogue->GetBubbleData(BubbleKey{BubbleType::Normal, catalogue->GetRandomColor()}).ID;
}

// The frog's jump, seen: it leaves from where it sits now and lands on its new bubble.
float Jump(Item& frog, Bubble& landing) {
    engine::Transform& body = frog.transform();
    // The distance is the frog's local offset, so GiveItem must have put it on the landing bubble
    // before this runs. An offset of 8 units takes 0.8 s; 4 units are raised to 0.6 s and 12 cut
    // to 1 s.
    const float seconds = std::clamp(body.localPosition().Length() / 10.0f, 0.6f, 1.0f);
    frog.PlayClip("jump", false);
    if (landing.gameCtr) landing.gameCtr->PlaySound(TypeAudio::Eff_ItemFrogJump);
    const engine::Vector3 home = body.parent() ? body.parent()->position() : engine::Vector3{};
    Item* jumper = &frog;
    engine::Tweens::Jump(body, home, 1.0f, 1, seconds)->SetDelay(kJumpStart)->OnComplete([jumper] {
        // The jump aims at a world point fixed at the start, so the frog is centred again in case
        // its bubble has moved meanwhile.
        jumper->transform().SetLocalPosition({0, 0, 0});
        jumper->PlayIdle(false);
    });
    return seconds;
}

// Waits for the same start delay as the jump, plus the longest flight. The board is a copy because
// the routine outlives its caller.
engine::Routine FrogsLand(BoardContext board, float seconds) {
    co_await engine::WaitSeconds(kJumpStart + seconds);
    board.SetFrogsJumping(false);
}

}  // namespace

std::optional<FrogSpot> GetRandomGridEmptyForFrog(BoardContext& board) {
    // Rows grow downwards, so top is the lowest row on the screen and the search climbs from there
    // to bottom, the smaller row number.
    const int top = board.Mode() == ModeGame::HelpGhostBuddied ? board.MinRow() - 1 : board.MinRow();
    const int bottom = std::max(0, top - GameDefine::MAX_BOTTOM_ROW);
    std::vector<int> columns;
    for (int c = 0; c < board.Columns() - 1; ++c) columns.push_back(c);
    std::optional<Vec2> fallback;
    int checks = 0;
    while (!columns.empty() && checks <= kMaxRowChecks) {
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(columns.size())));
        const int column = columns[pick];
        // A column is taken out once picked, so none is searched twice and the outer loop must
        // end.
        columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(pick));
        // The count runs on across columns, so at most 101 cells are looked at in one search.
        for (int r = top; r >= bottom && checks <= kMaxRowChecks; --r, ++checks) {
            const Bubble* bubble = board.At(r, column);
            if (!bubble) continue;
            // The cell in the same column one row down touches the bubble from either kind of row:
            // it is the lower left neighbour of an odd row and the lower right of an even one.
            const Vec2 below{r + 1, column};
            if (!bubble->visited && board.InGrid(below.R, below.C) && !board.At(below.R, below.C) &&
                AwayFromTarget(board, below)) {
                return FrogSpot{below, true};
            }
            // The first bubble without a moving item is remembered, but the search goes on, since
            // an empty cell found later is preferred.
            if (!fallback && !bubble->movingItem && AwayFromTarget(board, {r, column})) fallback = Vec2{r, column};
        }
    }
    if (fallback) return FrogSpot{*fallback, false};
    return std::nullopt;
}

void UpdateFrogBubbles(BoardContext& board) {
    float longest = 0.0f;
    for (Bubble* bubble : board.Kinds().Snapshot(KindList::Frog)) {
        if (board.At(bubble->row, bubble->col) != bubble || !board.InBand(*bubble)) continue;
        // The frog is lifted before the search, so from here on each path must give it back to a
        // bubble; GiveItem below does so even when it stays.
        Item* frog = board.TakeItem(*bubble, true);
        if (!frog) continue;
        Bubble* landing = nullptr;
        if (const std::optional<FrogSpot> spot = GetRandomGridEmptyForFrog(board)) {
            // A spot on an existing bubble needs no insert. If the insert of a new one fails,
            // landing stays null and the frog keeps its own bubble.
            if (!spot->newBubble || board.Insert(spot->cell.R, spot->cell.C, NewBubbleID(board))) {
                landing = board.At(spot->cell.R, spot->cell.C);
            }
        }
        // With nowhere to go the frog stays on its bubble.
        if (!landing || landing->movingItem) landing = bubble;
        board.GiveItem(*landing, *frog);
        if (landing == bubble) continue;
        longest = std::max(longest, Jump(*frog, *landing));
    }
    // A jump lasts at least 0.6 s, so zero means that no frog left its bubble and there is nothing
    // to wait for.
    if (longest <= 0.0f) return;
    board.SetFrogsJumping(true);
    board.StartRoutine(FrogsLand(board, longest));
}

void FrogLeaves(Bubble& bubble, Item& frog) {
    frog.PlayClip("die", false);
    if (bubble.gameCtr) bubble.gameCtr->PlaySound(TypeAudio::Eff_ItemFrogJumpOut);
    const engine::Vector3 at = frog.transform().position();
    // With a jump power of 0 the frog drops in a straight line, in 2 s from whatever height.
    ItemLeavesBoard(bubble, frog, {at.x, -10.0f, at.z}, 2.0f, 0.0f);
}

}  // namespace hexpop::item_kind

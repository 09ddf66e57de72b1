// What the flying shot asks of the board (touched bubbles, free landing cells) and what
// happens when it arrives: the shot is placed, its neighbours are pushed, and 0.1 s later
// the landing resolution runs.
#include <algorithm>
#include <array>
#include <memory>

#include "board/GameController.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "foundation/PlayerData.h"
#include "services/Analytics.h"

namespace hexpop {

using engine::Vector2;

namespace {

float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }

}  // namespace

// ---- point probes ---------------------------------------------------------------------------------------

Bubble* GameController::CheckPos(Vector2 pos) const {
    // Finds the bubble a point touches: first the one in the point's own cell, then a neighbour
    // within reach. Null means that the point is clear.
    const Vec2 cell = PositionToCell(pos);
    if (Bubble* own = At(cell)) return own;  // no distance test for the point's own cell
    // localPos is measured from the map, which can be shifted vertically, so the map's y is taken
    // off the point before distances are compared.
    const Vector2 local(pos.x, pos.y - MapY());
    // Two circles of the same collider radius touch when their centres are two radii apart.
    const float reach = 2.0f * GameDefine::BUBBLE_RADIUS_COLLIDER;
    Bubble* touched = nullptr;
    ForEachNeighbour(cell.R, cell.C, [&](int nr, int nc, int) {
        // The neighbour walk cannot be broken off, so later visits return at once. The result is
        // the first touched neighbour in visiting order, which need not be the nearest.
        if (touched) return;
        Bubble* b = grid[Index(nr)][Index(nc)];
        if (b && Distance(local, localPos[Index(nr)][Index(nc)]) <= reach) touched = b;
    });
    return touched;
}

// Looks at the same cells as GetFreeGridInRadius. If this is true and the grid does not change in
// between, that method has at least one candidate for the same point.
bool GameController::IsHaveNearCell(Vector2 pos) const {
    const Vec2 cell = PositionToCell(pos);
    if (IsFreeCell(cell.R, cell.C)) return true;
    bool found = false;
    ForEachNeighbour(cell.R, cell.C, [&](int nr, int nc, int) {
        if (!found && IsFreeCell(nr, nc)) found = true;
    });
    return found;
}

Vec2 GameController::GetFreeGridInRadius(Vector2 pos) const {
    const Vec2 cell = PositionToCell(pos);
    const Vector2 local(pos.x, pos.y - MapY());
    // Room for the point's own cell and its six hex neighbours. The writes below are not
    // bounds-checked, so the size must grow if more cells are ever visited.
    std::array<Vec2, 7> candidates;
    std::size_t count = 0;
    // The own cell goes in first, which lets it win a tie in GetNearest.
    if (IsFreeCell(cell.R, cell.C)) candidates[count++] = cell;
    ForEachNeighbour(cell.R, cell.C, [&](int nr, int nc, int) {
        if (IsFreeCell(nr, nc)) candidates[count++] = Vec2(nr, nc);
    });
    if (count == 0) {
        engine::Log::Warning("B-U-G");
        // The result carries no sign of failure, so a caller that needs to know asks
        // IsHaveNearCell beforehand.
        return Vec2(0, 0);
    }
    return GetNearest(local, std::span<const Vec2>(candidates.data(), count));
}

Vec2 GameController::GetNearest(Vector2 centerPos, std::span<const Vec2> listNear) const {
    if (listNear.empty()) return Vec2(0, 0);
    Vec2 nearest = listNear.front();
    // Cells 2.0 or farther away are not compared. With distances 0.4, 0.3 and 0.3 the second cell
    // wins; with 2.5 and 2.1 neither is under the limit and the front cell is returned.
    float best = 2.0f;
    for (const Vec2& cell : listNear) {
        // Keeps localPos from being read outside the grid.
        if (!InGrid(cell.R, cell.C)) continue;
        const float d = Distance(centerPos, localPos[Index(cell.R)][Index(cell.C)]);
        if (d < best) {  // a tie keeps the earlier cell
            best = d;
            nearest = cell;
        }
    }
    return nearest;
}

std::vector<Bubble*> GameController::CheckPosAroundPos(Vector2 pos, const std::vector<Bubble*>& currentBubbles,
                                                       bool& endPos) const {
    std::vector<Bubble*> swept;
    const Vec2 cell = PositionToCell(pos);
    const Vector2 local(pos.x, pos.y - MapY());
    // The topmost row still in play, counted up from minRow and held at 0 so that it does not go
    // negative.
    const int highest = std::max(0, minRow - GameDefine::MAX_BOTTOM_ROW - GameDefine::ADDITION_BOTTOM_ROW);
    // Alternate rows are shifted sideways in a hex grid, so the column offsets of the neighbours
    // depend on whether the row is even or odd.
    const auto& lc = (cell.R % 2 == 0) ? lC1 : lC2;
    for (std::size_t i = 0; i < 6; ++i) {
        const int nr = cell.R + lR[i];
        const int nc = cell.C + lc[i];
        if (nr < highest) {
            // endPos is raised but not cleared here, so the caller sets it to false first. The
            // neighbours not yet looked at are skipped, and those already found are still
            // returned.
            endPos = true;
            break;
        }
        if (!InGrid(nr, nc)) continue;
        Bubble* b = grid[Index(nr)][Index(nc)];
        // Three radii against the two in CheckPos: this catches bubbles the point passes close to
        // without touching.
        if (!b || Distance(local, localPos[Index(nr)][Index(nc)]) > 3.0f * GameDefine::BUBBLE_RADIUS_COLLIDER) continue;
        // Leaves out what the caller already has, so repeated calls with a growing list return new
        // bubbles only.
        if (std::find(currentBubbles.begin(), currentBubbles.end(), b) != currentBubbles.end()) continue;
        swept.push_back(b);
    }
    return swept;
}

// ---- arrival ------------------------------------------------------------------------------------------------

void GameController::InsertBullet(BulletType bulletType, Vec2 cell, const BubbleData& bulletData,
                                  Vector2 lastDirect, Vector2 /*lastPos*/) {
    TurnStep("InsertBullet");
    if (links.resetLoadedShotType) links.resetLoadedShotType();
    // The state of the previous turn is cleared before the shot is placed or a booster runs,
    // because both paths below write to it. Resetting any of it later would wipe results of this
    // shot.
    shootSuccess = false;
    finishedShoot = false;
    finishedEffectSimilar = false;
    onUpdateArrowBubble = false;
    onUpdateRotMouse = false;
    onUpdateFrogBubble = false;
    onCollectRocketBuddy = false;
    onEffectSimilar = false;
    onHandlePoisonBubble = false;
    onUpdateSplitBubble = false;
    onUpdateCrabBubble = false;
    onHandleStarBubble = 0;
    normalBubblesCount = 0;
    dropBubblesCount = 0;
    exclamationBubbleCount = 0;
    itemDropInTurn = 0;
    cacheCell = cell;
    hasCacheCell = true;
    lastShootType = bulletType;
    shotData = bulletData;

    if (bulletType == BulletType::Normal) {
        bool inserted = false;
        Insert(cell.R, cell.C, bulletData.ID, false, inserted, false);
        // The push is started at once, while the match check waits 0.1 s inside LandingResolution.
        if (links.pushAroundCell) links.pushAroundCell(cell, lastDirect);
        StartCoroutine(LandingResolution(cell, bulletData));
    } else {
        HandleBoosterShot(bulletType, cell, bulletData);
        Analytics::LogEvent("game_scene_use_booster", "level_name", Analytics::LevelName(PlayerData::CurrentLevel()));
        switch (bulletType) {
            case BulletType::Rainbow: Analytics::LogEvent("game_scene_use_booster_rainbow"); break;
            case BulletType::WaterBall: Analytics::LogEvent("game_scene_use_booster_waterball"); break;
            case BulletType::Lightning: Analytics::LogEvent("game_scene_use_booster_lightning"); break;
            default: break;
        }
    }
    // Runs for normal shots and boosters alike. For a normal shot this comes before the match
    // check, which is still waiting.
    UpdatePlasterBubbles();
}

// The parameters are taken by value because the routine goes on after InsertBullet has returned,
// when references to its arguments might no longer be valid.
engine::Routine GameController::LandingResolution(Vec2 cell, BubbleData bulletData) {
    co_await engine::WaitSeconds(0.1f);
    TurnStep("LandingResolution");
    ClearVisited();
    // Gathered before anything bursts or reacts, so the later steps work from the neighbours the
    // shot landed among.
    listNearInsert = GetListBubblesNearCell(cell, 0);

    // Both flags must be cleared here, as the checks that follow can only raise them.
    isHaveBog = false;
    isHavePollute = false;
    if (CheckBubbleInsertBogTransform(cell)) co_return;  // the bog routine ends the turn

    CheckSimilarBubbles(cell, bulletData, shootSuccess, false, true);
    // The cell may already be empty if the shot burst with its group, hence the test.
    if (Bubble* shot = At(cell)) shot->visited = true;

    // Runs after a hit and after a miss: neighbours react to being touched either way, a special
    // may still turn shootSuccess true, and this call also starts the turn end.
    CheckNearBubble(cell, listNearInsert, false, shootSuccess, true, true, false, bulletData.type, bulletData.color);

    if (!shootSuccess) {
        CheckPolluteAndBog2(cell);
        if (isHavePollute) co_return;
    }
    if (At(cell)) {
        if (links.showNoMatchEffect) links.showNoMatchEffect(cell);
        ReactHang7ToInsert(cell);
    }
}

void GameController::CheckNearBubble(Vec2 cell, const std::vector<Bubble*>& listNear, bool deleteNear,
                                     bool& shootSucces, bool isNormalCheck, bool timeOne, bool isShuriken,
                                     BubbleType /*bulletType*/, BubbleColor bulletColor) {
    std::vector<Bubble*> listBubbleCloud;
    if (deleteNear) {
        for (Bubble* b : listNear) {
            // Specials are left standing for the chain below. The list must hold no null here,
            // because b is read without a test.
            if (MathUtils::IsSpecialBubble(b->type) || At(b->row, b->col) != b) continue;
            // The cell is copied before Effect runs, so the removal does not depend on what the
            // effect does to the bubble.
            const int r = b->row;
            const int c = b->col;
            b->Effect(false, 0);
            RemoveBubble(r, c, true);
        }
    } else {
        ReactDirectNeighbours(cell, listNear, timeOne, listBubbleCloud);
    }
    const std::vector<Bubble*> listBubbleHandle = ActivateSpecialChain(listNear, bulletColor, shootSucces);

    // Each special fires in its wave, 0.1 s per wave, later ones also after the extra
    // delay of those before them; the turn end waits for the whole chain. The calls take
    // their entries in the order they fire.
    float s = 0.0f;
    int m = 0;
    auto count = std::make_shared<std::size_t>(0);
    // The delayed calls fire after this method has returned, so the list and the running index are
    // shared among them and live until the last call is gone.
    auto handles = std::make_shared<std::vector<Bubble*>>(listBubbleHandle);
    for (Bubble* special : listBubbleHandle) {
        m = std::max(m, special->idHandle);
        // A special's own extra delay is added after its time is fixed, so it holds back later
        // entries only. If wave 0 has an additionDelay of 0.5, it fires at 0 and a wave 1 entry
        // after it at 0.5 + 0.1 = 0.6 s.
        const float at = s + static_cast<float>(special->idHandle) * 0.1f;
        s += special->bData.additionDelay;
        engine::Tweens::DelayedCall(*this, at, [this, count, handles, bulletColor] {
            // The index moves on even when the special has left its cell, so a missing one does
            // not shift the entries of the calls after it.
            Bubble* entry = (*handles)[(*count)++];
            if (At(entry->row, entry->col) == entry) RunSpecialHandler(*entry, bulletColor);
        });
    }

    // With isShuriken set no FinishShoot is started here, so ending the turn is left to the
    // caller.
    if (isShuriken) return;
    float d = 0.0f;
    if (!listBubbleCloud.empty() && isNormalCheck) {
        HandleBubbleCloud(listBubbleCloud);
        // Two clouds give 2 * 0.3 + 0.15 = 0.75 s.
        d = static_cast<float>(listBubbleCloud.size()) * 0.3f + 0.15f;
    } else {
        // With a highest wave of 2 and 0.5 s of extra delays this is 0.2 + 0.65 = 0.85 s. Without
        // extra delays the 0.15 s margin is dropped and 0.2 s remains.
        d = static_cast<float>(m) * 0.1f + (s > 0.0f ? s + 0.15f : s);
    }
    StartCoroutine(FinishShoot(d, cell));
}

}  // namespace hexpop

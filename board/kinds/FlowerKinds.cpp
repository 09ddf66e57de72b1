/*
 * Keeps the link between a flower and the bubbles that carry its leaves, which is stored on both
 * sides: the flower lists them in hang7Leaves and a leaf points back through bubbleHang7.
 * RefreshLeaves drops links that no longer hold and then takes new neighbours; it runs at a
 * switch, at a nearby insert and in UpdateHang7Bubbles. Leaving and ForgetLeaf undo the link from
 * either end. FallsAlone relies on these links, so code that changes one side must change the
 * other.
 */
#include "board/kinds/FlowerKinds.h"

#include <algorithm>
#include <cmath>

#include "board/Item.h"
#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "presentation/PoolObj.h"

namespace hexpop::flower_kind {

namespace {

constexpr float kLeafBreakTime = 0.85f;
constexpr float kBranchReach = 0.42f;  // from the leaf bubble's centre towards the flower
constexpr float kBranchScale = 0.45f;

engine::SkeletonAnimation* SkeletonOf(const Bubble& flower) {
    return flower.animObject ? flower.animObject->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
}

bool IsBud(const Bubble& flower) { return Item::IsIce(flower.staticItem); }

// The column offsets depend on whether a's row is even or odd, because the rows are staggered; the
// row offsets are shared.
bool Adjacent(const Bubble& a, const Bubble& b) {
    const auto& lc = a.row % 2 == 0 ? MathUtils::lC1 : MathUtils::lC2;
    for (std::size_t i = 0; i < 6; ++i) {
        if (a.row + MathUtils::lR[i] == b.row && a.col + lc[i] == b.col) return true;
    }
    return false;
}

// The pointer is cleared even when there is no pool. The branch is taken off the bubble before it
// goes back, so it does not stay behind as the bubble's child.
void HideBranch(Bubble& leaf) {
    engine::Object* branch = leaf.branchObject;
    leaf.branchObject = nullptr;
    if (!branch || !PoolObj::instance) return;
    branch->transform().SetParent(nullptr, true);
    PoolObj::instance->SetObj(branch);
}

// The branch grows from the flower's side of the leaf bubble, its leaf pointing away.
void ShowBranch(const Bubble& flower, Bubble& leaf) {
    if (leaf.branchObject || !PoolObj::instance) return;
    engine::Object* branch = PoolObj::instance->GetObj(PoolItem::BranchFlower);
    if (!branch) return;
    const engine::Vector2 toFlower = (flower.LocalPos() - leaf.LocalPos()).Normalized();
    branch->transform().SetParent(leaf.ball ? leaf.ball : &leaf.transform(), false);
    branch->transform().SetLocalPosition(engine::Vector3(toFlower * kBranchReach, -0.04f));
    // With the flower straight to the left, toFlower is (-1, 0): the branch sits at x = -0.42,
    // away is 0 degrees and the rotation is -90. The 90 is taken off because the picture points up
    // when unrotated.
    const float away = std::atan2(-toFlower.y, -toFlower.x) * 180.0f / 3.14159265f;
    branch->transform().SetLocalRotation(away - 90.0f);
    branch->transform().SetLocalScale({kBranchScale, kBranchScale, 1.0f});
    leaf.branchObject = branch;
}

// Clears the leaf's side alone; callers take the leaf out of the flower's list themselves.
void LetGo(Bubble& leaf) {
    leaf.bubbleHang7 = nullptr;
    HideBranch(leaf);
}

// Leaves whose bubble left the flower's side (burst, turned away, carried off) are gone.
void DropStaleLeaves(const BoardContext& board, Bubble& flower) {
    auto stale = [&](Bubble* leaf) {
        return leaf->bubbleHang7 != &flower || board.At(leaf->row, leaf->col) != leaf || !Adjacent(flower, *leaf);
    };
    std::vector<Bubble*>& leaves = flower.hang7Leaves;
    // Letting go is done in its own pass, before the list is shortened. LetGo clears bubbleHang7,
    // so those leaves still count as stale below and are erased. A leaf that now belongs to
    // another flower is erased without touching its branch.
    for (Bubble* leaf : leaves) {
        if (stale(leaf) && leaf->bubbleHang7 == &flower) LetGo(*leaf);
    }
    leaves.erase(std::remove_if(leaves.begin(), leaves.end(), stale), leaves.end());
}

// A bubble carries the leaf of one flower at most, so between two flowers the first to refresh
// gets it. The same test keeps a flower from listing a leaf twice.
bool CanCarryLeaf(const Bubble& b) {
    return b.type != BubbleType::Hang7 && !b.bubbleHang7 &&
           (MathUtils::IsColorBubble(b.type) || MathUtils::IsBubbleBreakToBubble(b.type));
}

void RefreshLeaves(BoardContext& board, Bubble& flower) {
    // Comes before the bud test, so a webbed flower still loses stale leaves while the ones that
    // hold stay.
    DropStaleLeaves(board, flower);
    if (IsBud(flower)) return;  // a flower under a cobweb grows no leaves
    for (Bubble* near : board.Near({flower.row, flower.col})) {
        if (!CanCarryLeaf(*near)) continue;
        near->bubbleHang7 = &flower;
        flower.hang7Leaves.push_back(near);
        ShowBranch(flower, *near);
    }
}

void Bloom(Bubble& flower, bool firstTime) {
    engine::SkeletonAnimation* skeleton = SkeletonOf(flower);
    if (!skeleton) return;
    // On later updates the one change is from Bud to Bloom, once the web is gone. After that the
    // track no longer plays Bud, so repeated calls do not restart the bloom.
    if (!firstTime) {
        if (skeleton->state().GetCurrent(0) && !IsBud(flower) && skeleton->FindAnimation("Bloom") &&
            skeleton->state().GetCurrent(0)->animationName() == "Bud") {
            skeleton->SetAnimation(0, "Bloom", false);
            skeleton->AddAnimation(0, "Flower", true, 0.0f);
        }
        return;
    }
    if (IsBud(flower)) {
        skeleton->SetAnimation(0, "Bud", true);
        return;
    }
    skeleton->SetAnimation(0, "Bloom", false);
    skeleton->AddAnimation(0, "Flower", true, 0.0f);
}

}  // namespace

void Placed(BoardContext&, Bubble& flower, int, int) {
    flower.hang7Leaves.clear();
    if (engine::SkeletonAnimation* skeleton = SkeletonOf(flower)) {
        // Each colour has its own flower, so the picture always shows the colour it matches.
        static constexpr const char* kSkins[] = {"blue", "red", "yellow", "green", "pink", "purple", "brown"};
        const auto colour = static_cast<std::size_t>(flower.bData.color);
        // The skin order must match the colour values. A colour outside the list falls back to
        // blue, a negative one too, since the cast makes it very large.
        skeleton->SetSkin(colour < std::size(kSkins) ? kSkins[colour] : "blue");
        skeleton->SetSortingOrder(-10);
    }
}

void SwitchedTo(BoardContext& board, Bubble& flower) {
    // Placed empties the leaf list, so it must run before RefreshLeaves fills it.
    Placed(board, flower, flower.row, flower.col);
    RefreshLeaves(board, flower);
}

void Leaving(BoardContext&, Bubble& flower, int, int) {
    for (Bubble* leaf : flower.hang7Leaves) {
        if (leaf->bubbleHang7 == &flower) LetGo(*leaf);
    }
    flower.hang7Leaves.clear();
}

void ReactToInsert(BoardContext& board, Vec2 cell, const std::vector<Bubble*>& listNear) {
    // A shot that stays beside a flower grows its leaf at once, as the next refresh would.
    if (!board.At(cell.R, cell.C)) return;
    for (Bubble* near : listNear) {
        if (near && near->type == BubbleType::Hang7 && board.At(near->row, near->col) == near) RefreshLeaves(board, *near);
    }
}

// An empty list gives true. Adjacency is tested again here, so a leaf that has moved away does not
// count even before the next refresh drops it.
bool FallsAlone(const Bubble& hang7) {
    return std::none_of(hang7.hang7Leaves.begin(), hang7.hang7Leaves.end(), [&](const Bubble* leaf) {
        return leaf->bubbleHang7 == &hang7 && Adjacent(hang7, *leaf);
    });
}

void UpdateHang7Bubbles(BoardContext& board, bool firstTime, int topRow) {
    // With topRow 8, from is 6 and flowers in rows 0 to 6 are skipped unless this is the first
    // time. With topRow 2 or less, from is 0 and no row is skipped.
    const int from = std::max(0, topRow - 2);
    for (Bubble* flower : board.Kinds().Snapshot(KindList::Hang7)) {
        if (board.At(flower->row, flower->col) != flower) continue;
        if (!firstTime && from > 0 && flower->row <= from) continue;
        RefreshLeaves(board, *flower);
        Bloom(*flower, firstTime);
    }
}

void ForgetLeaf(Bubble& leaf, bool withEffect) {
    // The flower is read first because LetGo clears the pointer to it.
    Bubble* flower = leaf.bubbleHang7;
    if (!flower) return;
    LetGo(leaf);
    auto& leaves = flower->hang7Leaves;
    leaves.erase(std::remove(leaves.begin(), leaves.end(), &leaf), leaves.end());
    if (!withEffect || !PoolObj::instance) return;
    if (engine::Object* breaking = PoolObj::instance->GetObj(PoolItem::FlowerLeafBreak)) {
        // The effect hangs beside the bubble, under the same parent, so it does not move or vanish
        // with the bubble.
        breaking->transform().SetParent(leaf.transform().parent(), false);
        breaking->transform().SetPosition(leaf.transform().position());
        PoolObj::instance->SetObj(breaking, kLeafBreakTime);
    }
}

}  // namespace hexpop::flower_kind

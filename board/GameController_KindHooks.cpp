// The board's words for what the special kinds, the items, the flying target and the
// boosters do. Each forwards to the family of the kind under board/kinds/, where its
// rows and rules live; the turn end calls them through its step table.
#include "board/GameController.h"
#include "board/kinds/AnchorKinds.h"
#include "board/kinds/ArrowKinds.h"
#include "board/kinds/BogKinds.h"
#include "board/kinds/BuddyKinds.h"
#include "board/kinds/ChangerKinds.h"
#include "board/kinds/CloudKind.h"
#include "board/kinds/CounterKinds.h"
#include "board/kinds/FlashKind.h"
#include "board/kinds/FlowerKinds.h"
#include "board/kinds/ItemKinds.h"
#include "board/kinds/KindTable.h"
#include "board/kinds/MirrorKind.h"
#include "board/kinds/MouseKinds.h"
#include "board/kinds/ShellKinds.h"
#include "board/kinds/SpecialKinds.h"
#include "board/kinds/SpitKinds.h"
#include "board/kinds/TimePoisonKind.h"
#include "board/Item.h"
#include "bubble/Bubble.h"

namespace hexpop {

// ---- placing ------------------------------------------------------------------------------------------------

void GameController::AttachRecordAnimation(Bubble& /*bubble*/) {
    // Filled by the bubble's legacy animation clips (the catalogue's animClip), which
    // arrive with the kinds that use them.
}

// Works from the bubble alone, as the two buddy calls below do, so no board context is made for
// it.
void GameController::PlayCobwebDisappear(Bubble& bubble) { item_kind::PlayCobwebDisappear(bubble); }
void GameController::StartBuddyCollectAnimation(Bubble& buddy) { buddy_kind::StartCollectAnimation(buddy); }
void GameController::DressIceBuddyFlyer(engine::Object& flyer, const Bubble& iceBuddy) {
    buddy_kind::DressIceBuddyFlyer(flyer, iceBuddy);
}
// The context is a local that ends with this call, here and in the other forwards, so a family
// function that starts something delayed must not hold on to a reference to it.
void GameController::ShowGoldLevel(Bubble& gold) {
    BoardContext board = Context();
    anchor_kind::ShowGoldLevel(board, gold);
}

// ---- level construction --------------------------------------------------------------------------------------

void GameController::InitSpitBubbles() {
    BoardContext board = Context();
    spit_kind::InitSpitBubbles(board);
}

// CreateFlyingTarget and FlyingTargetRowCount live with the target in GameController_FlyingTarget.cpp.

void GameController::InitRotMouseGroups() {
    BoardContext board = Context();
    mouse_kind::InitRotMouseGroups(board);
}

void GameController::InitListGrassBubble() {
    BoardContext board = Context();
    item_kind::InitListGrassBubble(board);
}

void GameController::UpdateHang7Bubbles(bool firstTime) {
    BoardContext board = Context();
    // The first pass hands over 0 in place of topRowRotMouse. With topRowRotMouse at 5, firstTime
    // gives 0 and a later update gives 5.
    flower_kind::UpdateHang7Bubbles(board, firstTime, firstTime ? 0 : topRowRotMouse);
}

void GameController::ForgetHang7Leaf(Bubble& bubble) { flower_kind::ForgetLeaf(bubble, true); }

void GameController::InitChangeBubble2Colors() {
    BoardContext board = Context();
    changer_kind::InitChangeBubble2Colors(board);
}

// ---- a shot's landing ----------------------------------------------------------------------------------------

bool GameController::CheckBubbleInsertBogTransform(Vec2 cell) {
    BoardContext board = Context();
    // The flag is raised here and not lowered, so LandingResolution clears it just before the
    // call. The return value is the flag itself: if it were still set from an earlier shot, this
    // would report a bog even where EatsShot said no.
    if (bog_kind::EatsShot(board, cell)) isHaveBog = true;
    return isHaveBog;
}

void GameController::CheckPolluteAndBog2(Vec2 cell) {
    BoardContext board = Context();
    // Raises the flag without clearing it, like the bog check. LandingResolution resets it first,
    // calls this when neither a group nor a special made the shot a success, and then reads the
    // flag to decide whether to stop.
    if (bog_kind::TakesUnmatchedShot(board, cell)) isHavePollute = true;
}

void GameController::ReactHang7ToInsert(Vec2 cell) {
    BoardContext board = Context();
    // listNearInsert holds the neighbours gathered at the start of LandingResolution, before the
    // group check and the neighbour reactions, so some of its bubbles may have changed or left
    // their cells by now.
    flower_kind::ReactToInsert(board, cell, listNearInsert);
}

void GameController::UpdatePlasterBubbles() {
    BoardContext board = Context();
    counter_kind::UpdatePlasterBubbles(board);
}

// InsertBullet comes here for shots that are not BulletType::Normal. A type without a case of its
// own still has to end the turn, so the default starts FinishShoot with no delay.
void GameController::HandleBoosterShot(BulletType bulletType, Vec2 cell, const BubbleData& bulletData) {
    // Each booster ends the turn itself once its clear is over (GameController_Boosters.cpp).
    switch (bulletType) {
        case BulletType::Rainbow: RainbowBoosterHandle(cell, shootSuccess, bulletData); break;
        case BulletType::WaterBall: WaterBallBoosterHandle(cell, shootSuccess, bulletData); break;
        case BulletType::Lightning: LightningBoosterHandleV2(cell, shootSuccess, bulletData); break;
        default: StartCoroutine(FinishShoot(0.0f, cell)); break;
    }
}

void GameController::ReactDirectNeighbours(Vec2 cell, const std::vector<Bubble*>& listNear, bool timeOne,
                                           std::vector<Bubble*>& listBubbleCloud) {
    BoardContext board = Context();
    // Each reacts as the kind it was when the pass began: an earlier reaction may have
    // changed or removed it since.
    std::vector<BubbleType> kindsAtLanding;
    // Runs parallel to listNear: entry i is the kind of neighbour i. A null neighbour gets None as
    // a placeholder so that the indexes stay aligned.
    kindsAtLanding.reserve(listNear.size());
    for (const Bubble* b : listNear) kindsAtLanding.push_back(b ? b->type : BubbleType::None);
    for (std::size_t i = 0; i < listNear.size(); ++i) {
        Bubble* b = listNear[i];
        // Skips a null entry, a bubble that no longer stands in its own cell, and one whose kind
        // has changed. If the first neighbour's reaction turns the second from Cloud to Normal,
        // the second does not react again as a Normal.
        if (!b || At(b->row, b->col) != b || b->type != kindsAtLanding[i]) continue;
        // Read before the reaction, because neighbourHit is given the shot's cell and may empty
        // it. A cloud counts when the shot was standing at the moment it was touched.
        const bool shotStands = At(cell) != nullptr;
        KindOf(b->type).neighbourHit(board, *b, cell);
        // Tests the kind from the snapshot, since the reaction may just have changed b->type, and
        // asks the grid again whether the cloud is still in place. The caller's timeOne must also
        // be set.
        if (kindsAtLanding[i] == BubbleType::Cloud && shotStands && timeOne && At(b->row, b->col) == b) {
            listBubbleCloud.push_back(b);
        }
        // Whatever it did, the grass on it is cut.
        if (At(b->row, b->col) == b && Item::IsGrass(b->staticItem)) {
            // The grid was asked again after the reaction, so a neighbour that was removed by its
            // own hit does not have its grass cut here.
            CutGrass(*b);
            PlaySound(TypeAudio::Eff_Flower);
        }
    }
}

std::vector<Bubble*> GameController::ActivateSpecialChain(const std::vector<Bubble*>& listNear,
                                                          BubbleColor bulletColor, bool& shootSucces) {
    BoardContext board = Context();
    // shootSucces is handed on so that a special can make the shot a success without a colour
    // group. CheckNearBubble walks the returned list in order and times each entry by its idHandle
    // and additionDelay.
    return special_kind::ActivateSpecialChain(board, listNear, bulletColor, shootSucces);
}

void GameController::RunSpecialHandler(Bubble& special, BubbleColor bulletColor) {
    BoardContext board = Context();
    // CheckNearBubble calls this from a delayed call, after checking that the special still stands
    // in its cell.
    special_kind::RunSpecialHandler(board, special, bulletColor);
}

void GameController::FlashBubbleHandle(int r, int c) {
    BoardContext board = Context();
    special_kind::FlashBubbleHandle(board, r, c);
}

void GameController::HandleBubbleCloud(const std::vector<Bubble*>& listBubbleCloud) {
    BoardContext board = Context();
    // CheckNearBubble calls this with at least one cloud and then delays the turn end by 0.3 s per
    // cloud plus 0.15 s, so a change to the timing of the clouds has to be matched there.
    cloud_kind::HandleBubbleCloud(board, listBubbleCloud, false);
}

BubbleColor GameController::CloudColor() {
    BoardContext board = Context();
    // ScheduleWave asks for a colour once per cloud, so two clouds beside the same burst can be
    // given different ones.
    return cloud_kind::GetColorForBubbleCloud(board);
}

// EffectListSimilar uses this to keep a time poison that was already hit out of the list its waves
// will strike.
bool GameController::TimePoisonWasHit(const Bubble& timePoison) const { return time_poison_kind::WasHit(timePoison); }

void GameController::TimePoisonIndirectHit(Bubble& timePoison) {
    BoardContext board = Context();
    // Looks the reaction up by the bubble's kind at this moment, not by a fixed TimePoison row.
    // The burst wave calls it after a delay, having checked the bubble's cell but not its kind.
    KindOf(timePoison.type).neighbourMatch(board, timePoison);
}

void GameController::FirstInitMirrorBubbles(BubbleColor gunColour) {
    BoardContext board = Context();
    mirror_kind::FirstInitMirrorBubbles(board, gunColour);
}

void GameController::UpdateMirrorBubbles(BubbleColor switchColor, bool isSwap) {
    BoardContext board = Context();
    mirror_kind::UpdateMirrorBubbles(board, switchColor, isSwap);
}

// ---- connectivity and falling -------------------------------------------------------------------------------

bool GameController::Hang7FallsAlone(const Bubble& hang7) const { return flower_kind::FallsAlone(hang7); }

void GameController::TimePoisonFall(Bubble& bubble) {
    BoardContext board = Context();
    time_poison_kind::Fall(board, bubble);
}

void GameController::SendBatsToNewCells(const std::vector<Bubble*>& looseBats) {
    BoardContext board = Context();
    item_kind::SendBatsToNewCells(board, looseBats);
}

void GameController::CollectBellCat(Bubble& bellCat) {
    BoardContext board = Context();
    buddy_kind::CollectBellCat(board, bellCat);
}

// ---- the turn end (run by the step table) ---------------------------------------------------------------------

#define HEXPOP_FORWARD_TO(method, family_fn) \
    void GameController::method() {          \
        BoardContext board = Context();      \
        family_fn(board);                    \
    }

// The macro fits steps that take no argument and return nothing, where the family function needs
// just the context. A step with a parameter, such as UpdateRotMouse below, has to be written out.
HEXPOP_FORWARD_TO(UpdateTimePoisonBubbles, time_poison_kind::UpdateTimePoisonBubbles)
HEXPOP_FORWARD_TO(UpdateSpitBubbles, spit_kind::UpdateSpitBubbles)
HEXPOP_FORWARD_TO(UpdateAddStep5Bubbles, counter_kind::UpdateAddStep5Bubbles)
HEXPOP_FORWARD_TO(UpdateFrogBubbles, item_kind::UpdateFrogBubbles)
HEXPOP_FORWARD_TO(UpdateSwitchBubble, item_kind::UpdateSwitchBubble)
HEXPOP_FORWARD_TO(UpdateCrabBubbles, item_kind::UpdateCrabBubbles)
HEXPOP_FORWARD_TO(UpdateArrowBubbles, arrow_kind::UpdateArrowBubbles)
HEXPOP_FORWARD_TO(UpdateBombPoisonBubbles, counter_kind::UpdateBombPoisonBubbles)
HEXPOP_FORWARD_TO(UpdateChangeBubble2Colors, changer_kind::UpdateChangeBubble2Colors)
HEXPOP_FORWARD_TO(UpdateCreateBubbles, changer_kind::UpdateCreateBubbles)

#undef HEXPOP_FORWARD_TO

void GameController::UpdateRotMouse(const std::vector<Bubble*>& dropBatList) {
    // Written by hand because the family also needs the list of dropped bats, which the macro has
    // no place for.
    BoardContext board = Context();
    mouse_kind::UpdateRotMouse(board, dropBatList);
}

// MoveFlyingTarget lives with the target in GameController_FlyingTarget.cpp.

}  // namespace hexpop

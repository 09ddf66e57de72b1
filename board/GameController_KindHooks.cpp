// Where the special kinds, the items, the flying target and the boosters plug into the
// board. The board's own bookkeeping for each kind (its list, its counter, its number
// badge) is done here already; what a kind does by itself arrives with that kind, and
// until then its hook below does nothing. Each hook names the kind that fills it.
#include "board/GameController.h"
#include "board/Item.h"
#include "bubble/Bubble.h"
#include "bubble/ColorBuddy.h"
#include "bubble/MathUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "foundation/GameDefine.h"

namespace hexpop {

using engine::Vector3;

// ---- placing and converting -----------------------------------------------------------------------------

void GameController::SetUpInsertedKind(Bubble& bubble, int r, int c) {
    switch (bubble.bData.type) {
        case BubbleType::TimePoison:
            // The time-poison component on its animated object is linked here with the time poison.
            bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_TIME_POISON_VALUE);
            listTimePoisonBubbles.push_back(&bubble);
            for (const Vec2& ref : MathUtils::GetRef(bubble.bData.type, r, c)) {
                if (InGrid(ref.R, ref.C)) gridPath[Index(ref.R)][Index(ref.C)] = false;
            }
            break;
        case BubbleType::Hang7:
            // Its flower colour and main cell are set with the hanging flowers.
            listHang7Bubbles.push_back(&bubble);
            break;
        case BubbleType::AddStep5:
            bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_ADDSTEP_5_VALUE);
            bubble.AddChildObject(PoolItem::NumberAddStep, Vector3(-0.025f, 0.0f, -0.05f));
            listAddStep5Bubbles.push_back(&bubble);
            break;
        case BubbleType::SpitLeft:
        case BubbleType::SpitRight:
            // The spit's skin and idle animation are set with the spit bubbles.
            listSpitBubbles.push_back(&bubble);
            break;
        case BubbleType::ArrowLeft:
        case BubbleType::ArrowRight:
        case BubbleType::ArrowLeftTop:
        case BubbleType::ArrowRightTop:
            // The crossbow is set up with the arrow bubbles.
            listArrowBubbles.push_back(&bubble);
            break;
        case BubbleType::TwoColor:
            // The second colour is drawn with the two-colour bubble.
            bubble.AddChildObject(PoolItem::TwoColor, Vector3(0.0f, 0.0f, 0.0f));
            break;
        case BubbleType::RotMouse: listRotMouseBubbles.push_back(&bubble); break;
        case BubbleType::Mirror: listMirrorBubbles.push_back(&bubble); break;
        case BubbleType::Poison:
            bubble.AddChildObject(PoolItem::NumberNegative3, Vector3(-0.025f, -0.025f, -0.005f));
            break;
        case BubbleType::AddStep:
        case BubbleType::StepBubble:
            bubble.AddChildObject(PoolItem::NumberPositive3, Vector3(-0.025f, -0.025f, -0.005f));
            break;
        case BubbleType::DoubleNormal:
            bubble.AddChildObject(PoolItem::DoubleNormalShield, Vector3(0.0f, 0.0f, -0.0025f));
            break;
        case BubbleType::Plaster:
            bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_PLASTER_VALUE);
            bubble.AddChildObject(PoolItem::NumberPlaster, Vector3(0.005f, -0.05f, -0.0025f));
            listPlasterBubbles.push_back(&bubble);
            break;
        case BubbleType::BombPoison:
            // Its counter text and component are linked with the bomb-poison bubbles.
            bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_BOMB_POISON_VALUE);
            listBombPoisonBubbles.push_back(&bubble);
            break;
        case BubbleType::Sky: listSkyBubbles.push_back(&bubble); break;
        case BubbleType::Gold: listGoldBubbles.push_back(&bubble); break;
        case BubbleType::BubbleAddBubble2:
            bubble.AddChildObject(PoolItem::Magnet, Vector3(0.0f, 0.0f, 0.0f));
            break;
        case BubbleType::NormalAddStep5:
            bubble.AddChildObject(PoolItem::NumberPositive5, Vector3(-0.025f, -0.025f, -0.005f));
            break;
        case BubbleType::ChangeBubble2: listChangeBubble2s.push_back(&bubble); break;
        case BubbleType::Buddy: bubble.InitBuddyColor(); break;
        case BubbleType::CreateBubble:
            // Its looping "Idle" animation starts with the bubble-growing kind.
            listCreateBubbleBubbles.push_back(&bubble);
            break;
        default:
            // RocketBuddy colours, Bog, Star, BellCat, Bog2 and Random pictures
            // are set up by their kinds as they arrive; the rest need nothing.
            break;
    }
}

void GameController::SetUpSwitchedKind(Bubble& bubble, int /*r*/, int /*c*/) {
    switch (bubble.bData.type) {
        case BubbleType::AddStep5:
            bubble.AddChildObject(PoolItem::NumberAddStep, Vector3(-0.025f, 0.0f, -0.05f));
            break;
        case BubbleType::Poison:
            bubble.AddChildObject(PoolItem::NumberNegative3, Vector3(-0.025f, -0.025f, -0.05f));
            break;
        case BubbleType::AddStep:
            bubble.AddChildObject(PoolItem::NumberPositive3, Vector3(-0.025f, -0.025f, -0.05f));
            break;
        case BubbleType::NormalAddStep5:
            bubble.AddChildObject(PoolItem::NumberPositive5, Vector3(-0.025f, -0.025f, -0.005f));
            break;
        case BubbleType::BubbleAddBubble2:
            bubble.AddChildObject(PoolItem::Magnet, Vector3(0.0f, 0.0f, 0.0f));
            break;
        case BubbleType::Plaster:
            // Its "Appear" animation and delayed number are played with the plaster bubble.
            bubble.RemoveChildObject();
            bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_PLASTER_VALUE);
            listPlasterBubbles.push_back(&bubble);
            bubble.AddChildObject(PoolItem::NumberPlaster, Vector3(0.005f, -0.05f, -0.0025f));
            break;
        default:
            // Buddy colours, Bog, Hang7 and Star set-ups arrive with their kinds.
            break;
    }
}

void GameController::AttachRecordAnimation(Bubble& /*bubble*/) {
    // Filled by the bubble's legacy animation clips (the catalogue's animClip), which
    // arrive with the kinds that use them.
}

void GameController::PlayRandomBreak(Bubble& /*bubble*/) {
    // Filled by the Random kind: its BubbleRandom object plays "Active" at double speed.
}

void GameController::PlayCobwebDisappear(Bubble& /*bubble*/) {
    // Filled by the cobweb effect of the Ice item: "Disappear" once, then back to the pool.
}

void GameController::StartBuddyCollectAnimation(Bubble& buddy) {
    if (!buddy.animObject) return;
    if (ColorBuddy* picture = buddy.animObject->GetComponent<ColorBuddy>()) picture->StartCollectAnim();
}

void GameController::DressIceBuddyFlyer(engine::Object& flyer, const Bubble& iceBuddy) {
    ColorBuddy* picture = flyer.GetComponent<ColorBuddy>();
    if (!picture) return;
    picture->InitSkinData(iceBuddy.bData.color, BubbleType::Buddy);
    picture->StartCollectAnim();
}

void GameController::ShowGoldLevel(Bubble& gold) {
    // The picture of its hits left, and a bump.
    gold.UpdateGoldBubbleGraphic(static_cast<int>(gold.bData.valueBad));
}

// ---- level construction ------------------------------------------------------------------------------------

void GameController::InitSpitBubbles() {
    // Filled by the spit bubbles (turn-based kinds).
}

void GameController::CreateFlyingTarget() {
    // Filled by the flying target (HelpGhostBuddied levels).
}

int GameController::FlyingTargetRowCount() const {
    // Filled by the flying target: the rows its first path search gives from the middle
    // of the last grid row. Without it a HelpGhostBuddied level has nothing to count.
    return 0;
}

void GameController::InitRotMouseGroups() {
    // Filled by the rotating mice.
}

void GameController::InitChangeBubble2Colors() {
    // Filled by the colour-changing bubbles (ChangeBubble2).
}

// ---- a shot's landing ----------------------------------------------------------------------------------------

bool GameController::CheckBubbleInsertBogTransform(Vec2 /*cell*/) {
    // Filled by Bog: a hungry bog beside the shot eats it (and ends the turn itself), and
    // Air bubbles beside the shot burst. Returns whether a bog took the shot.
    return isHaveBog;
}

void GameController::CheckPolluteAndBog2(Vec2 /*cell*/) {
    // Filled by Pollute and Bog2: an unsuccessful shot beside them is taken (isHavePollute).
}

void GameController::ReactHang7ToInsert(Vec2 /*cell*/) {
    // Filled by the hanging flowers: each Hang7 among listNearInsert reacts to the shot.
}

void GameController::UpdatePlasterBubbles() {
    // Filled by Plaster: at every landing the counters drop and spent plasters spread.
}

void GameController::HandleBoosterShot(BulletType /*bulletType*/, Vec2 /*cell*/, const BubbleData& /*bulletData*/) {
    // Filled by the in-board boosters (rainbow, water ball, lightning), which end the turn
    // themselves.
}

void GameController::ReactDirectNeighbours(Vec2 /*cell*/, const std::vector<Bubble*>& /*listNear*/,
                                           bool /*timeOne*/, std::vector<Bubble*>& /*listBubbleCloud*/) {
    // Filled by the neighbour-triggered kinds: TimePoison hits, WoodBlock, BellCat, Sky and
    // StepBubble breaking with the shot, Volcano and Meteor taking it, clouds converting,
    // grass cut beside the shot.
}

std::vector<Bubble*> GameController::ActivateSpecialChain(const std::vector<Bubble*>& /*listNear*/,
                                                          BubbleColor /*bulletColor*/, bool& /*shootSucces*/) {
    // Filled by the active specials (Flash, Volcano, Fire, Bomb, Artist, Meteor): the
    // chain of specials reached from the shot, in firing order, each with its wave.
    return {};
}

void GameController::RunSpecialHandler(Bubble& /*special*/, BubbleColor /*bulletColor*/) {
    // Filled by the active specials: the handler of the special's kind.
}

void GameController::HandleBubbleCloud(const std::vector<Bubble*>& /*listBubbleCloud*/) {
    // Filled by Cloud: the clouds turned by the shot colour their neighbours.
}

BubbleColor GameController::CloudColor() {
    // Filled by Cloud: the colour a cloud broken by a burst turns into.
    return bubbleManager ? bubbleManager->GetRandomColor() : BubbleColor::Blue;
}

bool GameController::TimePoisonWasHit(const Bubble& /*timePoison*/) const {
    // Filled by TimePoison: whether its component has been hit already this turn.
    return false;
}

void GameController::TimePoisonIndirectHit(Bubble& /*timePoison*/) {
    // Filled by TimePoison: a burst beside it is an indirect hit.
}

// ---- connectivity and falling -------------------------------------------------------------------------------

bool GameController::Hang7FallsAlone(const Bubble& /*hang7*/) const {
    // Filled by the hanging flowers: a Hang7 whose branch is empty bursts when it has no
    // neighbour at all. Until branches exist no flower bursts this way.
    return false;
}

void GameController::TimePoisonFall(Bubble& /*bubble*/) {
    // Filled by TimePoison: a loose time poison falls through its own behaviour. Until then
    // it stays where it is (it has no list of its own to fall with).
}

void GameController::SendBatsToNewCells(const std::vector<Bubble*>& /*looseBats*/) {
    // Filled by the Bat item: each loose bubble carrying a bat is flown to a new cell.
}

void GameController::CollectBellCat(Bubble& /*bellCat*/) {
    // Filled by BellCat: the cat is collected once when it leaves the board.
}

// ---- the turn resolution, in the order it calls them ----------------------------------------------------------

void GameController::UpdateRotMouse(const std::vector<Bubble*>& /*dropBatList*/) {
    // Filled by the rotating mice (they set onUpdateRotMouse while turning).
}

void GameController::UpdateTimePoisonBubbles() {
    // Filled by TimePoison (sets onHandlePoisonBubble while stealing moves).
}

void GameController::UpdateSpitBubbles() {
    // Filled by SpitLeft/SpitRight (sets onUpdateSplitBubble while pushing).
}

void GameController::UpdateAddStep5Bubbles() {
    // Filled by AddStep5: the counters lose value.
}

void GameController::UpdateFrogBubbles() {
    // Filled by the Frog item (sets onUpdateFrogBubble while jumping).
}

void GameController::UpdateSwitchBubble() {
    // Filled by the switch items: every switch toggles.
}

void GameController::UpdateCrabBubbles() {
    // Filled by the crab items (sets onUpdateCrabBubble while walking).
}

void GameController::UpdateArrowBubbles() {
    // Filled by the arrow bubbles: their turn.
}

void GameController::MoveFlyingTarget() {
    // Filled by the flying target (sets isTargetMoving / isFindingPath).
}

void GameController::UpdateBombPoisonBubbles() {
    // Filled by BombPoison: the counters drop and spent ones cost five moves.
}

void GameController::UpdateChangeBubble2Colors() {
    // Filled by ChangeBubble2: new colours at the end of the turn.
}

void GameController::UpdateCreateBubbles() {
    // Filled by CreateBubble: new bubbles grown beside them.
}

}  // namespace hexpop

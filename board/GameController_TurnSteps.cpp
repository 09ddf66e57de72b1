// The turn resolution as a table: its named steps in the order they run. Before a step
// runs, the board waits while the step's "still busy" predicate holds (the processes of
// the turn it must not overlap); a step may then ask for a pause of its own. A kind with
// a turn-end rule adds its step here, in its place.
#include <array>

#include "board/GameController.h"
#include "bubble/Bubble.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"

namespace hexpop {

// What the steps of one turn pass each other.
struct GameController::TurnEnd {
    Vec2 cell;
    bool withMice = false;  // decided once, when the bursts have settled
    std::vector<Bubble*> dropBatList;
};

struct GameController::TurnEndStep {
    const char* name;
    // nullptr: the step always runs.
    bool (*applies)(const GameController&, const TurnEnd&) = nullptr;
    // Waited on (at least one frame) before the step runs; nullptr: no wait.
    bool (*busy)(const GameController&) = nullptr;
    // Waits for the end of the frame before the step runs.
    bool atEndOfFrame = false;
    // A board rule that is the whole step (most kinds' turn-end rules).
    void (GameController::*rule)() = nullptr;
    // Or the step's own code; returns the seconds to pause after it (0: none).
    float (*run)(GameController&, TurnEnd&) = nullptr;
};

namespace {
bool InMode(ModeGame mode) { return GameManager::eMode == mode; }
}  // namespace

std::span<const GameController::TurnEndStep> GameController::TurnEndSteps() {
    using G = GameController;
    using T = TurnEnd;
    static constexpr std::array kSteps{
        TurnEndStep{.name = "SettleBursts",
                    .busy = [](const G& g) { return g.onEffectSimilar || g.onHandleStarBubble > 0 || g.onSpecialEffects > 0; },
                    .run = [](G& g, T& t) {
                        g.finishedEffectSimilar = true;
                        t.withMice = !g.kinds.Of(KindList::RotMouse).empty();
                        return 0.0f;
                    }},
        // The last burst wave may set a star off in the frame the bursts settle: look again
        // once that frame's delayed calls have run.
        TurnEndStep{.name = "StarBeesHome",
                    .busy = [](const G& g) { return g.onHandleStarBubble > 0; },
                    .atEndOfFrame = true},
        TurnEndStep{.name = "CheckAloneBubble",
                    .applies = [](const G&, const T& t) { return !t.withMice; },
                    .run = [](G& g, T& t) {
                        g.CheckAloneBubble(t.cell);
                        return 0.0f;
                    }},
        TurnEndStep{.name = "CheckAloneBubbleBesideMice",
                    .applies = [](const G&, const T& t) { return t.withMice; },
                    .busy = [](const G& g) { return g.onUpdateArrowBubble; },
                    .run = [](G& g, T& t) {
                        g.CheckAloneBubble(t.cell, t.dropBatList);
                        g.UpdateRotMouse(t.dropBatList);
                        return 0.0f;
                    }},
        TurnEndStep{.name = "MiceTurned",
                    .applies = [](const G&, const T& t) { return t.withMice; },
                    .busy = [](const G& g) { return g.onUpdateRotMouse; }},
        TurnEndStep{.name = "TurnBasedKinds",
                    .run = [](G& g, T&) {
                        g.TurnStep("TurnBasedKinds");
                        return 0.0f;
                    }},
        TurnEndStep{.name = "UpdateTimePoisonBubbles", .rule = &G::UpdateTimePoisonBubbles},
        TurnEndStep{.name = "UpdateSpitBubbles", .rule = &G::UpdateSpitBubbles},
        TurnEndStep{.name = "UpdateAddStep5Bubbles", .rule = &G::UpdateAddStep5Bubbles},
        TurnEndStep{.name = "UpdateFrogBubbles", .rule = &G::UpdateFrogBubbles},
        TurnEndStep{.name = "UpdateSwitchBubble", .rule = &G::UpdateSwitchBubble},
        TurnEndStep{.name = "UpdateCrabBubbles", .rule = &G::UpdateCrabBubbles},
        TurnEndStep{.name = "UpdateArrowBubbles", .rule = &G::UpdateArrowBubbles},
        // An unmatched shot hanging below the view falls when the goal is the flying target.
        TurnEndStep{.name = "DropUnmatchedLowShot",
                    .applies = [](const G& g, const T&) {
                        return InMode(ModeGame::HelpGhostBuddied) && !g.shootSuccess;
                    },
                    .run = [](G& g, T& t) {
                        Bubble* shot = g.At(t.cell);
                        if (shot && shot->row > g.minRow && shot->row > GameDefine::MAX_BOTTOM_VIEW_ROW - 1) {
                            g.DropBubble(shot, false, true);
                        }
                        return 0.0f;
                    }},
        TurnEndStep{.name = "RocketBuddyFlight",
                    .run = [](G& g, T&) {
                        if (!g.onCollectRocketBuddy) return 0.0f;
                        g.onCollectRocketBuddy = false;
                        return 1.0f;
                    }},
        // A rocket buddy's missile fires its group when it lands: the turn waits for it.
        TurnEndStep{.name = "RocketBuddyMissilesLanded",
                    .busy = [](const G& g) { return g.missilesInFlight > 0 || g.onEffectSimilar; }},
        TurnEndStep{.name = "TurnBasedKindsSettled",
                    .busy = [](const G& g) {
                        return g.onHandlePoisonBubble || g.onUpdateSplitBubble || g.onUpdateFrogBubble ||
                               g.onUpdateCrabBubble || g.onUpdateArrowBubble;
                    }},
        TurnEndStep{.name = "MoveFlyingTarget",
                    .applies = [](const G&, const T&) { return InMode(ModeGame::HelpGhostBuddied); },
                    .atEndOfFrame = true,
                    .run = [](G& g, T&) {
                        g.MoveFlyingTarget();
                        return 0.0f;
                    }},
        TurnEndStep{.name = "FlyingTargetSettled",
                    .applies = [](const G&, const T&) { return InMode(ModeGame::HelpGhostBuddied); },
                    .busy = [](const G& g) { return g.isTargetMoving || g.isFindingPath; }},
        TurnEndStep{.name = "UpdateTargetCount",
                    .applies = [](const G& g, const T&) {
                        return InMode(ModeGame::ClearAllBubbles) && g.links.updateTargetCount != nullptr;
                    },
                    .run = [](G& g, T&) {
                        g.TurnStep("UpdateTargetCount");
                        g.links.updateTargetCount(g.GetRemainBubbleCount());
                        return 0.0f;
                    }},
        TurnEndStep{.name = "CheckForPlayExclamationEffect", .rule = &G::CheckForPlayExclamationEffect},
        TurnEndStep{.name = "UpdateBombPoisonBubbles", .rule = &G::UpdateBombPoisonBubbles},
        TurnEndStep{.name = "StateFree",
                    .run = [](G& g, T&) {
                        g.TurnStep("StateFree");
                        GameState::SetState(StateIngame::Free);
                        return 0.0f;
                    }},
        TurnEndStep{.name = "CheckExtendGrid",
                    .run = [](G& g, T&) {
                        g.TurnStep("CheckExtendGrid");
                        g.CheckExtendGrid();
                        return 0.0f;
                    }},
        // A turn in which the flying target flew does not scroll the board.
        TurnEndStep{.name = "CheckSpace",
                    .run = [](G& g, T&) {
                        if (g.isTurnTargetFlying) {
                            g.isTurnTargetFlying = false;
                            return 0.0f;
                        }
                        g.TurnStep("CheckSpace");
                        g.CheckSpace();
                        if (g.links.moveMap) g.links.moveMap();
                        return 0.0f;
                    }},
        TurnEndStep{.name = "CheckEndGame",
                    .applies = [](const G&, const T&) {
                        return InMode(ModeGame::FreeTheBuddies) || InMode(ModeGame::ClearAllBubbles);
                    },
                    .run = [](G& g, T&) {
                        g.TurnStep("CheckEndGame");
                        bool isEndGame = false;
                        std::vector<Bubble*> toFree = g.CheckEndGame(isEndGame);
                        if (isEndGame) g.StartCoroutine(g.FinishBoard(std::move(toFree)));
                        return 0.0f;
                    }},
        // Points for what the turn burst and dropped, with the streak bonus before the
        // streak may end.
        TurnEndStep{.name = "UpdateScore",
                    .run = [](G& g, T&) {
                        const int points = GameDefine::SCORE_PER_BURST * g.normalBubblesCount +
                                           GameDefine::SCORE_PER_DROP * g.dropBubblesCount;
                        if (points > 0 && g.links.updateScore) g.links.updateScore(points, true);
                        return 0.0f;
                    }},
        TurnEndStep{.name = "SuccessStreak",
                    .run = [](G& g, T&) {
                        if (!g.shootSuccess || g.fireSpecial) GameDefine::NUMBER_SUCCESS = 0;
                        return 0.0f;
                    }},
        // On the levels that bring each in-board booster, using one refills the bar.
        TurnEndStep{.name = "RefillBoosterBar",
                    .run = [](G& g, T&) {
                        const int level = PlayerData::CurrentLevel();
                        const bool boosterShot = g.lastShootType == BulletType::Rainbow ||
                                                 g.lastShootType == BulletType::WaterBall ||
                                                 g.lastShootType == BulletType::Lightning;
                        const bool boosterLevel = level == GameDefine::INGAME_BOOSTER_RAINBOW_LEVEL ||
                                                  level == GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL ||
                                                  level == GameDefine::INGAME_BOOSTER_WATERBALL_LEVEL;
                        if (boosterShot && boosterLevel && g.links.refillBoosterBar) {
                            g.links.refillBoosterBar(GameDefine::REFILL_BOOSTER_NUM);
                        }
                        g.normalBubblesCount = 0;
                        g.dropBubblesCount = 0;
                        return 0.0f;
                    }},
        TurnEndStep{.name = "PrepareNextShot",
                    .run = [](G& g, T&) {
                        g.TurnStep("PrepareNextShot");
                        if (g.links.prepareNextShot) {
                            g.links.prepareNextShot();
                        } else {
                            // Without a launcher the board still notices a level that has run out of moves.
                            g.CheckGameOver(false);
                        }
                        return 0.0f;
                    }},
        TurnEndStep{.name = "UpdateChangeBubble2Colors", .rule = &G::UpdateChangeBubble2Colors},
        TurnEndStep{.name = "UpdateCreateBubbles", .rule = &G::UpdateCreateBubbles},
    };
    return kSteps;
}

engine::Routine GameController::FinishShoot(float delay, Vec2 cell) {
    if (finishedShoot) co_return;  // a turn is resolved once
    finishedShoot = true;
    TurnStep("FinishShoot");
    co_await engine::WaitSeconds(delay);

    TurnEnd turn{cell};
    for (const TurnEndStep& step : TurnEndSteps()) {
        if (step.applies && !step.applies(*this, turn)) continue;
        if (step.atEndOfFrame) co_await engine::WaitEndOfFrame();
        if (step.busy) co_await engine::WaitWhile([this, busy = step.busy] { return busy(*this); });
        if (step.rule) (this->*step.rule)();
        const float pause = step.run ? step.run(*this, turn) : 0.0f;
        if (pause > 0.0f) co_await engine::WaitSeconds(pause);
    }
    TurnStep("TurnDone");
}

}  // namespace hexpop

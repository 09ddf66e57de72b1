// The end of the board, game over, and the cheer. The turn resolution itself is the
// step table of GameController_TurnSteps.cpp.
#include <algorithm>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/KindTable.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "presentation/PoolObj.h"

namespace hexpop {

// Reports the step's name to the onTurnStep hook; with no hook set, nothing happens.
void GameController::TurnStep(const char* step) const {
    if (onTurnStep) onTurnStep(step);
}

// Takes the list by value because the coroutine reads it after its wait, when the caller's vector
// is gone. The turn starts it without waiting for it, so the later turn steps carry on meanwhile.
engine::Routine GameController::FinishBoard(std::vector<Bubble*> toFree) {
    co_await engine::WaitSeconds(0.5f);
    TurnStep("FinishBoard");
    for (Bubble* b : toFree) {
        const int r = b->row;
        const int c = b->col;
        // The list was made before the wait: a bubble that has since left its cell is skipped, so
        // whatever stands there now is not removed in its place.
        if (At(r, c) != b) continue;
        b->Effect(false, 0);
        RemoveBubble(r, c, true);
    }
    // Sweeps what the list did not name. The count is sent afterwards so that it describes the
    // swept board.
    ClearAll();
    if (GameManager::eMode == ModeGame::ClearAllBubbles && links.updateTargetCount) {
        links.updateTargetCount(GetRemainBubbleCount());
    }
}

// Looks at the grid twice: first for a bubble that keeps the board going, then for the ones to
// free. An empty list can mean either "not over" or "over with nothing to free", so callers must
// read isEndGame.
std::vector<Bubble*> GameController::CheckEndGame(bool& isEndGame) const {
    isEndGame = false;
    if (GameManager::eMode == ModeGame::HelpGhostBuddied) return {};
    auto carriesBat = [](const Bubble* b) { return b->movingItem && MathUtils::IsBatItem(b->movingItem->type); };
    for (const auto& cells : grid) {
        for (const Bubble* b : cells) {
            // A bat's carrier does not hold up the end, even on a normal colour; the second pass
            // puts it on the list instead.
            if (!b || carriesBat(b)) continue;
            const BubbleKindRow& kind = KindOf(b->type);
            if (kind.normalColour || kind.blocksBoardEnd) return {};
        }
    }
    isEndGame = true;
    std::vector<Bubble*> toFree;
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < col; ++c) {
            Bubble* b = grid[Index(r)][Index(c)];
            // Listed only from its main cell, so a bubble found in several cells is not listed
            // twice.
            if (!b || !b->IsMain(r, c)) continue;
            if (KindOf(b->type).freedAtBoardEnd || carriesBat(b)) toFree.push_back(b);
        }
    }
    return toFree;
}

void GameController::ClearAll() {
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < col; ++c) {
            // Read afresh for each cell, so one emptied by an earlier removal is passed over.
            Bubble* b = grid[Index(r)][Index(c)];
            if (!b) continue;
            b->Effect(false, 0);
            RemoveBubble(r, c, true);
        }
    }
}

// A forced call skips the test of shots, state and loaded shot. Otherwise all three must hold:
// with 0 shots left but a shot loaded that is not normal, play goes on.
void GameController::CheckGameOver(bool forceGameOver) {
    const bool normalLoaded = links.isLoadedShotNormal ? links.isLoadedShotNormal() : true;
    const bool outOfMoves =
        GameDefine::NUMBER_SHOTS <= 0 && GameState::GetState() == State::Ingame && normalLoaded;
    if (!forceGameOver && !outOfMoves) return;

    engine::Log::Info("--- Game Over ---");
    // Set before the links run: from here an unforced call no longer finds Ingame and returns
    // early.
    GameState::SetState(State::GameOver);
    TurnStep("GameOver");
    if (links.gameOver) links.gameOver(forceGameOver);
    if (links.stopMusic) links.stopMusic();
    PlaySound(TypeAudio::Eff_UIPopupLose);
    // Out of moves, the gun is reset at once; a forced end leaves that to GameOverSequence, half a
    // second later.
    if (!forceGameOver && links.resetGunForEndGame) links.resetGunForEndGame();
    StartCoroutine(GameOverSequence(forceGameOver));
}

engine::Routine GameController::GameOverSequence(bool forceGameOver) {
    co_await engine::WaitSeconds(0.5f);
    if (forceGameOver && links.resetGunForEndGame) links.resetGunForEndGame();
    if (links.playLoseAnimations) links.playLoseAnimations();
    co_await engine::WaitSeconds(0.5f);
    // Extra moves granted meanwhile bring the level back: then no popup.
    if (GameState::GetState() == State::GameOver && links.showLosePopup) links.showLosePopup();
}

// ---- the cheer after a big turn ---------------------------------------------------------------------------------

void GameController::CheckForPlayExclamationEffect() {
    const State state = GameState::GetState();
    if (state != State::GameWin && state != State::GameOver && !isCheering &&
        exclamationBubbleCount >= GameDefine::count_bubble_exclamation_1_value) {
        // Set before the delay, not in Cheer, so a second cheer cannot start while the first is
        // waiting.
        isCheering = true;
        // Lets the bursts and drops play out first: 6 burst and 10 dropped give 0.5 + 1.0 = 1.5 s,
        // 4 and 3 give 0.5 s. Both counts must still be this turn's, so this step has to come
        // before RefillBoosterBar zeroes them.
        float delay = normalBubblesCount >= 5 ? 0.5f : 0.0f;
        if (dropBubblesCount > 9) {
            delay += 1.0f;
        } else if (dropBubblesCount > 0) {
            delay += 0.5f;
        }
        StartCoroutine(Cheer(exclamationBubbleCount, delay));
    }
    // Cleared with or without a cheer, so small turns do not add up to one. Cheer gets its own
    // copy of the count.
    exclamationBubbleCount = 0;
}

engine::Routine GameController::Cheer(int count, float delay) {
    co_await engine::WaitSeconds(delay);
    engine::Log::Info("Play Exclamation Effect!!!");
    TurnStep("Cheer");
    if (cheerEffect) cheerEffect->SetActive(true);
    if (count < GameDefine::count_bubble_exclamation_2_value) {
        PlaySound(TypeAudio::Eff_CheerSound_1);
    } else {
        PlaySound(TypeAudio::Eff_CheerSound_2);
        if (cheerObj) {
            cheerObj->gameObject().SetActive(true);
            engine::Tweens::LocalMoveY(*cheerObj, -5.25f, 0.5f)->SetEase(engine::Ease::OutBack);
            // Both moves are started together; the delay holds this one until 1.25 s. It ends at
            // 1.6 s, well before the object is hidden at 2.5 s.
            engine::Tweens::LocalMoveY(*cheerObj, -10.0f, 0.35f)->SetDelay(1.25f)->SetEase(engine::Ease::InBack);
        }
    }
    co_await engine::WaitSeconds(2.5f);
    if (cheerEffect) cheerEffect->SetActive(false);
    if (cheerObj) cheerObj->gameObject().SetActive(false);
    isCheering = false;
}

// ---- freed buddies --------------------------------------------------------------------------------------------------

void GameController::CollectBuddy(Bubble* bubble) {
    if (!bubble) return;
    StartBuddyCollectAnimation(*bubble);
    // The picture is taken off the bubble before the bubble is pooled, so that it can fly on
    // alone.
    engine::Object* flyer = bubble->animObject;
    if (flyer) {
        flyer->transform().SetParent(nullptr, true);
        bubble->animObject = nullptr;
    } else {
        // Without its picture the buddy still counts: the goal must stay reachable.
        engine::Log::Warning("CollectBuddy: buddy at (" + std::to_string(bubble->row) + ", " +
                             std::to_string(bubble->col) + ") has no picture to send");
    }
    VacateCell(*bubble);
    // Reads the bubble's position, so the bubble may go back to the pool only after this.
    SendToGoal(flyer, bubble->transform().position());
    if (PoolObj::instance) PoolObj::instance->SetBubble(bubble);
    PlaySound(TypeAudio::Eff_BuddyRescue);
}

void GameController::CollectIceBuddy(Bubble* bubble) {
    if (!bubble) return;
    // Unlike CollectBuddy, the flyer comes from the pool. Without one the buddy is still sent to
    // the goal, as null.
    engine::Object* flyer = PoolObj::instance ? PoolObj::instance->GetObj(PoolItem::ColorBuddy) : nullptr;
    if (flyer) {
        flyer->transform().SetPosition(bubble->transform().position());
        DressIceBuddyFlyer(*flyer, *bubble);
    }
    VacateCell(*bubble);
    SendToGoal(flyer, bubble->transform().position());
    if (PoolObj::instance) PoolObj::instance->SetBubble(bubble);
}

// Removes the bubble only if the grid still holds it at its own row and column; another bubble
// there stays.
void GameController::VacateCell(Bubble& bubble) {
    if (At(bubble.row, bubble.col) == &bubble) RemoveBubble(bubble.row, bubble.col, true);
}

// The flyer may be null, and collectTarget must cope with that. With no link, the flyer goes back
// to the pool.
void GameController::SendToGoal(engine::Object* flyer, engine::Vector3 from) {
    if (links.collectTarget) {
        links.collectTarget(flyer, from);
    } else if (flyer && PoolObj::instance) {
        PoolObj::instance->SetObj(flyer);  // no top bar to fly to
    }
}

}  // namespace hexpop

/*
 * Keeps the goal count in two steps: the bookkeeping when a target is reported, and the number on
 * screen when it is due to be seen. For a collected target, CollectTarget or CollectTargetBellCat
 * counts it, CollectAfter lets it grow in place, StartCollectTarget flies it to the bar, and
 * UpdateTargetUI then shows the new count. The win has two steps as well: WinDetected changes the
 * game state at once, while UpdateTargetUI starts the board's final clear and the delayed win
 * flow. Outside collaborators are reached through callbacks, which are skipped when unset.
 */
#include "ui/UITopController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/tween/Tweens.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "presentation/PoolManager.h"

namespace hexpop {

void UITopController::Awake() { Instance = this; }

void UITopController::OnDestroy() {
    // If another bar has already taken over Instance, its pointer is left alone.
    if (Instance == this) Instance = nullptr;
}

void UITopController::Start() {
    if (levelTxt) levelTxt("Level " + std::to_string(PlayerData::CurrentLevel()));
    GameDefine::NUMBER_SUCCESS = 0;
    SetTargetCount();
    // NUMBER_SUCCESS was zeroed above, so this adds 0 and merely puts the current score on screen.
    UpdateScore(0, true);
}

void UITopController::SetTargetCount() {
    UpdateTargetTotal();
    for (engine::Object* frame : targetsTop) {
        if (frame) frame->SetActive(false);
    }
    // The mode is used as an index, so a value outside the list, or an empty entry, leaves all
    // frames hidden.
    const int mode = static_cast<int>(GameManager::eMode);
    if (mode >= 0 && mode < static_cast<int>(targetsTop.size()) && targetsTop[static_cast<size_t>(mode)]) {
        targetsTop[static_cast<size_t>(mode)]->SetActive(true);
    }
    // Icons: 0 free the buddies, 1 clear the bubbles, 2 help the ghost.
    size_t icon = 0;
    if (GameManager::eMode == ModeGame::HelpGhostBuddied) icon = 2;
    if (GameManager::eMode == ModeGame::ClearAllBubbles) icon = 1;
    if (!targetIcon) return;
    // The picture is sought in three steps: the catalogue's name, then the fallback for the same
    // icon, then whatever Load returns. Find is used for the first two because its empty result
    // lets the next step run.
    const std::string wanted =
        bubbleManager && icon < bubbleManager->targetIcons.size() ? bubbleManager->targetIcons[icon] : std::string();
    engine::SpritePtr sprite = wanted.empty() ? nullptr : engine::SpriteLibrary::Find(wanted);
    if (!sprite && icon < fallbackTargetIcons.size()) sprite = engine::SpriteLibrary::Find(fallbackTargetIcons[icon]);
    // Neither shipped: the library's placeholder shows the gap plainly.
    if (!sprite) sprite = engine::SpriteLibrary::Load(wanted.empty() ? "Sprites/Goals/missing" : wanted);
    targetIcon->SetSprite(sprite);
}

void UITopController::UpdateTargetTotal() {
    targetTotal = GameManager::countTarget;
    // Targets already collected still count when the total is read again: a total of 8 with 3
    // collected leaves 5.
    targetRemain = targetTotal - targetCurrent;
    ShowCount(targetRemain);
}

void UITopController::ShowCount(int value) {
    shownCount_ = value;
    if (targetCountTxt) targetCountTxt(std::to_string(value));
}

// The meaning of the value depends on the mode: in FreeTheBuddies it is how many were just
// collected, otherwise how many are left. With a total of 5 and 4 collected, a value of 1 leaves 0
// and declares the win before the buddy has flown; in another mode, a value of 4 simply shows 4.
void UITopController::UpdateTargetCount(int value) {
    if (GameManager::eMode == ModeGame::FreeTheBuddies) {
        // The count on screen drops when the flying buddy arrives, not here.
        targetCurrent += value;
        targetRemain = targetTotal - targetCurrent;
        if (targetCurrent == targetTotal) WinDetected();
        return;
    }
    targetRemain = value;
    UpdateTargetUI(false);
    if (targetRemain == 0) WinDetected();
}

void UITopController::WinDetected() {
    // The clear mode reports 0 again after its final clear; the win is declared once.
    if (GameState::state == State::GameWin) return;
    GameState::state = State::GameWin;
    if (resetDirectLineFinishGame) resetDirectLineFinishGame();
    engine::Log::Info("Game Win!!!");
}

void UITopController::UpdateTargetUI(bool playSoundToo) {
    ShowCount(targetRemain);
    // The flag lets the final clear and the win flow start once, even if UpdateTargetUI runs again
    // with 0 left. It is separate from the GameWin state, which in FreeTheBuddies is set before
    // the flight ends.
    if (!isWin && targetRemain == 0) {
        isWin = true;
        if (clearAll) clearAll();
        StartCoroutine(WinFlowAfter(1.0f));
    }
    isCollecting = true;
    if (playSoundToo && playSound) playSound(TypeAudio::Eff_UITargetCount);
    StartCoroutine(CollectingFor(0.75f));
}

engine::Routine UITopController::WinFlowAfter(float delay) {
    co_await engine::WaitRealSeconds(delay);
    if (gameWin) gameWin();
}

engine::Routine UITopController::CollectingFor(float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    isCollecting = false;
}

void UITopController::UpdateScore(int value, bool useNumberSuccess) {
    int add = value;
    // A value of 10 with NUMBER_SUCCESS at 3 adds 10 + 2 * 3 = 16; a negative NUMBER_SUCCESS
    // counts as 0.
    if (useNumberSuccess) add += 2 * std::max(0, GameDefine::NUMBER_SUCCESS);
    if (addScore) addScore(add);
    // The board's own score is preferred; without it the bar keeps a running sum of what it added.
    shownScore_ = currentScore ? currentScore() : shownScore_ + add;
    if (scoreTxt) scoreTxt(std::to_string(shownScore_));
}

void UITopController::CollectTarget(engine::Object* targetObj) {
    UpdateTargetCount(1);
    if (!targetObj) {
        // Nothing to fly to the bar: the count drops at once.
        UpdateTargetUI(true);
        return;
    }
    engine::Transform& t = targetObj->transform();
    // The score number at the target (visual effects) is not shown yet; the score still counts.
    if (PoolManager::Instance) PoolManager::Instance->GetEffectTarget(t.position());
    SetLayerAnimal(targetObj);
    engine::Vector3 p = t.position();
    engine::Tweens::Move(t, {p.x, p.y - 3, p.z}, 0.75f)->SetEase(engine::Ease::OutQuad);
    engine::Tweens::Scale(t, 1.35f, 0.5f)->SetEase(engine::Ease::OutQuad);
    bool voice = engine::Random::Range(0, 2) == 1;
    // The 0.75 s wait equals the length of the downward move, so the flight to the bar sets out
    // from the lowered position.
    StartCoroutine(CollectAfter(targetObj, 0.75f, voice));
}

void UITopController::CollectTargetBellCat(engine::Object* targetObj) {
    UpdateTargetCount(1);
    if (!targetObj) {
        UpdateTargetUI(true);
        return;
    }
    if (PoolManager::Instance) PoolManager::Instance->GetEffectTarget(targetObj->transform().position());
    SetLayerAnimal(targetObj);
    engine::Tweens::Scale(targetObj->transform(), 1.45f, 0.75f)->SetEase(engine::Ease::OutQuad);
    StartCoroutine(CollectAfter(targetObj, 0.75f, false));
}

engine::Routine UITopController::CollectAfter(engine::Object* targetObj, float delay, bool voice) {
    // The target may be destroyed while the routine is suspended, so it is watched from the start
    // and checked after the waits. It must not be null here; both callers have returned by then if
    // it is.
    engine::LifeWatch target = targetObj->Watch();
    if (voice) {
        co_await engine::WaitRealSeconds(0.25f);
        if (playSound) playSound(TypeAudio::Eff_BuddyRescueVoice);
        // The wait before the voice comes out of the delay: 0.25 s + 0.5 s still makes 0.75 s, so
        // the voice does not hold up the flight.
        delay -= 0.25f;
    }
    co_await engine::WaitRealSeconds(delay);
    if (target.expired()) co_return;
    if (canvas) canvas->UpdateLayout();  // headless runs never draw, so place the bar now
    // Without a goal transform the target's own position is used; the distance is then 0 and the
    // flight takes the minimum of 1 s.
    engine::Vector3 to = targetTr ? targetTr->position() : targetObj->transform().position();
    co_await StartCollectTarget(targetObj, targetObj->transform().position(), to, 2.0f);
}

// The time grows with distance and is held to 1..1.75 s: 12 units take 12 / 15 * 1.75 = 1.4 s, and
// 15 or more take 1.75 s.
float UITopController::FlightDuration(engine::Vector3 startPos, engine::Vector3 targetPos) {
    return engine::math::Clamp(engine::Vector3::Distance(startPos, targetPos) / 15.0f * 1.75f, 1.0f, 1.75f);
}

engine::Routine UITopController::StartCollectTarget(engine::Object* targetObj, engine::Vector3 startPos,
                                                    engine::Vector3 targetPos, float scale) {
    (void)scale;  // the flight keeps the size the target grew to
    if (!targetObj) co_return;
    engine::LifeWatch target = targetObj->Watch();
    const float duration = FlightDuration(startPos, targetPos);
    // Swing away from the board's centre line first, then up to the bar.
    const float side = startPos.x > 5.5f ? -1.0f : 1.0f;
    engine::Vector3 p = targetObj->transform().position();
    // From x = 7 the side is -1 and both swing points lie to the left, by at most 1 and 2.5 units;
    // from x = 5.5 or less they lie to the right.
    const float x1 = engine::Random::Range(0.5f, 1.0f);
    const float y1 = engine::Random::Range(0.5f, 1.0f);
    const float x2 = engine::Random::Range(1.5f, 2.5f);
    std::vector<engine::Vector3> points{{p.x + side * x1, p.y + y1, p.z},
                                        {p.x + side * x2, (startPos.y + targetPos.y) * 0.5f, p.z},
                                        targetPos};
    // The flight ignores the time scale, as does the wait below, so both end together.
    engine::Tweens::Path(targetObj->transform(), points, duration)->SetEase(engine::Ease::InQuad)->SetUpdate(true);
    co_await engine::WaitRealSeconds(duration);
    if (target.expired()) co_return;
    // One pulse runs at a time: a second one started on an enlarged frame would take that size as
    // the one to return to. Up and back takes 2 * 0.12 = 0.24 s.
    if (targetAnim && !(pulse_ && pulse_->IsActive())) {
        pulse_ = engine::Tweens::Scale(*targetAnim, 1.15f, 0.12f)->SetLoops(2, engine::LoopType::Yoyo);
    }
    UpdateTargetUI(true);
    if (returnToPool) returnToPool(targetObj);
}

// Changes the renderers of direct children; one on the target itself or deeper down keeps its
// layer.
void UITopController::SetLayerAnimal(engine::Object* targetObj) {
    for (engine::Transform* child : targetObj->transform().children()) {
        if (auto* r = child->gameObject().GetComponent<engine::Renderer>()) {
            r->SetSortingLayerName(GameDefine::SL_UI);
            r->SetSortingOrder(10);
        }
    }
}

}  // namespace hexpop

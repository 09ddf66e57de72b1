/*
 * Runs a level's tutorial from its first highlight to the profile entry that it was shown.
 * ShowHighlight starts a coroutine that turns the layer on with its hole wide open, shrinks the
 * hole onto a named point and then asks for the finger, while Update keeps the hole on that point.
 * HideHighlight ends the tutorial first and opens the hole again afterwards. So two states are
 * kept apart: HELP_GAME means a tutorial runs, an active tutorialMasking means the spotlight is
 * up, and the layer outlives the tutorial while it opens.
 */
#include "ui/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpotlightOverlay.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "ui/UIPopupTutorial.h"

namespace hexpop {

void TutorialManager::Awake() {
    instance = this;
    if (tutorialMasking) tutorialMasking->SetActive(false);
}

void TutorialManager::OnDestroy() {
    // A later manager may already have taken the slot, and destroying this one must not clear it.
    if (instance == this) instance = nullptr;
}

// The result points into tutorialDatas, so it is valid until that vector changes.
const TutorialData* TutorialManager::GetTutorialData(int level) const {
    for (const TutorialData& data : tutorialDatas) {
        if (data.level == level) return &data;
    }
    return nullptr;
}

// The flag hangs on the record's id, not its level: a record with id "swap" uses
// "TutorialShown_swap". Changing an id makes its tutorial count as unseen again.
std::string TutorialManager::SeenKey(const TutorialData& data) { return "TutorialShown_" + data.id; }

bool TutorialManager::Seen(const TutorialData& data) { return PlayerData::GetInt(SeenKey(data), 0) != 0; }

bool TutorialManager::LevelHasTutorial(int level) const {
    const TutorialData* data = GetTutorialData(level);
    if (!data || Seen(*data)) return false;
    // Leaving a tutorial out does not mark it as seen.
    if (leaveOut && leaveOut(*data)) {
        engine::Log::Info("Tutorial " + data->id + " is left out: the scripted run was played without it");
        return false;
    }
    return true;
}

const TutorialData* TutorialManager::CurrentTutorial() const {
    return GetTutorialData(levelPlayed ? levelPlayed() : PlayerData::CurrentLevel());
}

// Looks the point up afresh on each call. An unknown name and an entry with an empty function both
// give null, as calling an empty std::function would throw.
engine::Transform* TutorialManager::Point(const std::string& name) const {
    auto it = highlightPoints.find(name);
    return it != highlightPoints.end() && it->second ? it->second() : nullptr;
}

bool TutorialManager::HighlightShown() const { return tutorialMasking && tutorialMasking->activeSelf(); }

// The answer is the taught action as soon as the layer is on, so already during the shrink, which
// onHighlightAnim marks. It returns to None when FinishTutorial clears HELP_GAME, even though the
// layer is still opening.
TaughtAction TutorialManager::WaitingAction() const {
    if (!GameManager::HELP_GAME || !HighlightShown()) return TaughtAction::None;
    const TutorialData* data = CurrentTutorial();
    return data ? data->taughtAction : TaughtAction::Tap;
}

// ---- the spotlight ---------------------------------------------------------------------

void TutorialManager::SetSpotScale(float scale) {
    spotScale_ = scale;
    if (!highlightMask) return;
    const TutorialData* data = CurrentTutorial();
    const float unit = data ? data->highlightSize : 40.0f;
    // With the fallback size 40, coverScale 80 gives a hole of 3200 and pointScale 5 one of 200.
    highlightMask->SetHoleSize({unit * scale, unit * scale});
}

void TutorialManager::FollowTarget() {
    if (!highlightMask || target_.empty()) return;
    // If the point is gone, the hole stays where it was last put.
    if (engine::Transform* point = Point(target_)) highlightMask->SetHoleOverWorldPoint(point->position(), camera);
}

void TutorialManager::Update() {
    if (HighlightShown()) FollowTarget();
}

void TutorialManager::ShowHighlight(const std::string& target, engine::Vector3 offset) {
    if (!Point(target)) {
        // A record naming a point this scene does not have cannot be shown: the level
        // is played without it rather than waiting on a spotlight over nothing.
        engine::Log::Error("Tutorial: the scene has no point \"" + target + "\" to highlight; the tutorial ends");
        FinishTutorial();
        return;
    }
    if (highlightRoutine_ != 0) StopCoroutine(highlightRoutine_);
    highlightRoutine_ = StartCoroutine(HighlightRoutine(target, offset));
}

void TutorialManager::ShowHighlightAfter(float seconds, const std::string& target, engine::Vector3 offset) {
    if (highlightRoutine_ != 0) StopCoroutine(highlightRoutine_);
    highlightRoutine_ = StartCoroutine(HighlightAfter(seconds, target, offset));
}

engine::Routine TutorialManager::HighlightAfter(float seconds, std::string target, engine::Vector3 offset) {
    co_await engine::WaitRealSeconds(seconds);
    // This coroutine is the one the handle names, and ShowHighlight stops whatever the handle
    // names, so it is cleared first.
    highlightRoutine_ = 0;
    if (GameManager::HELP_GAME) ShowHighlight(target, offset);
}

engine::Routine TutorialManager::HighlightRoutine(std::string target, engine::Vector3 offset) {
    onHighlightAnim = true;
    target_ = target;
    // A tween left from an earlier highlight would go on writing the scale against the new one.
    if (spotTween_) spotTween_->Kill();
    SetSpotScale(coverScale);
    FollowTarget();
    co_await engine::WaitFrame();
    if (tutorialMasking) tutorialMasking->SetActive(true);
    if (highlightMask) highlightMask->SetRaycastTarget(true);
    // The point may have moved during the frame waited.
    FollowTarget();
    spotTween_ = engine::Tweens::Value(*this, coverScale, pointScale, shrinkTime, [this](float s) { SetSpotScale(s); });
    spotTween_->SetUpdate(true);
    co_await engine::WaitRealSeconds(shrinkTime);
    onHighlightAnim = false;
    highlightRoutine_ = 0;
    // The tutorial can end during the shrink, and then no finger may appear.
    if (!GameManager::HELP_GAME || !popupTutorial) co_return;
    const TutorialData* data = CurrentTutorial();
    if (engine::Transform* point = Point(target)) {
        // The record's own offset wins over the caller's. It is subtracted: a point at y 2 with an
        // offset of 0.5 puts the finger at y 1.5.
        const engine::Vector3 from = data && data->fingerOffset ? *data->fingerOffset : offset;
        popupTutorial->CreateFingerWithCustomPos(point->position() - from, data ? data->fingerAnim : "press",
                                                 data ? data->fingerAngle : 0.0f);
    }
}

void TutorialManager::HideHighlight() {
    if (!HighlightShown()) return;
    FinishTutorial();
    if (popupTutorial) popupTutorial->DestroyFinger();
    if (highlightRoutine_ != 0) StopCoroutine(highlightRoutine_);
    highlightRoutine_ = 0;
    onHighlightAnim = false;
    if (spotTween_) spotTween_->Kill();
    // The level is on again: the spotlight opens up without holding back the next aim.
    if (highlightMask) highlightMask->SetRaycastTarget(false);
    // Starts from the current scale, so a shrink cut short opens again without a jump.
    spotTween_ = engine::Tweens::Value(*this, spotScale_, coverScale, shrinkTime, [this](float s) { SetSpotScale(s); });
    spotTween_->SetUpdate(true)->OnComplete([this] {
        if (tutorialMasking) tutorialMasking->SetActive(false);
        target_.clear();
        if (playMainIdle) playMainIdle();
    });
}

// ---- the end of a tutorial ----------------------------------------------------------------

void TutorialManager::FinishTutorial() {
    // HideHighlight can come again while the layer opens; this check keeps the ending from running
    // twice.
    if (!GameManager::HELP_GAME) return;
    GameManager::HELP_GAME = false;
    if (const TutorialData* data = CurrentTutorial()) PlayerData::SetInt(SeenKey(*data), 1);
    if (GameState::state != State::GameWin) GameState::state = State::Ingame;
    // Called last, so the listener finds HELP_GAME cleared and the state already settled.
    if (onTutorialFinished) onTutorialFinished();
}

}  // namespace hexpop

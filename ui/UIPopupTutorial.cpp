/*
 * Runs a level's tutorial from the request to the moment play can go on. ShowHelp picks the path:
 * missing data finishes at once, a highlight-only tutorial goes to the manager, and the rest opens
 * as pages. OnPlayButton walks the pages and HideHelp closes after the last one. AfterClosed then
 * hands over to a highlight, or finishes the tutorial and brings up the finger. These steps share
 * currTutorialData and currentPage, and clickHideHelp blocks presses during the close.
 */
#include "ui/UIPopupTutorial.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "services/Localization.h"
#include "ui/TutorialFinger.h"
#include "ui/TutorialManager.h"
#include "ui/UIPopupController.h"

namespace hexpop {

namespace {

// The localised text with the authored two-character "\n" turned into a line break.
std::string PageText(const std::string& term) {
    if (term.empty()) return {};
    std::string text = Localization::Get(term);
    // Each backslash and n pair shrinks to one character, so the search resumes just past it: in
    // a\nb the pair at index 1 is replaced and the next search starts at 2.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

const engine::Vector3 kHighlightAfterPopupOffset{0, 1, 0};
const engine::Vector3 kHighlightOnlyOffset{0, 2, 0};

}  // namespace

void UIPopupTutorial::Awake() {
    if (playBtn) playBtn->onClick.AddListener(Watch(), [this] { OnPlayButton(); });
    if (fingerUI) fingerUI->SetActive(false);
    if (finger) finger->Hide();
}

// Gives 0 without data, so ShowPage then rejects any index.
int UIPopupTutorial::PageCount() const {
    return currTutorialData ? static_cast<int>(currTutorialData->pages.size()) : 0;
}

void UIPopupTutorial::ShowHelp(int numberTutorial) {
    const TutorialData* data = manager ? manager->GetTutorialData(numberTutorial) : nullptr;
    if (!data) {
        // Nothing to show: the level must not wait on a tutorial that is not there.
        if (manager) manager->FinishTutorial();
        return;
    }
    // Kept for ShowPage and AfterClosed, which read it after this call has returned. The pointer
    // is not owned, so the manager's data must outlive that use.
    currTutorialData = data;
    // A booster is taught with a charged bar, whichever way the tutorial opens.
    if (data->taughtAction == TaughtAction::Booster && refillBoosterBar) refillBoosterBar(8);
    if (data->tutorialType == TutorialData::TutorialType::Highlight) {
        if (popupCtr) popupCtr->FadeOutPanelBG();
        // No popup opens on this path, so AfterClosed does not follow from it.
        if (manager) manager->ShowHighlightAfter(1.0f, data->highlightPoint, kHighlightOnlyOffset);
        return;
    }
    // The start banner leaves the dimming panel up; from the levels that have no banner
    // on, the popup brings its own.
    const bool panelUp = popupCtr && popupCtr->panelPopup && popupCtr->panelPopup->activeSelf();
    ShowPopup(!panelUp);
    // Runs even when ShowPopup returned early because the popup was already open, so a new request
    // still switches the content to its own first page.
    InitPopup(*data);
}

void UIPopupTutorial::ShowPopup(bool doFadeIn) {
    if (IsOpenAndSteady()) return;
    clickHideHelp = false;
    OpenWithContent(doFadeIn, {}, PopInStyles::None());
    if (popupCtr) {
        popupCtr->showPopup = UIPopupController::Tutorial;
    } else if (playSound) {
        playSound(TypeAudio::Eff_UIPopupOpen_2);
    }
    if (playBtnScale) {
        // A growth still running from an earlier opening would compete with the one started below.
        engine::TweenManager::Kill(playBtnScale);
        playBtnScale->SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(*playBtnScale, engine::Vector3{1, 1, 1}, 0.3f)
            ->SetEase(engine::Ease::OutBack, 2.0f)
            ->SetDelay(0.2f)
            ->SetUpdate(true);
    }
    if (fingerUI) fingerUI->SetActive(false);
    // Only one hint timer may run; an older one would bring the finger up too early.
    if (hint_ != 0) StopCoroutine(hint_);
    hint_ = StartCoroutine(HintAfter(hintDelay));
}

engine::Routine UIPopupTutorial::HintAfter(float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    // Cleared as the routine ends, so ShowPopup and HideHelp do not try to stop a finished
    // coroutine.
    hint_ = 0;
    // The popup may have closed during the wait, so its state is tested again.
    if (IsOpenAndSteady() && !clickHideHelp && fingerUI) fingerUI->SetActive(true);
}

void UIPopupTutorial::InitPopup(const TutorialData& tutorialData) {
    currTutorialData = &tutorialData;
    currentPage = 0;
    if (tutorialData.tutorialType == TutorialData::TutorialType::Highlight) return;
    ShowPage(0);
}

void UIPopupTutorial::ShowPage(int page) {
    // An index outside the pages changes nothing, which keeps currentPage valid.
    if (!currTutorialData || page < 0 || page >= PageCount()) return;
    currentPage = page;
    const TutorialPage& p = currTutorialData->pages[static_cast<size_t>(page)];
    if (tutorialAnim) tutorialAnim->SetActive(p.useAnim);
    if (imgHelpGame) {
        imgHelpGame->gameObject().SetActive(!p.useAnim && !p.imageName.empty());
        if (!p.useAnim && !p.imageName.empty()) {
            engine::SpritePtr picture = engine::SpriteLibrary::Find("Tutorials/" + p.imageName);
            if (!picture) engine::Log::Warning("Tutorial picture Tutorials/" + p.imageName + " is missing");
            imgHelpGame->SetSprite(picture);
            // The image was shown on the strength of its name alone; if no sprite was found it is
            // hidden again, so no empty picture stays on screen.
            imgHelpGame->gameObject().SetActive(picture != nullptr);
        }
    }
    if (txtHelpGame) txtHelpGame->SetText(PageText(p.tutorialText));
    // With 3 pages, index 2 is the last (2 + 1 >= 3) and gets the play label; 0 and 1 get the next
    // label.
    const bool last = page + 1 >= PageCount();
    if (playBtnLabel) playBtnLabel->SetText(Localization::Get(last ? "txt_tutorial_play" : "txt_tutorial_next"));
    if (pageCounter) {
        // Index 0 of 3 reads "1 / 3"; a single page shows no counter.
        pageCounter->SetText(PageCount() > 1 ? std::to_string(page + 1) + " / " + std::to_string(PageCount()) : "");
    }
}

void UIPopupTutorial::OnPlayButton() {
    if (!IsOpenAndSteady() || clickHideHelp) return;
    if (currentPage + 1 < PageCount()) {
        if (playSound) playSound(TypeAudio::Eff_ButtonClick);
        ShowPage(currentPage + 1);
        // The new page comes in as the first did.
        if (popupContent) {
            // A quick second press can arrive while the previous page is still growing, so that
            // tween is stopped before the scale is set.
            engine::TweenManager::Kill(popupContent);
            popupContent->SetLocalScale({0.85f, 0.85f, 1});
            engine::Tweens::Scale(*popupContent, engine::Vector3{1, 1, 1}, 0.3f)->SetEase(engine::Ease::OutBack)->SetUpdate(true);
        }
        return;
    }
    HideHelp();
}

void UIPopupTutorial::HideHelp() {
    if (clickHideHelp || !IsOpenAndSteady()) return;
    // Set before the close starts, so further presses return early until AfterClosed clears it.
    clickHideHelp = true;
    if (playSound) playSound(TypeAudio::Eff_ButtonClick);
    if (fingerUI) fingerUI->SetActive(false);
    if (hint_ != 0) StopCoroutine(hint_);
    hint_ = 0;
    CloseWithContent(true, [this] { AfterClosed(); });
}

void UIPopupTutorial::AfterClosed() {
    clickHideHelp = false;
    if (popupCtr) popupCtr->showPopup = UIPopupController::None;
    // With HELP_GAME off, the popup just closes: no highlight, no FinishTutorial and no finger.
    if (!GameManager::HELP_GAME) return;
    if (currTutorialData && currTutorialData->HasHighlight()) {
        if (playMainIdle) playMainIdle();
        // FinishTutorial is not called on this branch, as the tutorial goes on with the highlight.
        if (manager) manager->ShowHighlightAfter(0.5f, currTutorialData->highlightPoint, kHighlightAfterPopupOffset);
        return;
    }
    if (manager) manager->FinishTutorial();
    if (playMainIdle) playMainIdle();
    CreateFinger();
}

// ---- the finger ------------------------------------------------------------------------

void UIPopupTutorial::CreateFinger() {
    // The level comes from levelPlayed when it is set, otherwise from the stored progress. Its
    // data is looked up afresh and not taken from currTutorialData.
    const int level = levelPlayed ? levelPlayed() : PlayerData::CurrentLevel();
    const TutorialData* data = manager ? manager->GetTutorialData(level) : nullptr;
    // A start position of exactly zero counts as no finger, and below a zero end position means a
    // press in place, so neither point can be authored at the origin.
    if (!data || !finger || data->fingerStartPos == engine::Vector3{}) return;
    if (data->fingerEndPos == engine::Vector3{}) {
        finger->PressAt(data->fingerStartPos, data->fingerAnim);
    } else {
        finger->Drag(data->fingerStartPos, data->fingerEndPos);
    }
}

void UIPopupTutorial::CreateFingerWithCustomPos(engine::Vector3 customPos, const std::string& customAnim, float angle) {
    if (finger) finger->PressAt(customPos, customAnim, angle);
}

void UIPopupTutorial::DestroyFinger() {
    // The finger is only hidden, so CreateFinger can bring the same one back.
    if (finger && finger->Showing()) finger->Hide();
}

}  // namespace hexpop

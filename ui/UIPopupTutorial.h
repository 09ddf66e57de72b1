#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "presentation/TypeAudio.h"
#include "ui/TutorialData.h"
#include "ui/UIPopupBase.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace hexpop {

class TutorialFinger;
class TutorialManager;

// The tutorial popup: its pages (a picture or the animated page, and a text), a button
// that turns the page and, on the last one, closes the popup and starts the level or the
// highlight that follows. It also owns the pointing finger of the tutorials.
class UIPopupTutorial : public UIPopupBase {
public:
    engine::Image* imgHelpGame = nullptr;
    engine::Text* txtHelpGame = nullptr;
    engine::Object* fingerTemplate = nullptr;  // the finger's picture, hidden while unused
    engine::Object* fingerUI = nullptr;        // the hint that points at the play button
    engine::Object* tutorialAnim = nullptr;    // the animated page
    engine::Button* playBtn = nullptr;
    engine::Text* playBtnLabel = nullptr;
    engine::Text* pageCounter = nullptr;       // "1 / 2"; empty for a single page
    engine::Transform* playBtnScale = nullptr;  // what pops in after the content
    TutorialFinger* finger = nullptr;          // the live finger: showing or not
    bool clickHideHelp = false;
    const TutorialData* currTutorialData = nullptr;
    int currentPage = 0;
    float hintDelay = 6.0f;  // seconds before the play button gets its hint

    TutorialManager* manager = nullptr;
    std::function<void(int)> refillBoosterBar;  // fills the booster bar so a booster can be taught
    std::function<void()> playMainIdle;
    std::function<void(TypeAudio)> playSound;
    std::function<int()> levelPlayed;

    void Awake() override;

    // From the start of the level: the tutorial of level `numberTutorial`.
    void ShowHelp(int numberTutorial);
    void ShowPopup(bool doFadeIn) override;
    void InitPopup(const TutorialData& tutorialData);
    // The play button: the next page, or, on the last page, the end of the popup.
    void OnPlayButton();
    void HideHelp();

    void CreateFinger();
    void CreateFingerWithCustomPos(engine::Vector3 customPos, const std::string& customAnim, float angle = 0.0f);
    void DestroyFinger();

    int PageCount() const;

private:
    void ShowPage(int page);
    engine::Routine HintAfter(float seconds);
    void AfterClosed();

    engine::RoutineHandle hint_ = 0;
};

}  // namespace hexpop

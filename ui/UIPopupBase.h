#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}  // namespace engine

namespace hexpop {

class UIPopupController;

// How a popup's list of scale objects pops in after its content has grown: each object's
// delay and overshoot by its index.
struct PopInStyle {
    std::function<float(int)> delay;
    std::function<float(int)> overshoot;
    bool firstGrowsInHeightOnly = true;  // object 0 grows in height, not uniformly
};

// The base of every popup of the level scene. A popup is a full-screen branch of the
// popup canvas that is hidden while closed; its transparent backdrop takes every press
// while it shows, so nothing reaches the board. Opening grows the content with ease
// out-back, closing shrinks it with ease in-back; both run on real time so a paused or
// slowed game does not hold a popup half open.
class UIPopupBase : public engine::Component {
public:
    engine::Transform* popupContent = nullptr;  // the panel that scales
    float timeShowPopup = 0.65f;
    float timeHidePopup = 0.35f;
    UIPopupController* popupCtr = nullptr;

    // Opens the popup (with the dimming panel when doFadeIn). Opening a popup that shows
    // already does nothing: a popup is never stacked on itself.
    virtual void ShowPopup(bool doFadeIn);
    // Closes it (fading the panel out afterwards when doFadeOut). Runs once per showing.
    virtual void HidePopup(bool doFadeOut);

    bool IsShown() const { return shown_; }
    bool IsClosing() const { return closing_; }
    bool IsOpenAndSteady() const { return shown_ && !closing_; }

    // The first press of a button acts; every later press of any of the popup's buttons
    // is ignored until the popup opens again. Double taps therefore act once.
    bool TakePress();

    void OnDisable() override;

protected:
    // The shared opening: plays the opening cue, shows the branch, grows the content and
    // pops in `objects` in the given style.
    void OpenWithContent(bool doFadeIn, const std::vector<engine::Transform*>& objects, const PopInStyle& style);
    // The shared closing: the closing cue one frame later, the content shrinks, and when
    // it is gone the branch hides, the panel fades out when asked and `then` runs.
    void CloseWithContent(bool doFadeOut, std::function<void()> then = {});
    // Called once the popup has closed, before the controller opens a queued popup.
    virtual void OnClosed() {}
    // Connects the popup's buttons; runs once, when the popup first opens (the builder
    // sets the buttons after the component is made).
    virtual void WireButtons() {}
    // The press taken did not lead anywhere (a video closed early): buttons act again.
    void ReleasePress() { pressTaken_ = false; }

private:
    engine::Routine PlayCloseCueNextFrame();
    void FinishClosing(bool doFadeOut, const std::function<void()>& then);

    bool shown_ = false;
    bool closing_ = false;
    bool pressTaken_ = false;
    bool wired_ = false;
};

// The pop-in tables of the popups.
namespace PopInStyles {
PopInStyle LoseAndRating();  // 0.2 + 0.1 j; 1.5 for j = 1, else 2
PopInStyle Settings();       // 0.2 up to j = 2, then 0.2 + 0.1 (j - 2); 1.5 for j = 1, 2, else 2
PopInStyle QuitLevel();      // object 0 only, grows uniformly, 0.2; 2
PopInStyle None();
}  // namespace PopInStyles

}  // namespace hexpop

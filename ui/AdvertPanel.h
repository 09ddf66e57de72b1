#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace hexpop {

// One card of the game's own promotion. "{next}" in a text becomes the next level to play.
struct AdvertCard {
    std::string title;
    std::string body;
    std::string picture;  // sprite path
};

// The built-in advert: a full-screen card of the game's own promotion over whatever
// scene is open, with a visible countdown and a close button. An interstitial can be
// closed once its countdown has run out; a rewarded one can be closed at any time, but
// earns its reward only when its countdown reaches the end. While it is shown it takes
// every press; hidden, it takes none.
class AdvertPanel : public engine::Component {
public:
    enum class Kind { Interstitial, Rewarded };

    static inline AdvertPanel* Instance = nullptr;

    // ---- authored (resources/Scenes/Adverts.json) ---------------------------------
    engine::Object* root = nullptr;  // hidden while no advert is shown
    engine::Text* badgeText = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* bodyText = nullptr;
    engine::Image* picture = nullptr;
    engine::Image* countdownRing = nullptr;  // filled by the time left
    engine::Text* countdownText = nullptr;
    engine::Text* hintText = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Text* closeLabel = nullptr;
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 15.0f;
    std::vector<AdvertCard> cards;

    void Awake() override;
    void OnDestroy() override;
    // Confirm on the keyboard or a gamepad works the close button.
    void Update() override;

    // Shows a card; onEarned runs once when a rewarded advert has been watched to the
    // end, onClosed when the player closes it (after onEarned, if it was earned).
    // A second request while one is shown is refused (returns false).
    bool Show(Kind kind, std::function<void()> onEarned, std::function<void()> onClosed);
    // The close button: does nothing while an interstitial's countdown runs.
    void Close();

    bool IsShown() const { return shown_; }
    Kind ShownKind() const { return kind_; }
    bool CanClose() const;
    bool RewardEarned() const { return earned_; }
    float SecondsLeft() const { return secondsLeft_; }
    const AdvertCard& ShownCard() const { return card_; }

private:
    engine::Routine CountDown(float seconds);
    engine::Routine CloseAfterThePress();
    void Tick(float total);
    void ShowCard(const AdvertCard& card);
    void Wire();

    bool wired_ = false;
    bool shown_ = false;
    bool earned_ = false;
    bool countdownDone_ = false;
    bool closing_ = false;
    Kind kind_ = Kind::Interstitial;
    float secondsLeft_ = 0.0f;
    int shownCount_ = 0;
    AdvertCard card_;
    std::function<void()> onEarned_;
    std::function<void()> onClosed_;
};

}  // namespace hexpop

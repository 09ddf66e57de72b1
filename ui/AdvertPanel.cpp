/*
 * Runs one advert at a time over the open scene. Show fills in a card and starts the CountDown
 * coroutine, which works out the time left each frame and has Tick redraw the panel from it. The
 * close button and the Confirm key both end in Close, which hides the panel and hands control back
 * through the closing callback. shown_ guards the cycle: Show refuses while it is set, and Close
 * does nothing without it.
 */
#include "ui/AdvertPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Controls.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PlayerData.h"

namespace hexpop {

namespace {

std::string WithNextLevel(std::string text) {
    const std::string next = std::to_string(PlayerData::BestLevelFinish() + 1);
    // The search resumes behind the inserted number. With level 7 as the best one finished, "Level
    // {next}" becomes "Level 8"; 6 is the length of "{next}".
    for (size_t at = text.find("{next}"); at != std::string::npos; at = text.find("{next}", at + next.size())) {
        text.replace(at, 6, next);
    }
    return text;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(engine::Object* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void AdvertPanel::Awake() {
    Instance = this;
    Wire();
    // An advert shown before Awake ran has to stay visible.
    if (!shown_) SetShown(root, false);
}

void AdvertPanel::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Called from both Awake and Show. wired_ keeps the listener single, since a second one would call
// Close twice for one click.
void AdvertPanel::Wire() {
    // Made in a running scene, Awake comes before the builder has set the button.
    if (wired_ || !closeBtn) return;
    wired_ = true;
    closeBtn->onClick.AddListener(Watch(), [this] { Close(); });
}

bool AdvertPanel::Show(Kind kind, std::function<void()> onEarned, std::function<void()> onClosed) {
    Wire();
    // Refused before any of the advert's state is touched, so the running one keeps its callbacks
    // and its countdown.
    if (shown_) {
        engine::Log::Warning("Advert: one is already shown, the new one is refused");
        return false;
    }
    shown_ = true;
    closing_ = false;
    earned_ = false;
    countdownDone_ = false;
    kind_ = kind;
    onEarned_ = std::move(onEarned);
    onClosed_ = std::move(onClosed);
    // The cards take turns, so two adverts in a row do not say the same thing.
    static const AdvertCard kFallback{"Hexpop", "Level {next} is waiting for you.", ""};
    // With three cards, four adverts in a row show cards 0, 1, 2 and 0 again.
    ShowCard(cards.empty() ? kFallback : cards[static_cast<size_t>(shownCount_) % cards.size()]);
    ++shownCount_;
    SetText(badgeText, kind == Kind::Rewarded ? "Rewarded advert" : "Advert");
    SetShown(root, true);
    StopAllCoroutines();
    StartCoroutine(CountDown(std::max(0.0f, kind == Kind::Rewarded ? rewardedSeconds : interstitialSeconds)));
    return true;
}

void AdvertPanel::ShowCard(const AdvertCard& card) {
    // The card is kept with its placeholders filled in, so ShownCard gives the text the player
    // reads.
    card_ = {WithNextLevel(card.title), WithNextLevel(card.body), card.picture};
    SetText(titleText, card_.title);
    SetText(bodyText, card_.body);
    if (picture) {
        picture->SetSprite(card_.picture.empty() ? nullptr : engine::SpriteLibrary::Find(card_.picture));
        picture->gameObject().SetActive(!card_.picture.empty());
    }
}

engine::Routine AdvertPanel::CountDown(float seconds) {
    // Unscaled time keeps the countdown running while the game's time scale is zero. Measuring
    // from a fixed start, instead of adding up frames, keeps rounding errors from piling up.
    const double start = engine::Time::unscaledTime();
    secondsLeft_ = seconds;
    Tick(seconds);
    while (secondsLeft_ > 0.0f) {
        co_await engine::WaitFrame();
        secondsLeft_ = std::max(0.0f, seconds - static_cast<float>(engine::Time::unscaledTime() - start));
        Tick(seconds);
    }
    // Set before the last Tick, which reads it to hide the ring and to offer Collect or Continue.
    countdownDone_ = true;
    if (kind_ == Kind::Rewarded && !earned_) {
        earned_ = true;
        if (onEarned_) onEarned_();
    }
    Tick(seconds);
}

// Redraws the countdown and the close button for the time left.
void AdvertPanel::Tick(float total) {
    // Rounded up, so the number stays above 0 while time is left: with 4.2 of 5 seconds to go it
    // shows 5 and the ring is filled to 0.84.
    const int whole = static_cast<int>(std::ceil(secondsLeft_));
    if (countdownRing) {
        countdownRing->SetFillAmount(total > 0.0f ? secondsLeft_ / total : 0.0f);
        // The ring's parent holds its backing and the number.
        engine::Transform* ring = countdownRing->transform().parent();
        if (ring) SetShown(&ring->gameObject(), !countdownDone_);
    }
    SetText(countdownText, countdownDone_ ? "" : std::to_string(whole));
    if (kind_ == Kind::Rewarded) {
        SetText(hintText, countdownDone_ ? "Reward earned!" : "Reward in " + std::to_string(whole) +
                                                                  " s - closing now gives no reward");
        SetText(closeLabel, countdownDone_ ? "Collect" : "Close");
        if (closeBtn) {
            SetShown(&closeBtn->gameObject(), true);
            // Greyed while closing still forfeits the reward.
            if (auto* face = closeBtn->GetComponent<engine::Image>()) {
                face->SetColor(countdownDone_ ? engine::Color::White() : engine::Color{0.55f, 0.55f, 0.62f, 1});
            }
        }
    } else {
        SetText(hintText, countdownDone_ ? "" : "You can close this in " + std::to_string(whole) + " s");
        SetText(closeLabel, "Continue");
        if (closeBtn) SetShown(&closeBtn->gameObject(), countdownDone_);
    }
}

void AdvertPanel::Update() {
    if (!CanClose() || closing_ || !engine::Controls::Pressed(engine::Controls::Action::Confirm)) return;
    // Keeps another press during the two-frame wait from starting a second coroutine.
    closing_ = true;
    StartCoroutine(CloseAfterThePress());
}

// The same key also makes the launcher press the screen; that press must still land on
// the panel, so the game never fires the moment the advert goes.
engine::Routine AdvertPanel::CloseAfterThePress() {
    co_await engine::WaitFrame();
    co_await engine::WaitFrame();
    Close();
}

bool AdvertPanel::CanClose() const { return shown_ && (kind_ == Kind::Rewarded || countdownDone_); }

void AdvertPanel::Close() {
    if (!CanClose()) return;
    // This also ends a waiting CloseAfterThePress, which could otherwise close an advert opened by
    // the closing action.
    StopAllCoroutines();
    shown_ = false;
    SetShown(root, false);
    // A rewarded advert closed early drops this callback uncalled, while the closing one still
    // runs. earned_ is left as it is, so that callback can ask RewardEarned.
    onEarned_ = nullptr;
    // Taken out first: the closing action may show the next advert.
    std::function<void()> closed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (closed) closed();
}

}  // namespace hexpop

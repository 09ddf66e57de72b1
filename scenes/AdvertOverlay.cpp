/*
 * Creates the advert canvas in the persistent scene and fills an AdvertPanel with pointers to its
 * elements. Build goes from the outside in: canvas, dimmed root, card, then the texts, picture,
 * countdown ring and close button on the card. Position, size, sprite, font size and colour are
 * looked up in SceneSettings, and the literals in the calls are the fallbacks. The root is
 * switched off at the end, so the returned panel starts hidden.
 */
#include "scenes/AdvertOverlay.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneSettings.h"
#include "ui/AdvertPanel.h"

namespace hexpop {
namespace {

constexpr engine::Vector2 kReference{720, 1280};

// Returns the RectTransform rather than the object, because callers place it first and reach the
// object through gameObject() when they add more components.
engine::RectTransform* Element(const char* name, engine::Transform* parent) {
    return engine::Object::Create(name, parent)->AddComponent<engine::RectTransform>();
}

// The key is a prefix: "picture" reads "picture.position", "picture.size" and "picture.sprite",
// with the passed values as fallbacks.
engine::Image* Picture(const SceneSettings& s, const std::string& key, const char* name, engine::Transform* parent,
                       engine::Vector2 position, engine::Vector2 size, const char* sprite) {
    engine::RectTransform* rt = Element(name, parent);
    rt->Place({0.5f, 0.5f}, s.Vec2(key + ".position", position), s.Vec2(key + ".size", size));
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteLibrary::Find(s.String(key + ".sprite", sprite)));
    // The size then works as a frame: a sprite of other proportions fits inside it instead of
    // being stretched.
    image->SetPreserveAspect(true);
    return image;
}

// Sets the look of a text but no string, so whoever holds the returned pointer has to supply the
// words.
engine::Text* Words(const SceneSettings& s, const std::string& key, const char* name, engine::Transform* parent,
                    engine::Vector2 position, engine::Vector2 size, int fontSize, engine::Color color, bool bold) {
    engine::RectTransform* rt = Element(name, parent);
    rt->Place({0.5f, 0.5f}, s.Vec2(key + ".position", position), s.Vec2(key + ".size", size));
    auto* text = rt->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(s.Int(key + ".fontSize", fontSize));
    text->SetColor(s.Color(key + ".color", color));
    text->SetFont(bold ? engine::Fonts::kDefaultBold : engine::Fonts::kDefault);
    // Labels stay out of hit testing, so the close label cannot take a press in place of the
    // button it lies on.
    text->SetRaycastTarget(false);
    return text;
}

// The titles decide how many cards there are. Three titles with one body give three cards, the
// last two with an empty body, while bodies or pictures beyond the last title are ignored.
std::vector<AdvertCard> Cards(const SceneSettings& s) {
    const std::vector<std::string> titles = s.Strings("cards.titles", {"Hexpop"});
    // "{next}" is passed on as it stands; nothing in this function replaces it.
    const std::vector<std::string> bodies = s.Strings("cards.bodies", {"Level {next} is waiting for you."});
    const std::vector<std::string> pictures = s.Strings("cards.pictures", {});
    std::vector<AdvertCard> cards;
    for (size_t i = 0; i < titles.size(); ++i) {
        cards.push_back({titles[i], i < bodies.size() ? bodies[i] : std::string(),
                         i < pictures.size() ? pictures[i] : std::string()});
    }
    return cards;
}

}  // namespace

AdvertPanel* AdvertOverlay::Build(const SceneSettings& s) {
    engine::EventSystem::Install();
    engine::Object* canvasObj = engine::Object::Create("AdvertCanvas", &engine::SceneManager::PersistentScene());
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(kReference);
    // Above every scene's interface, popups included.
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(s.Int("sortingOrder", 1000));

    engine::RectTransform* root = Element("AdvertRoot", &canvasObj->transform());
    root->Stretch();
    auto* dim = root->gameObject().AddComponent<engine::Image>();
    dim->SetColor(s.Color("dimColor", {0.03f, 0.02f, 0.1f, 0.86f}));  // takes every press while shown

    engine::RectTransform* card = Element("AdvertCard", &root->transform());
    card->Place({0.5f, 0.5f}, s.Vec2("card.position", {0, 0}), s.Vec2("card.size", {640, 1000}));
    auto* cardImage = card->gameObject().AddComponent<engine::Image>();
    cardImage->SetSprite(engine::SpriteLibrary::Find(s.String("card.sprite", "Sprites/UI/advert_card")));
    // Sliced drawing keeps the sprite's borders at their own size while the middle stretches to
    // the card's size.
    cardImage->SetType(engine::ImageType::Sliced);
    engine::Transform* c = &card->transform();

    // The panel sits on the canvas object and not on the root, so switching the root off hides the
    // advert while the panel's own object stays active.
    auto* panel = canvasObj->AddComponent<AdvertPanel>();
    panel->root = &root->gameObject();
    // Positions on the card count from its centre. At the default height of 1000 the card runs
    // from -500 to 500, which puts the badge at 440 near the top and the close button at -400 near
    // the bottom.
    panel->badgeText = Words(s, "badge", "AdvertBadge", c, {0, 440}, {560, 40}, 24, {1, 0.9f, 0.55f, 1}, true);
    panel->picture = Picture(s, "picture", "AdvertPicture", c, {0, 170}, {520, 390}, "");
    panel->titleText = Words(s, "title", "AdvertTitle", c, {0, -80}, {560, 80}, 46, {1, 1, 1, 1}, true);
    panel->bodyText = Words(s, "body", "AdvertBody", c, {0, -190}, {540, 140}, 30, {0.9f, 0.92f, 1, 1}, false);
    panel->hintText = Words(s, "hint", "AdvertHint", c, {0, -300}, {560, 60}, 24, {1, 0.85f, 0.5f, 1}, false);

    engine::RectTransform* ring = Element("AdvertCountdown", c);
    // With the defaults the ring stays inside the card's top right corner: its right edge is at
    // 250 + 48 = 298 of 320, its top at 420 + 48 = 468 of 500.
    ring->Place({0.5f, 0.5f}, s.Vec2("countdown.position", {250, 420}), s.Vec2("countdown.size", {96, 96}));
    auto* ringBack = ring->gameObject().AddComponent<engine::Image>();
    ringBack->SetSprite(engine::SpriteLibrary::Find(s.String("countdown.backSprite", "Sprites/UI/advert_ring_back")));
    ringBack->SetRaycastTarget(false);
    engine::RectTransform* fill = Element("AdvertCountdownFill", &ring->transform());
    // Stretched over the back ring, so "countdown.size" resizes both together.
    fill->Stretch();
    auto* ringFill = fill->gameObject().AddComponent<engine::Image>();
    ringFill->SetSprite(engine::SpriteLibrary::Find(s.String("countdown.sprite", "Sprites/UI/advert_ring")));
    ringFill->SetType(engine::ImageType::Filled);
    ringFill->SetFillMethod(engine::FillMethod::Radial360);
    ringFill->SetFillOrigin(2);
    ringFill->SetRaycastTarget(false);
    panel->countdownRing = ringFill;
    // A child of the ring, so the number moves along when "countdown.position" changes.
    panel->countdownText = Words(s, "countdownText", "AdvertCountdownText", &ring->transform(), {0, 0}, {96, 96}, 40,
                                 {1, 1, 1, 1}, true);

    engine::RectTransform* close = Element("AdvertClose", c);
    close->Place({0.5f, 0.5f}, s.Vec2("close.position", {0, -400}), s.Vec2("close.size", {300, 96}));
    auto* closeImage = close->gameObject().AddComponent<engine::Image>();
    closeImage->SetSprite(engine::SpriteLibrary::Find(s.String("close.sprite", "Sprites/UI/button_normal")));
    closeImage->SetType(engine::ImageType::Sliced);
    panel->closeBtn = close->gameObject().AddComponent<engine::Button>();
    panel->closeLabel = Words(s, "closeLabel", "AdvertCloseLabel", &close->transform(), {0, 4}, {280, 80}, 38,
                              {1, 1, 1, 1}, true);

    // Negative durations from the settings become 0; a setting of -3 gives 0 and 5 stays 5.
    panel->interstitialSeconds = std::max(0.0f, s.Float("interstitialSeconds", 5));
    panel->rewardedSeconds = std::max(0.0f, s.Float("rewardedSeconds", 15));
    panel->cards = Cards(s);
    root->gameObject().SetActive(false);
    return panel;
}

}  // namespace hexpop

/*
 * Keeps a small mark in step with the picture it lies on. Each frame LateUpdate asks ColourToMark
 * for a colour, loads and places the mark again only when the colour or the host's sprite has
 * changed, and copies layer, order, alpha and mask while the mark shows. The shown fields remember
 * the last result for that comparison, and cloning clears them so that a copy starts afresh.
 */
#include "bubble/ColourSymbol.h"

#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/ColourBlindMode.h"

namespace hexpop {
namespace {
// The corner mark of an animated figure: half size, at the lower right of the bubble.
constexpr float kCornerScale = 0.5f;
const engine::Vector3 kCornerOffset{0.3f, -0.3f, 0.0f};
}  // namespace

// The mark is a child of the host's object, so it moves and scales with it. It stays disabled
// until LateUpdate finds a colour.
ColourSymbol* ColourSymbol::AttachTo(engine::SpriteRenderer& host, const Bubble* bubble) {
    engine::Object& holder = host.gameObject();
    engine::Object* mark = engine::Object::Create("colour_symbol", &holder.transform());
    mark->SetLayer(holder.layer());
    auto* symbol = mark->AddComponent<engine::SpriteRenderer>();
    symbol->SetEnabled(false);
    auto* part = holder.AddComponent<ColourSymbol>();
    part->host = &host;
    part->symbol = symbol;
    part->bubble = bubble;
    return part;
}

// Expects a host, which LateUpdate has checked. A sprite on the host decides alone, even when its
// name gives no colour; the bubble's own colour counts only while the host has no sprite.
std::optional<BubbleColor> ColourSymbol::ColourToMark(bool& inCorner) const {
    inCorner = false;
    if (!host->enabled()) return std::nullopt;
    if (const engine::Sprite* picture = host->sprite().get()) return ColourBlindMode::ColourOfSprite(picture->name());
    if (bubble && bubble->animObject && MathUtils::IsColorBubble(bubble->type) &&
        static_cast<int>(bubble->bData.color) < kRealColorCount) {
        inCorner = true;
        return bubble->bData.color;
    }
    return std::nullopt;
}

void ColourSymbol::LateUpdate() {
    if (!host || !symbol) return;
    bool inCorner = false;
    std::optional<BubbleColor> colour = ColourBlindMode::Enabled() ? ColourToMark(inCorner) : std::nullopt;
    // Centre and corner differ in whether the host has a sprite, so a move between them passes
    // this test and reaches Place.
    if (colour.has_value() != shown_ || colour != shownColour_ || host->sprite().get() != shownFor_) {
        shownFor_ = host->sprite().get();
        shownColour_ = colour;
        shown_ = colour.has_value();
        symbol->SetSprite(shown_ ? engine::SpriteLibrary::Load(ColourBlindMode::SymbolSprite(*colour)) : nullptr);
        symbol->SetEnabled(shown_);
        Place(inCorner);
    }
    if (!shown_) return;
    // Above what it marks, in its fade and behind the same mask.
    const engine::Renderer& over = inCorner_ && bubble->meshRender ? *bubble->meshRender : *host;
    // In the corner, layer and order come from the figure's mesh when there is one, while alpha
    // and mask still come from the host. One order higher puts the mark just in front.
    if (symbol->sortingLayerName() != over.sortingLayerName()) symbol->SetSortingLayerName(over.sortingLayerName());
    symbol->SetSortingOrder(over.sortingOrder() + 1);
    symbol->SetAlpha(host->GetAlpha());
    symbol->SetMask(host->mask());
}

void ColourSymbol::Place(bool inCorner) {
    // inCorner_ starts false, which fits the untouched transform of a new mark, so a centred mark
    // needs no placing.
    if (inCorner == inCorner_) return;
    inCorner_ = inCorner;
    engine::Transform& t = symbol->transform();
    t.SetLocalPosition(inCorner ? kCornerOffset : engine::Vector3{});
    float s = inCorner ? kCornerScale : 1.0f;
    t.SetLocalScale({s, s, 1.0f});
}

void ColourSymbol::RemapReferences(const engine::CloneMap& map) {
    host = map.Map(host);
    symbol = map.Map(symbol);
    bubble = map.Map(bubble);
    // Forgetting the last result makes the copy load its mark again as soon as it finds a colour.
    shownFor_ = nullptr;
    shownColour_.reset();
    shown_ = false;
}

bool ColourSymbol::Showing() const { return shown_ && symbol && symbol->enabled(); }

}  // namespace hexpop

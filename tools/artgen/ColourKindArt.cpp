/*
 * Produces one sprite per palette colour for each coloured bubble kind. A kind is described by a
 * Recipe, a function from a colour to a finished Canvas, and Add runs it over BubbleColors and
 * names the results. Kinds that just put a symbol on the ball get their Recipe from Marked; the
 * others pass their own painter.
 */
#include "tools/artgen/ColourKindArt.h"

#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/ColourVariantArt.h"
#include "tools/artgen/CreatureArt.h"
#include "tools/artgen/FlyerArt.h"
#include "tools/artgen/KindMarkArt.h"
#include "tools/artgen/OverlayArt.h"
#include "tools/artgen/Palette.h"

namespace artgen {

namespace {

using Recipe = std::function<Canvas(const BubbleColorArt&)>;

// The plain ball of the colour with a mark on top.
Recipe Marked(Canvas mark) {
    // The closure owns its mark, so temporary pictures can be handed in, and the mark is drawn
    // once and reused for every colour.
    return [mark = std::move(mark)](const BubbleColorArt& colour) {
        Canvas art = BubbleArt::ColorBubble(colour.base, colour.shadow);
        art.Draw(mark, 0, 0);
        return art;
    };
}

void Add(SpriteOutput& out, const std::string& prefix, const char* folder, const Recipe& recipe) {
    for (const BubbleColorArt& colour : BubbleColors()) {
        // The colour name is appended directly, so the prefix has to bring its own trailing
        // underscore.
        std::string name = prefix + colour.name;
        out.Add(CellSprite(name.c_str(), folder), recipe(colour));
    }
}

}  // namespace

void ColourKindArt::Generate(SpriteOutput& out) {
    Add(out, "bubble_buddy_", "Bubbles", [](const BubbleColorArt& c) { return CreatureArt::ColourBuddy(c.base, c.shadow); });
    Canvas rocket = KindMarkArt::RocketBadge();
    // Capturing rocket by reference is enough because Add calls the recipe before it returns and
    // keeps no copy of it.
    Add(out, "bubble_rocket_buddy_", "Bubbles", [&rocket](const BubbleColorArt& c) {
        Canvas art = CreatureArt::ColourBuddy(c.base, c.shadow);
        art.Draw(rocket, 0, 0);
        return art;
    });
    // AddStep5 and NormalAddStep5 share this picture in the catalogue.
    Add(out, "bubble_add_step5_", "Bubbles", Marked(KindMarkArt::StepBadge("+5", true)));
    Add(out, "bubble_add_step_", "Bubbles", Marked(KindMarkArt::StepBadge("+3", false)));
    Add(out, "bubble_mirror_", "Bubbles", ColourVariantArt::Mirror);
    Add(out, "bubble_poison_", "Bubbles", Marked(KindMarkArt::Poison()));
    Add(out, "bubble_bubble_add_bubble2_", "Bubbles", Marked(KindMarkArt::Magnet()));
    Add(out, "bubble_hang7_", "Bubbles", ColourVariantArt::HangFlower);
    Canvas spit = KindMarkArt::SpitFace();
    // Passing spit by name copies it, which leaves the original intact for the mirrored version on
    // the next line.
    Add(out, "bubble_spit_left_", "Bubbles", Marked(spit));
    Add(out, "bubble_spit_right_", "Bubbles", Marked(spit.FlippedX()));
    // The crossbow on top shows where an arrow shoots; its seat on the ball carries a
    // notch the same way (clockwise on screen from "right").
    Add(out, "bubble_arrow_left_", "Bubbles", Marked(FlyerArt::CrossbowSeat(180.0f)));
    Add(out, "bubble_arrow_right_", "Bubbles", Marked(FlyerArt::CrossbowSeat(0.0f)));
    // Canvas y runs down, so 240 degrees points to about (-0.5, -0.87), up and to the left; 300
    // degrees is its mirror image.
    Add(out, "bubble_arrow_left_top_", "Bubbles", Marked(FlyerArt::CrossbowSeat(240.0f)));
    Add(out, "bubble_arrow_right_top_", "Bubbles", Marked(FlyerArt::CrossbowSeat(300.0f)));
    Add(out, "bubble_star_", "Bubbles", Marked(OverlayArt::Star()));
    Add(out, "bubble_two_color_", "Bubbles", ColourVariantArt::TwoColorBase);
    // Keeping the second colour as an overlay lets any base pair with any half, so seven colours
    // need 14 pictures instead of one for each combination.
    Add(out, "overlay_two_color_", "Overlays", ColourVariantArt::TwoColorHalf);
    Add(out, "bubble_double_normal_", "Bubbles", ColourVariantArt::Shielded);
}

}  // namespace artgen

#include "tools/levelgen/KindFamily.h"

namespace levelgen {

const std::vector<KindFamily>& AllFamilies() {
    using P = Placement;
    // The hand-made levels 11-68 show every kind up to the flowers once; the generated
    // chapters bring them back one by one between the families met for the first time,
    // so a player is never handed many rules at once. DoubleNormal, Pollute, IceToxin and
    // IceBuddy wait until the pooled objects they ask for exist in the level scene.
    static const std::vector<KindFamily> families = {
        // name, bubble, coloured, item, chapter, modes, placement, per level, goal, space, alt
        {"flash", 101, false, 0, 4, kAllModes, P::Scattered, 2},
        {"fire", 110, false, 0, 4, kAllModes, P::Scattered, 2},
        {"bomb", 111, false, 0, 4, kAllModes, P::Scattered, 2},
        {"star", 1360, true, 0, 4, kAllModes, P::Scattered, 2},
        {"twocolor", 1370, true, 0, 4, kAllModes, P::Scattered, 4},
        {"cloud", 123, false, 0, 4, kAllModes, P::Scattered, 4},
        {"arrows", 1310, true, 0, 4, kAllModes, P::Scattered, 2, false, false, 1320},
        {"volcano", 109, false, 0, 4, kAllModes, P::CentreLine, 1},
        {"meteor", 115, false, 0, 4, kAllModes, P::LowRows, 2},
        {"artist", 114, false, 0, 4, kAllModes, P::Scattered, 2},
        {"addbubble", 60, true, 0, 4, kAllModes, P::LowRows, 2},
        {"ice", 104, false, 0, 5, kAllModes, P::Scattered, 6},
        {"rocketbuddy", 80, true, 0, 6, kBuddies, P::TopRows, 2, true},
        {"bellcat", 128, false, 0, 6, kBuddies, P::TopRows, 2, true},
        {"wood", 107, false, 0, 7, kAllModes, P::LowRows, 4},
        {"addstep5", 20, true, 0, 8, kAllModes, P::LowRows, 2},
        {"mirror", 30, true, 0, 8, kAllModes, P::Scattered, 2},
        {"air", 108, false, 0, 9, kAllModes, P::Scattered, 4},
        {"grass", -1, false, 11, 10, kAllModes, P::LowRows, 4},
        {"switch", -1, false, 5, 10, kAllModes, P::Scattered, 4},
        {"iron", 102, false, 0, 11, kBuddies, P::Scattered, 4},
        {"changebubble", 124, false, 0, 12, kAllModes, P::Scattered, 2},
        {"createbubble", 125, false, 0, 12, kBuddies | kClear, P::TopRows, 2},
        {"addstep", 50, true, 0, 13, kAllModes, P::Scattered, 2},
        {"cobweb", -1, false, 6, 14, kAllModes, P::Scattered, 4},
        {"crab", -1, false, 10, 14, kBuddies | kClear, P::LowRows, 2},
        {"poison", 40, true, 0, 15, kAllModes, P::Scattered, 2},
        {"frog", -1, false, 2, 16, kBuddies | kClear, P::Scattered, 2},
        {"bat", -1, false, 1, 16, kBuddies | kClear, P::Scattered, 2},
        {"normaladdstep5", 70, true, 0, 17, kAllModes, P::LowRows, 2},
        {"bog", 103, false, 0, 18, kBuddies | kClear, P::LowRows, 2},
        {"stepbubble", 126, false, 0, 19, kAllModes, P::Scattered, 2},
        {"spit", 1300, true, 0, 20, kBuddies | kClear, P::Scattered, 2, false, false, 1330},
        {"random", 131, false, 0, 21, kAllModes, P::Scattered, 2},
        {"plaster", 116, false, 0, 22, kBuddies | kClear, P::TopRows, 2},
        {"bombpoison", 118, false, 0, 22, kBuddies | kClear, P::Scattered, 2},
        {"egg", 113, false, 0, 23, kAllModes, P::Scattered, 2},
        {"mouse", 106, false, 0, 24, kBuddies | kClear, P::Scattered, 2},
        {"sky", 119, false, 0, 25, kBuddies, P::TopRows, 2},
        {"flower", 1260, true, 0, 26, kBuddies | kClear, P::Scattered, 2},
        {"gold", 121, false, 0, 27, kBuddies, P::Scattered, 2},
        {"timepoison", 105, false, 0, 28, kBuddies | kClear, P::CentreLine, 1, false, true},
        {"bog2", 120, false, 0, 30, kBuddies | kClear, P::LowRows, 2},
    };
    return families;
}

const KindFamily* FindFamily(std::string_view name) {
    for (const KindFamily& family : AllFamilies()) {
        if (family.name == name) return &family;
    }
    return nullptr;
}

}  // namespace levelgen

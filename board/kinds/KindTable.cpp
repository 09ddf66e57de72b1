// The table of bubble kinds and items, assembled here from each family's rows. Adding a
// kind: write its family file under board/kinds/ and add its row to the list below.
#include "board/kinds/KindTable.h"

#include <array>

#include "board/kinds/AddBubbleKind.h"
#include "board/kinds/AnchorKinds.h"
#include "board/kinds/ArrowKinds.h"
#include "board/kinds/BogKinds.h"
#include "board/kinds/BuddyKinds.h"
#include "board/kinds/ChangerKinds.h"
#include "board/kinds/CounterKinds.h"
#include "board/kinds/FlowerKinds.h"
#include "board/kinds/ItemKinds.h"
#include "board/kinds/MouseKinds.h"
#include "board/kinds/PlainKinds.h"
#include "board/kinds/RocketBuddyKind.h"
#include "board/kinds/ShellKinds.h"
#include "board/kinds/SpecialKinds.h"
#include "board/kinds/SpitKinds.h"
#include "board/kinds/StarKind.h"
#include "board/kinds/TimePoisonKind.h"

namespace hexpop {

namespace {

// The order here sets what AllBubbleKinds shows, while look-up goes by each row's `type`. A type
// should have one row: with two, SlotsOf would keep the later one.
constexpr std::array kBubbleRows{
    plain_kind::kNormal,           buddy_kind::kBuddy,           rocket_buddy_kind::kRocketBuddy,
    special_kind::kFlash,          plain_kind::kIron,            bog_kind::kBog,
    shell_kind::kIce,              time_poison_kind::kTimePoison, flower_kind::kHang7,
    counter_kind::kAddStep5,       spit_kind::kSpitLeft,         spit_kind::kSpitRight,
    star_kind::kStar,           arrow_kind::kArrowLeft,       arrow_kind::kArrowRight,
    arrow_kind::kArrowLeftTop,     arrow_kind::kArrowRightTop,   shell_kind::kTwoColor,
    mouse_kind::kRotMouse,         plain_kind::kMirror,          plain_kind::kWoodBlock,
    plain_kind::kAir,              buddy_kind::kBellCat,         special_kind::kVolcano,
    special_kind::kFire,           special_kind::kBomb,          bog_kind::kPollute,
    shell_kind::kEgg,              special_kind::kArtist,        special_kind::kMeteor,
    counter_kind::kPoison,         counter_kind::kAddStep,       shell_kind::kDoubleNormal,
    counter_kind::kPlaster,        shell_kind::kIceToxin,        counter_kind::kBombPoison,
    anchor_kind::kSky,             bog_kind::kBog2,              anchor_kind::kGold,
    add_bubble_kind::kBubbleAddBubble2, buddy_kind::kIceBuddy,      shell_kind::kCloud,
    counter_kind::kNormalAddStep5, changer_kind::kChangeBubble2, changer_kind::kCreateBubble,
    shell_kind::kRandom,           counter_kind::kStepBubble,    plain_kind::kNone,
};

constexpr std::array kItemRows{
    item_kind::kNone,  item_kind::kBat,   item_kind::kFrog,  item_kind::kSwitchOff,
    item_kind::kSwitchOn, item_kind::kRandomSwitch, item_kind::kIce, item_kind::kCrab1,
    item_kind::kCrab2, item_kind::kCrab3, item_kind::kRandomCrab, item_kind::kGrass,
};

// The fallback rows, made of the defaults alone. HasKindRow and HasItemKindRow recognise them by
// address, so look-ups must hand out these very objects and not copies.
constexpr BubbleKindRow kUnknownBubble{};
constexpr ItemKindRow kUnknownItem{};

// Look-up by the enum's value; the types are small numbers except None.
constexpr std::size_t kSlots = 64;

// Starts with every slot on the fallback, then points the slot of each row's type at that row, so
// no slot is left null. The slots keep addresses into `rows`, which must therefore live as long as
// the table. A negative type turns into a huge value in the unsigned cast and gets no slot, just
// like one of 64 or more; Find reaches such rows by its scan.
template <class Row, std::size_t N>
constexpr std::array<const Row*, kSlots> SlotsOf(const std::array<Row, N>& rows, const Row& unknown) {
    std::array<const Row*, kSlots> slots{};
    for (auto& slot : slots) slot = &unknown;
    for (const Row& row : rows) {
        const auto value = static_cast<std::size_t>(row.type);
        if (value < kSlots) slots[value] = &row;
    }
    return slots;
}

constexpr auto kBubbleSlots = SlotsOf(kBubbleRows, kUnknownBubble);
constexpr auto kItemSlots = SlotsOf(kItemRows, kUnknownItem);

// A value from 0 to 63 is answered by its slot alone, whether that holds a row or the fallback.
// Any other value is compared with the rows one by one: 5 reads slots[5], while -1 or 64 walks the
// rows and ends at `unknown` if none matches. The result is a reference to a static row, so
// callers may keep it.
template <class Row, std::size_t N>
const Row& Find(const std::array<const Row*, kSlots>& slots, const std::array<Row, N>& rows, const Row& unknown,
                int value) {
    if (value >= 0 && static_cast<std::size_t>(value) < kSlots) return *slots[static_cast<std::size_t>(value)];
    for (const Row& row : rows) {
        if (static_cast<int>(row.type) == value) return row;
    }
    return unknown;
}

}  // namespace

const BubbleKindRow& KindOf(BubbleType type) {
    return Find(kBubbleSlots, kBubbleRows, kUnknownBubble, static_cast<int>(type));
}

const ItemKindRow& ItemKindOf(ItemType type) {
    return Find(kItemSlots, kItemRows, kUnknownItem, static_cast<int>(type));
}

// The spans view the static arrays above, so they stay valid for the whole run. The fallback rows
// are not part of them.
std::span<const BubbleKindRow> AllBubbleKinds() { return kBubbleRows; }
std::span<const ItemKindRow> AllItemKinds() { return kItemRows; }

// Compares addresses and not contents: a row that happened to hold nothing but defaults would
// still count as the type's own.
bool HasKindRow(BubbleType type) { return &KindOf(type) != &kUnknownBubble; }
bool HasItemKindRow(ItemType type) { return &ItemKindOf(type) != &kUnknownItem; }

}  // namespace hexpop

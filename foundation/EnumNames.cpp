/*
 * Translates the game's enums to text and back. Each enum has one constant table of value and name
 * pairs, and two generic searches walk it: one from value to name for ToString, one from name to
 * value for the Parse functions. The catalogue reader depends on the second direction, so the
 * texts here are also the spelling its JSON must use. Neither direction fails hard: an unlisted
 * value prints as "?", and an unlisted name gives nullopt. The tables are never changed, so calls
 * need no set-up and no order.
 */
#include "foundation/EnumNames.h"

#include <array>
#include <utility>

namespace hexpop {
namespace {

// N has to be written out and must equal the number of rows. Too many rows do not compile, but too
// few do: the spare slots are filled with the enum's zero value and an empty name, and an empty
// text would then parse as that value. Raise N together with each row added.
template <class Enum, std::size_t N>
using NameTable = std::array<std::pair<Enum, std::string_view>, N>;

// Searches from the top and returns the first row with this value, so the position of a row need
// not match the enum's number. The view points into a string literal and stays valid after the
// call.
template <class Enum, std::size_t N>
std::string_view NameOf(const NameTable<Enum, N>& table, Enum value) {
    for (const auto& [v, name] : table) {
        if (v == value) return name;
    }
    // Reached when an enumerator has no row, or when a number outside the enum was cast to it. The
    // compiler does not report a missing row, so "?" in a log is the sign of one. The mark cannot
    // be read back, as no table lists it as a name.
    return "?";
}

// The reverse search, by exact text: case and spaces count, so "blue" or "Blue " does not find
// "Blue". Names must be unique within a table, because a second row with the same text could never
// be reached.
template <class Enum, std::size_t N>
std::optional<Enum> ValueOf(const NameTable<Enum, N>& table, std::string_view name) {
    for (const auto& [v, n] : table) {
        if (n == name) return v;
    }
    // nullopt means the name is unknown, which differs from finding a row called "None". Callers
    // should test for it rather than treat None as the failure value.
    return std::nullopt;
}

// These texts are what a bubble row's "type" may hold, so renaming one makes the catalogue reader
// drop the rows that still use the old text. Some names differ only by a trailing number, such as
// "Bog" and "Bog2" or "AddStep" and "AddStep5"; whole names are compared, so one never matches as
// the start of the other.
constexpr NameTable<BubbleType, 48> kBubbleTypeNames{{
    {BubbleType::Normal, "Normal"},
    {BubbleType::Buddy, "Buddy"},
    {BubbleType::RocketBuddy, "RocketBuddy"},
    {BubbleType::Flash, "Flash"},
    {BubbleType::Iron, "Iron"},
    {BubbleType::Bog, "Bog"},
    {BubbleType::Ice, "Ice"},
    {BubbleType::TimePoison, "TimePoison"},
    {BubbleType::Hang7, "Hang7"},
    {BubbleType::AddStep5, "AddStep5"},
    {BubbleType::SpitLeft, "SpitLeft"},
    {BubbleType::SpitRight, "SpitRight"},
    {BubbleType::Star, "Star"},
    {BubbleType::ArrowLeft, "ArrowLeft"},
    {BubbleType::ArrowRight, "ArrowRight"},
    {BubbleType::ArrowLeftTop, "ArrowLeftTop"},
    {BubbleType::ArrowRightTop, "ArrowRightTop"},
    {BubbleType::TwoColor, "TwoColor"},
    {BubbleType::RotMouse, "RotMouse"},
    {BubbleType::Mirror, "Mirror"},
    {BubbleType::WoodBlock, "WoodBlock"},
    {BubbleType::Air, "Air"},
    {BubbleType::BellCat, "BellCat"},
    {BubbleType::Volcano, "Volcano"},
    {BubbleType::Fire, "Fire"},
    {BubbleType::Bomb, "Bomb"},
    {BubbleType::Pollute, "Pollute"},
    {BubbleType::Egg, "Egg"},
    {BubbleType::Artist, "Artist"},
    {BubbleType::Meteor, "Meteor"},
    {BubbleType::Poison, "Poison"},
    {BubbleType::AddStep, "AddStep"},
    {BubbleType::DoubleNormal, "DoubleNormal"},
    {BubbleType::Plaster, "Plaster"},
    {BubbleType::IceToxin, "IceToxin"},
    {BubbleType::BombPoison, "BombPoison"},
    {BubbleType::Sky, "Sky"},
    {BubbleType::Bog2, "Bog2"},
    {BubbleType::Gold, "Gold"},
    {BubbleType::BubbleAddBubble2, "BubbleAddBubble2"},
    {BubbleType::IceBuddy, "IceBuddy"},
    {BubbleType::Cloud, "Cloud"},
    {BubbleType::NormalAddStep5, "NormalAddStep5"},
    {BubbleType::ChangeBubble2, "ChangeBubble2"},
    {BubbleType::CreateBubble, "CreateBubble"},
    {BubbleType::Random, "Random"},
    {BubbleType::StepBubble, "StepBubble"},
    {BubbleType::None, "None"},
}};

// Seven real colours and None, which makes 8 rows. "None" is a valid name here: a row with
// "color": "None" is accepted and gets BubbleColor::None.
constexpr NameTable<BubbleColor, 8> kBubbleColorNames{{
    {BubbleColor::Blue, "Blue"},
    {BubbleColor::Red, "Red"},
    {BubbleColor::Yellow, "Yellow"},
    {BubbleColor::Green, "Green"},
    {BubbleColor::Pink, "Pink"},
    {BubbleColor::Purple, "Purple"},
    {BubbleColor::Brown, "Brown"},
    {BubbleColor::None, "None"},
}};

// Item rows are matched against these texts exactly as spelled, so a row must write "RadnomCrab"
// and "CrabType_1", underscore included. "Ice" is also a bubble type; the two don't clash because
// each enum searches its own table.
constexpr NameTable<ItemType, 12> kItemTypeNames{{
    {ItemType::None, "None"},
    {ItemType::Bat, "Bat"},
    {ItemType::Frog, "Frog"},
    {ItemType::SwitchOff, "SwitchOff"},
    {ItemType::SwitchOn, "SwitchOn"},
    {ItemType::RandomSwitch, "RandomSwitch"},
    {ItemType::Ice, "Ice"},
    {ItemType::CrabType_1, "CrabType_1"},
    {ItemType::CrabType_2, "CrabType_2"},
    {ItemType::CrabType_3, "CrabType_3"},
    {ItemType::RadnomCrab, "RadnomCrab"},
    {ItemType::Grass, "Grass"},
}};

// The row order is not the order of the goal icons. HelpGhostBuddied is second here but has icon
// 2, and ClearAllBubbles is third but has icon 1, so never use a row position as an icon index.
constexpr NameTable<ModeGame, 3> kModeGameNames{{
    {ModeGame::FreeTheBuddies, "FreeTheBuddies"},
    {ModeGame::HelpGhostBuddied, "HelpGhostBuddied"},
    {ModeGame::ClearAllBubbles, "ClearAllBubbles"},
}};

// Text and enumerator share the spelling "Deactive"; "Inactive" would not parse.
constexpr NameTable<BubbleStatus, 2> kBubbleStatusNames{{
    {BubbleStatus::Active, "Active"},
    {BubbleStatus::Deactive, "Deactive"},
}};

// None is a listed value, so it prints as "None" and not as "?", and its text parses back to it.
constexpr NameTable<MapBoosterType, 3> kMapBoosterTypeNames{{
    {MapBoosterType::BonusMove, "BonusMove"},
    {MapBoosterType::BonusSwap, "BonusSwap"},
    {MapBoosterType::None, "None"},
}};

// There is no None row, so "None" gives nullopt here, unlike in the booster table above.
constexpr NameTable<State, 7> kStateNames{{
    {State::Home, "Home"},
    {State::Ingame, "Ingame"},
    {State::GameWin, "GameWin"},
    {State::GameOver, "GameOver"},
    {State::Pause, "Pause"},
    {State::Waiting, "Waiting"},
    {State::Exit, "Exit"},
}};

// "Runing" has to be written just so in text meant for parsing. "Wait" belongs to this enum and
// "Waiting" to State, and neither parser accepts the other's word.
constexpr NameTable<StateIngame, 3> kStateIngameNames{{
    {StateIngame::Free, "Free"},
    {StateIngame::Runing, "Runing"},
    {StateIngame::Wait, "Wait"},
}};

// Both bubble and item rows name their "animObjectType" from this table. Several texts, such as
// "RocketBuddy", "TwoColor" and "BellCat", are bubble types as well, but others differ: the bubble
// type is "SpitLeft" while the pool item is "BubbleSplitLeft". Take the text from the table of the
// field being filled.
constexpr NameTable<PoolItem, 79> kPoolItemNames{{
    {PoolItem::GunDot, "GunDot"},
    {PoolItem::BubbleShadow, "BubbleShadow"},
    {PoolItem::TargetGhost, "TargetGhost"},
    {PoolItem::Missile, "Missile"},
    {PoolItem::ColorBuddy, "ColorBuddy"},
    {PoolItem::RocketBuddy, "RocketBuddy"},
    {PoolItem::RocketFly, "RocketFly"},
    {PoolItem::BeeFly, "BeeFly"},
    {PoolItem::TimePoisonAnim, "TimePoisonAnim"},
    {PoolItem::NumberNegative, "NumberNegative"},
    {PoolItem::NumberPositive, "NumberPositive"},
    {PoolItem::Hang7Bubble, "Hang7Bubble"},
    {PoolItem::BranchFlower, "BranchFlower"},
    {PoolItem::NumberAddStep, "NumberAddStep"},
    {PoolItem::SwitchItem, "SwitchItem"},
    {PoolItem::CrabItem, "CrabItem"},
    {PoolItem::MainFlower, "MainFlower"},
    {PoolItem::Crossbow, "Crossbow"},
    {PoolItem::TwoColor, "TwoColor"},
    {PoolItem::BatItem, "BatItem"},
    {PoolItem::FrogItem, "FrogItem"},
    {PoolItem::FrogEffect, "FrogEffect"},
    {PoolItem::IceBall, "IceBall"},
    {PoolItem::BubbleStar, "BubbleStar"},
    {PoolItem::BubbleBog, "BubbleBog"},
    {PoolItem::BubbleSplitLeft, "BubbleSplitLeft"},
    {PoolItem::BubbleSplitRight, "BubbleSplitRight"},
    {PoolItem::BoosterLightning, "BoosterLightning"},
    {PoolItem::BoosterRainbow, "BoosterRainbow"},
    {PoolItem::BoosterWaterBall, "BoosterWaterBall"},
    {PoolItem::RotateBorder, "RotateBorder"},
    {PoolItem::ProjectileRainbow, "ProjectileRainbow"},
    {PoolItem::MoveBonusEffect, "MoveBonusEffect"},
    {PoolItem::QueenStage, "QueenStage"},
    {PoolItem::TargetRocket, "TargetRocket"},
    {PoolItem::RocketExplosion, "RocketExplosion"},
    {PoolItem::LightningEffect, "LightningEffect"},
    {PoolItem::LightningExplosionEffect, "LightningExplosionEffect"},
    {PoolItem::BallGlow, "BallGlow"},
    {PoolItem::WaterBallEffect, "WaterBallEffect"},
    {PoolItem::CobwebEffect, "CobwebEffect"},
    {PoolItem::FlowerLeafBreak, "FlowerLeafBreak"},
    {PoolItem::BubbleFlash, "BubbleFlash"},
    {PoolItem::LightningShoot, "LightningShoot"},
    {PoolItem::BubbleMirror, "BubbleMirror"},
    {PoolItem::BubbleRotMouse, "BubbleRotMouse"},
    {PoolItem::GrassItem, "GrassItem"},
    {PoolItem::GrassBreak, "GrassBreak"},
    {PoolItem::BellCat, "BellCat"},
    {PoolItem::BubbleVolcano, "BubbleVolcano"},
    {PoolItem::VolcanoDrop, "VolcanoDrop"},
    {PoolItem::VolcanoExplosion, "VolcanoExplosion"},
    {PoolItem::BubbleFire, "BubbleFire"},
    {PoolItem::BubbleBomb, "BubbleBomb"},
    {PoolItem::PolluteSpread, "PolluteSpread"},
    {PoolItem::ArtistActive, "ArtistActive"},
    {PoolItem::BubbleArtist, "BubbleArtist"},
    {PoolItem::BubbleMeteor, "BubbleMeteor"},
    {PoolItem::MeteorFly, "MeteorFly"},
    {PoolItem::NumberNegative3, "NumberNegative3"},
    {PoolItem::NumberPositive3, "NumberPositive3"},
    {PoolItem::DoubleNormalShield, "DoubleNormalShield"},
    {PoolItem::NumberPlaster, "NumberPlaster"},
    {PoolItem::BubblePlaster, "BubblePlaster"},
    {PoolItem::BubbleIceToxin, "BubbleIceToxin"},
    {PoolItem::BubbleBombPoison, "BubbleBombPoison"},
    {PoolItem::BombPoisonFly, "BombPoisonFly"},
    {PoolItem::BogBubbleSpiral, "BogBubbleSpiral"},
    {PoolItem::BubbleBog2, "BubbleBog2"},
    {PoolItem::Magnet, "Magnet"},
    {PoolItem::UfoEffect, "UfoEffect"},
    {PoolItem::IceBuddyBubble, "IceBuddyBubble"},
    {PoolItem::MagicHatSmoke, "MagicHatSmoke"},
    {PoolItem::NumberPositive5, "NumberPositive5"},
    {PoolItem::ChangeBubble, "ChangeBubble"},
    {PoolItem::ChangeColorEffect, "ChangeColorEffect"},
    {PoolItem::BubbleCreate, "BubbleCreate"},
    {PoolItem::BubbleRandom, "BubbleRandom"},
    {PoolItem::None, "None"},
}};

// A bubble row's "typeAudio" must be one of these, prefix included: "MagicHat" fails where
// "Eff_MagicHat" works. There is no "None" row, so a row that writes "None" is dropped; leaving
// the field out keeps the record's default. This is the longest table, and finding its last name
// takes 101 comparisons, so parse once when loading and keep the enum value.
constexpr NameTable<TypeAudio, 101> kTypeAudioNames{{
    {TypeAudio::BG_Music, "BG_Music"},
    {TypeAudio::BG_SelectLevel, "BG_SelectLevel"},
    {TypeAudio::BG_Home, "BG_Home"},
    {TypeAudio::BG_Win, "BG_Win"},
    {TypeAudio::Eff_BubbleShoot, "Eff_BubbleShoot"},
    {TypeAudio::Eff_BubbleSwap, "Eff_BubbleSwap"},
    {TypeAudio::Eff_ButtonClick, "Eff_ButtonClick"},
    {TypeAudio::Eff_BubbleShootMiss, "Eff_BubbleShootMiss"},
    {TypeAudio::Eff_NormalBubbleBreak, "Eff_NormalBubbleBreak"},
    {TypeAudio::Eff_BoosterShoot, "Eff_BoosterShoot"},
    {TypeAudio::Eff_UIStar, "Eff_UIStar"},
    {TypeAudio::Eff_UIPopupOpen, "Eff_UIPopupOpen"},
    {TypeAudio::Eff_UI5MoveLeft, "Eff_UI5MoveLeft"},
    {TypeAudio::Eff_UIUpdateMoveNumber, "Eff_UIUpdateMoveNumber"},
    {TypeAudio::Eff_UIPopupLose, "Eff_UIPopupLose"},
    {TypeAudio::Eff_UIStartGame, "Eff_UIStartGame"},
    {TypeAudio::Eff_UIPopupClose, "Eff_UIPopupClose"},
    {TypeAudio::Eff_UITargetCount, "Eff_UITargetCount"},
    {TypeAudio::Eff_UIPopupWin, "Eff_UIPopupWin"},
    {TypeAudio::Eff_UIStarHit, "Eff_UIStarHit"},
    {TypeAudio::Eff_UIStar_1, "Eff_UIStar_1"},
    {TypeAudio::Eff_UIStar_2, "Eff_UIStar_2"},
    {TypeAudio::Eff_UIStar_3, "Eff_UIStar_3"},
    {TypeAudio::Eff_UIPopupOpen_2, "Eff_UIPopupOpen_2"},
    {TypeAudio::Eff_UIPopupClose_2, "Eff_UIPopupClose_2"},
    {TypeAudio::Eff_IceBreak, "Eff_IceBreak"},
    {TypeAudio::Eff_IronBreak, "Eff_IronBreak"},
    {TypeAudio::Eff_FlashActive, "Eff_FlashActive"},
    {TypeAudio::Eff_BoosterActive, "Eff_BoosterActive"},
    {TypeAudio::Eff_BubbleBounce, "Eff_BubbleBounce"},
    {TypeAudio::Eff_BubbleShootBonus, "Eff_BubbleShootBonus"},
    {TypeAudio::Eff_BuddyRescue, "Eff_BuddyRescue"},
    {TypeAudio::Eff_ClearTop, "Eff_ClearTop"},
    {TypeAudio::Eff_Rocket, "Eff_Rocket"},
    {TypeAudio::Eff_Flower, "Eff_Flower"},
    {TypeAudio::Eff_SpitBubble, "Eff_SpitBubble"},
    {TypeAudio::Eff_StarBubble, "Eff_StarBubble"},
    {TypeAudio::Eff_ArrowBubbleActive, "Eff_ArrowBubbleActive"},
    {TypeAudio::Eff_BogBubbleDie, "Eff_BogBubbleDie"},
    {TypeAudio::Eff_ItemCrabWalk, "Eff_ItemCrabWalk"},
    {TypeAudio::Eff_ItemSwitch, "Eff_ItemSwitch"},
    {TypeAudio::Eff_ItemFrogJump, "Eff_ItemFrogJump"},
    {TypeAudio::Eff_ItemBatFly, "Eff_ItemBatFly"},
    {TypeAudio::Eff_CheerSound_1, "Eff_CheerSound_1"},
    {TypeAudio::Eff_CheerSound_2, "Eff_CheerSound_2"},
    {TypeAudio::Eff_CheerFirework, "Eff_CheerFirework"},
    {TypeAudio::Eff_OpenGift, "Eff_OpenGift"},
    {TypeAudio::Eff_MapBooster, "Eff_MapBooster"},
    {TypeAudio::Eff_WinOpen, "Eff_WinOpen"},
    {TypeAudio::Eff_CatFly, "Eff_CatFly"},
    {TypeAudio::Eff_UIOpenClosePopup, "Eff_UIOpenClosePopup"},
    {TypeAudio::Eff_UIHeartGift, "Eff_UIHeartGift"},
    {TypeAudio::Eff_BoosterAppear, "Eff_BoosterAppear"},
    {TypeAudio::Eff_TargetFly, "Eff_TargetFly"},
    {TypeAudio::Eff_BuddyRescueVoice, "Eff_BuddyRescueVoice"},
    {TypeAudio::Eff_BirdRocketStart, "Eff_BirdRocketStart"},
    {TypeAudio::Eff_PipeBubble, "Eff_PipeBubble"},
    {TypeAudio::Eff_Crown, "Eff_Crown"},
    {TypeAudio::Eff_UIMapStar_1, "Eff_UIMapStar_1"},
    {TypeAudio::Eff_UIMapStar_2, "Eff_UIMapStar_2"},
    {TypeAudio::Eff_UIMapStar_3, "Eff_UIMapStar_3"},
    {TypeAudio::Eff_UIMapUnlockLevel, "Eff_UIMapUnlockLevel"},
    {TypeAudio::Eff_EndGameWin, "Eff_EndGameWin"},
    {TypeAudio::Eff_OpenChest, "Eff_OpenChest"},
    {TypeAudio::Eff_QueenJump, "Eff_QueenJump"},
    {TypeAudio::Eff_OpenQueenCage, "Eff_OpenQueenCage"},
    {TypeAudio::Eff_Start_Cat_1, "Eff_Start_Cat_1"},
    {TypeAudio::Eff_Start_Cat_2, "Eff_Start_Cat_2"},
    {TypeAudio::Eff_Start_Cat_3, "Eff_Start_Cat_3"},
    {TypeAudio::Eff_Start_Cat_4, "Eff_Start_Cat_4"},
    {TypeAudio::Eff_Start_Cat_5, "Eff_Start_Cat_5"},
    {TypeAudio::Eff_Start_Cat_6, "Eff_Start_Cat_6"},
    {TypeAudio::Eff_BoosterRainbow, "Eff_BoosterRainbow"},
    {TypeAudio::Eff_BoosterWaterBall, "Eff_BoosterWaterBall"},
    {TypeAudio::Eff_BoosterLightning, "Eff_BoosterLightning"},
    {TypeAudio::Eff_ItemBatFlyOut, "Eff_ItemBatFlyOut"},
    {TypeAudio::Eff_ItemFrogJumpOut, "Eff_ItemFrogJumpOut"},
    {TypeAudio::Eff_ItemCrabActive, "Eff_ItemCrabActive"},
    {TypeAudio::Eff_ItemCrabDrop, "Eff_ItemCrabDrop"},
    {TypeAudio::Eff_BogBubbleEat1, "Eff_BogBubbleEat1"},
    {TypeAudio::Eff_BogBubbleEat2, "Eff_BogBubbleEat2"},
    {TypeAudio::Eff_DarkCatActive, "Eff_DarkCatActive"},
    {TypeAudio::Eff_DarkCatDie, "Eff_DarkCatDie"},
    {TypeAudio::Eff_DarkCatHit1, "Eff_DarkCatHit1"},
    {TypeAudio::Eff_DarkCatHit2, "Eff_DarkCatHit2"},
    {TypeAudio::Eff_DarkCatExplosion, "Eff_DarkCatExplosion"},
    {TypeAudio::Eff_StarBubbleBee, "Eff_StarBubbleBee"},
    {TypeAudio::Eff_ArrowRotate, "Eff_ArrowRotate"},
    {TypeAudio::Eff_RotMouseRotate, "Eff_RotMouseRotate"},
    {TypeAudio::Eff_WoodBreak, "Eff_WoodBreak"},
    {TypeAudio::Eff_AirBreak, "Eff_AirBreak"},
    {TypeAudio::Eff_BombBreak, "Eff_BombBreak"},
    {TypeAudio::Eff_FireBreak, "Eff_FireBreak"},
    {TypeAudio::Eff_PolluteSpread, "Eff_PolluteSpread"},
    {TypeAudio::Eff_EggCrack, "Eff_EggCrack"},
    {TypeAudio::Eff_ArtistActive, "Eff_ArtistActive"},
    {TypeAudio::Eff_PlasterBubble, "Eff_PlasterBubble"},
    {TypeAudio::Eff_Bog2BubbleBreak, "Eff_Bog2BubbleBreak"},
    {TypeAudio::Eff_Bog2BubbleSpiral, "Eff_Bog2BubbleSpiral"},
    {TypeAudio::Eff_BubbleAddBubble, "Eff_BubbleAddBubble"},
    {TypeAudio::Eff_MagicHat, "Eff_MagicHat"},
}};

}  // namespace

// The overloads are told apart by argument type, so a value must keep its enum type; a plain int
// finds no overload if the enums are scoped. A new enum needs its table, an overload here and a
// parser below.
std::string_view ToString(BubbleType value) { return NameOf(kBubbleTypeNames, value); }
std::string_view ToString(BubbleColor value) { return NameOf(kBubbleColorNames, value); }
std::string_view ToString(ItemType value) { return NameOf(kItemTypeNames, value); }
std::string_view ToString(ModeGame value) { return NameOf(kModeGameNames, value); }
std::string_view ToString(BubbleStatus value) { return NameOf(kBubbleStatusNames, value); }
std::string_view ToString(MapBoosterType value) { return NameOf(kMapBoosterTypeNames, value); }
std::string_view ToString(State value) { return NameOf(kStateNames, value); }
std::string_view ToString(StateIngame value) { return NameOf(kStateIngameNames, value); }
std::string_view ToString(PoolItem value) { return NameOf(kPoolItemNames, value); }
// The result is a view, not a std::string, so joining it to text with + may need an explicit
// std::string around it.
std::string_view ToString(TypeAudio value) { return NameOf(kTypeAudioNames, value); }

// Parsers have a name per enum because C++ cannot overload on the return type alone, and the same
// text can belong to several enums: "None" is a bubble type, a colour, an item type, a map booster
// and a pool item. Distinct names also let the catalogue reader take the address of one without a
// cast.
std::optional<BubbleType> ParseBubbleType(std::string_view name) { return ValueOf(kBubbleTypeNames, name); }
std::optional<BubbleColor> ParseBubbleColor(std::string_view name) { return ValueOf(kBubbleColorNames, name); }
// Parsing "None" succeeds with ItemType::None, so a test of has_value() does not tell whether a
// real item was named.
std::optional<ItemType> ParseItemType(std::string_view name) { return ValueOf(kItemTypeNames, name); }
std::optional<ModeGame> ParseModeGame(std::string_view name) { return ValueOf(kModeGameNames, name); }
std::optional<BubbleStatus> ParseBubbleStatus(std::string_view name) { return ValueOf(kBubbleStatusNames, name); }
std::optional<MapBoosterType> ParseMapBoosterType(std::string_view name) { return ValueOf(kMapBoosterTypeNames, name); }
std::optional<State> ParseState(std::string_view name) { return ValueOf(kStateNames, name); }
std::optional<StateIngame> ParseStateIngame(std::string_view name) { return ValueOf(kStateIngameNames, name); }
// The name is only looked at during the call and the result holds just the enum value, so a
// temporary string may be passed, as the catalogue reader does.
std::optional<PoolItem> ParsePoolItem(std::string_view name) { return ValueOf(kPoolItemNames, name); }
// ToString and this function undo each other for every listed sound: BG_Music becomes "BG_Music"
// and parses back to BG_Music. A sound without a row becomes "?" and then nullopt.
std::optional<TypeAudio> ParseTypeAudio(std::string_view name) { return ValueOf(kTypeAudioNames, name); }

}  // namespace hexpop

#pragma once

namespace hexpop {

// Shared vocabulary of the whole game. The numbers are stored in level files,
// the catalogue and the profile, so they never change.

enum class BubbleColor : int {
    Blue = 0,
    Red = 1,
    Yellow = 2,
    Green = 3,
    Pink = 4,
    Purple = 5,
    Brown = 6,
    None = 7,
};

inline constexpr int kRealColorCount = 7;  // Blue .. Brown

enum class BubbleType : int {
    Normal = 0,
    Buddy = 1,
    RocketBuddy = 2,
    Flash = 3,
    Iron = 4,
    Bog = 5,
    Ice = 6,
    TimePoison = 7,
    Hang7 = 8,
    AddStep5 = 9,
    SpitLeft = 10,
    SpitRight = 11,
    Star = 12,
    ArrowLeft = 13,
    ArrowRight = 14,
    ArrowLeftTop = 15,
    ArrowRightTop = 16,
    TwoColor = 17,
    RotMouse = 18,
    Mirror = 19,
    WoodBlock = 20,
    Air = 21,
    BellCat = 22,
    Volcano = 23,
    Fire = 24,
    Bomb = 25,
    Pollute = 26,
    Egg = 27,
    Artist = 28,
    Meteor = 29,
    Poison = 30,
    AddStep = 31,
    DoubleNormal = 32,
    Plaster = 33,
    IceToxin = 34,
    BombPoison = 35,
    Sky = 36,
    Bog2 = 37,
    Gold = 38,
    BubbleAddBubble2 = 39,
    IceBuddy = 40,
    Cloud = 41,
    NormalAddStep5 = 42,
    ChangeBubble2 = 43,
    CreateBubble = 44,
    Random = 45,
    StepBubble = 46,
    None = 200,
};

// An item is an object carried by a bubble. RandomSwitch and RadnomCrab (spelled so)
// only appear in level files; building the level turns them into a concrete kind.
enum class ItemType : int {
    None = 0,
    Bat = 1,
    Frog = 2,
    SwitchOff = 3,
    SwitchOn = 4,
    RandomSwitch = 5,
    Ice = 6,
    CrabType_1 = 7,
    CrabType_2 = 8,
    CrabType_3 = 9,
    RadnomCrab = 10,
    Grass = 11,
};

enum class ModeGame : int {
    FreeTheBuddies = 0,
    HelpGhostBuddied = 1,
    ClearAllBubbles = 2,
};

enum class BubbleStatus : int {
    Active = 0,
    Deactive = 1,
};

enum class MapBoosterType : int {
    BonusMove = 0,
    BonusSwap = 1,
    None = 3,
};

enum class State : int {
    Home = 0,
    Ingame = 1,
    GameWin = 2,
    GameOver = 3,
    Pause = 4,
    Waiting = 5,
    Exit = 6,
};

// Runing (spelled so) is part of the set but nothing ever enters it.
enum class StateIngame : int {
    Free = 0,
    Runing = 1,
    Wait = 2,
};

}  // namespace hexpop

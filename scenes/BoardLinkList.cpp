/*
 * Reports for the links of a BoardLinks whether a function is assigned to them. One macro list of
 * names is expanded twice, first into a compile-time count and then into the body of
 * BoardLinkStates, so both work from the same names.
 */
#include "scenes/BoardLinkList.h"

#include <functional>

#include "board/BoardLinks.h"

namespace hexpop {

#define HEXPOP_BOARD_LINKS(X)                                                                              \
    X(mapY) X(setSpaceMove) X(addSpaceMove) X(startFirstMove) X(moveMap)                                   \
    X(loadFirstShot) X(pushAroundCell) X(resetLoadedShotType) X(isLoadedShotNormal) X(prepareNextShot)    \
    X(resetGunForEndGame) X(refillBoosterBar)                                                              \
    X(updateTargetCount) X(collectTarget) X(collectBellCat) X(gameOver) X(playLoseAnimations) X(showLosePopup)              \
    X(playSound) X(stopMusic) X(startLevelMusic) X(showNoMatchEffect) X(showEffect) X(screenInfo)         \
    X(fitCamera) X(setUpTheme) X(levelHasTutorial) X(ensureSoundPlayer) X(levelSceneReady)               \
    X(isMapMoving) X(moveMapFollowingTarget) X(moveMapAfterTargetFlight) X(targetFlySound)              \
    X(launchPoint) X(showBGEffect) X(hideBGEffect) X(updateScore)

// Each name turns into "+1", so the list after the leading 0 becomes a constant sum: three names
// would give 0 +1 +1 +1 = 3.
#define HEXPOP_COUNT_LINK(name) +1
constexpr int kLinkCount = 0 HEXPOP_BOARD_LINKS(HEXPOP_COUNT_LINK);
#undef HEXPOP_COUNT_LINK

// Every link is a std::function, and they all have one size.
static_assert(sizeof(BoardLinks) == kLinkCount * sizeof(std::function<void()>),
              "a link was added to BoardLinks: add it to HEXPOP_BOARD_LINKS too");

std::vector<BoardLinkState> BoardLinkStates(const BoardLinks& links) {
    std::vector<BoardLinkState> states;
// #name makes a string literal, which lives as long as the program, so the string_view in the
// result stays valid. An empty std::function converts to false.
#define HEXPOP_LINK_STATE(name) states.push_back({#name, static_cast<bool>(links.name)});
    HEXPOP_BOARD_LINKS(HEXPOP_LINK_STATE)
#undef HEXPOP_LINK_STATE
    return states;
}

#undef HEXPOP_BOARD_LINKS

}  // namespace hexpop

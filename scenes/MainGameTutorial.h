#pragma once
#include <vector>

#include "ui/TutorialData.h"

namespace hexpop {

class SceneSettings;
struct MainGameParts;

// Builds the level scene's tutorials: the spotlight layer, the pointing finger and the
// tutorial popup on a canvas of their own over the game, the TutorialManager with the
// authored records, and their links to the launcher, the booster bar and the start of
// the level. Layout values come from the scene settings ("tutorial.*").
class MainGameTutorial {
public:
    MainGameTutorial() = delete;

    static void Build(MainGameParts& parts, const SceneSettings& settings);

    // The tutorials belong with the levels they were written for. A scene playing other
    // levels (a fixture given to the board) has none, unless it is handed its own here.
    static void SetTutorialsForOtherLevels(std::vector<TutorialData> tutorials);
};

}  // namespace hexpop

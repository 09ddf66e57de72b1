#pragma once
#include <functional>
#include <string>
#include <vector>

#include "autoplay/TurnReport.h"
#include "engine/core/Component.h"

namespace hexpop {
class Bullet;
class GameController;
class GunController;
}  // namespace hexpop

namespace autoplay {

// Follows the level as it is played (by a person or the bot) and writes the report:
// a line when each turn has been resolved, and the final line when the level ends.
// It only reads the board and the launcher.
class TurnObserver : public engine::Component {
public:
    // Tells the observer the level is over and how; set by the scene (the result panel).
    std::function<bool()> levelEnded;
    std::function<bool()> levelWon;
    // Why the level could not be played (empty when it could).
    std::function<std::string()> levelError;
    // A replay has run out of actions while the level goes on.
    std::function<bool()> levelUnfinished;
    int level = 0;

    void Start() override;
    void Update() override;

    int turns() const { return turns_; }

private:
    bool FindScene();
    std::vector<BoardCellRecord> BoardCells() const;
    void BeginTurn();
    void EndTurn();
    void WriteFinal();

    hexpop::GameController* board_ = nullptr;
    hexpop::Bullet* bullet_ = nullptr;
    bool inTurn_ = false;
    bool finalWritten_ = false;
    int turns_ = 0;
    TurnRecord current_;
};

}  // namespace autoplay

#pragma once
#include <cstdint>
#include <optional>

#include "autoplay/AimFinder.h"
#include "autoplay/AimScorer.h"
#include "autoplay/BoardSnapshot.h"
#include "autoplay/BotStrength.h"
#include "autoplay/LauncherParts.h"
#include "autoplay/TutorialGuide.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/input/ScriptedInput.h"
#include "foundation/GameEnums.h"

namespace hexpop {
class Bullet;
class BulletPreload;
class GameController;
class GunController;
}  // namespace hexpop

namespace autoplay {

// A player that plays a level through the real input path: it presses, holds and
// releases a scripted finger like a person would, and never shoots through the board.
// To choose an aim it samples directions, asks the loaded bubble for the real path and
// the board for the real landing cell, and scores what the shot would do.
class Bot : public engine::Component {
public:
    // The game's entry point: from now on every MainGame scene gets a bot.
    static void Attach(bool attached = true, BotStrength strength = BotStrength::Strong);
    static BotStrength Strength();
    static bool IsAttached();
    // Whether the level now played has ended (won, lost, or not playable): a headless
    // run can stop then.
    static bool LevelOver();

    // What the bot would do with the board as it is now.
    struct Plan {
        bool swap = false;              // swap the two waiting bubbles first
        engine::Vector2 touch;          // where the finger goes (screen pixels)
        engine::Vector2 direction;      // the aim the launcher will read from that touch
        bool lands = false;
        hexpop::Vec2 cell;
        float score = 0;
    };

    // Directions sampled per plan by the strong bot, spread evenly over the launcher's allowed angle.
    int samples = 161;

    void Start() override;
    void Update() override;

    // Plans a shot of the loaded colour (or, with the preview's colour, what a swap
    // would give). Needs the scene's board and launcher; nullopt without them.
    std::optional<Plan> PlanShot();
    BoardSnapshot Snapshot() const;

private:
    enum class Phase { Idle, Aiming, WaitingShot, Swapping };

    bool FindScene();
    // Taps the helper when it carries a usable booster; true when it did.
    bool TapReadyBooster();
    bool Ready() const;
    Plan BestFor(const BoardSnapshot& board, hexpop::BubbleColor color, const AimScorer::Context& context,
                 float jitter);
    // The aims of one sweep with the score of where each lands.
    std::vector<float> ScoreAims(const BoardSnapshot& board, const std::vector<AimFinder::Aim>& aims,
                                 hexpop::BubbleColor color, const AimScorer::Context& context) const;
    Plan CasualFor(const BoardSnapshot& board, hexpop::BubbleColor color, const AimScorer::Context& context,
                   float jitter);
    AimScorer::Context Context() const;

    LauncherParts parts_;
    hexpop::GameController* board_ = nullptr;
    hexpop::GunController* gun_ = nullptr;
    hexpop::Bullet* bullet_ = nullptr;
    hexpop::BulletPreload* preload_ = nullptr;
    engine::ScriptedInput finger_;
    TutorialGuide tutorialGuide_;
    Phase phase_ = Phase::Idle;
    int waitFrames_ = 0;
    double lastReleaseTime_ = -1;
    bool swappedThisTurn_ = false;
    int plans_ = 0;  // shots planned so far: seeds the casual player's choices
};

}  // namespace autoplay

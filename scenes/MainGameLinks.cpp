/*
 * Wires the level scene together by filling callback members with small lambdas, so the board, the
 * map mover, the popups, the top bar and the launcher can call each other without holding direct
 * references. Most calls start at the board through its BoardLinks, while others run back from the
 * bars and popups to the board and the launcher. The lambdas keep raw pointers taken from the
 * parts, so those objects must exist before Connect runs and must outlive the callbacks. Values
 * such as the score or the level number are read when a link is called, not when it is made.
 */
#include "board/GameController.h"
#include "bubble/Bubble.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "foundation/GameManager.h"
#include "presentation/LoadingManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Image.h"
#include "presentation/CameraController.h"
#include "presentation/EffectController.h"
#include "presentation/PoolObj.h"
#include "presentation/SoundManager.h"
#include "presentation/ThemeManager.h"
#include "engine/physics/Collider2D.h"
#include "shooter/Bullet.h"
#include "shooter/GunController.h"
#include "shooter/LauncherPrefab.h"
#include "scenes/MainGameParts.h"
#include "ui/MapMoverController.h"
#include "shooter/BulletPreload.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupController.h"
#include "ui/UITopController.h"

namespace hexpop {

// The board links no feature of the game connects yet, each with what will connect it.
// Every other link is connected below; a test holds the two lists together.
const std::map<std::string_view, std::string_view>& MainGameLinks::PendingLinks() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The views point at string literals, which live just as long.
    static const std::map<std::string_view, std::string_view> pending = {
        {"levelHasTutorial", "the tutorials issue"},
        {"levelSceneReady", "the scene loader issue (loading screen)"},
    };
    return pending;
}

// Run this once the parts are filled in: the pointers are copied into locals here, so replacing
// one in parts afterwards has no effect on the links. Links are assigned outright, so code that
// wraps an existing link has to run later or its wrapper is lost.
void MainGameLinks::Connect(MainGameParts& parts) {
    GameController* board = parts.board;
    MapMoverController* mover = parts.mover;
    CameraController* camera = parts.cameraController;
    ThemeManager* theme = parts.theme;
    UITopController* top = parts.top;
    UIPopupController* popups = parts.popups;
    UIInGameController* game = parts.game;
    BoardLinks& links = board->links;

    // ---- the board and its scroller -------------------------------------------------
    links.mapY = [mover] { return mover->mapY; };
    // Replaces the pending row count, while addSpaceMove adds to it: setting 3 and then adding 2
    // leaves spaceMove at 5.
    links.setSpaceMove = [mover](int rows) { mover->spaceMove = rows; };
    links.addSpaceMove = [mover](int rows) { mover->spaceMove += rows; };
    links.startFirstMove = [mover] { mover->CheckFirstMove(); };
    links.moveMap = [mover] { mover->CheckMoveMap(false, 0, false); };
    links.isMapMoving = [mover] { return mover->MovingMap(); };
    // Differs from moveMap only in the last argument, which is true here.
    links.moveMapFollowingTarget = [mover] { mover->CheckMoveMap(false, 0, true); };
    links.moveMapAfterTargetFlight = [mover] { mover->CheckMoveMapTargetFlying(); };

    // ---- camera and theme -----------------------------------------------------------
    links.fitCamera = [camera] { camera->FixScreen(); };
    links.screenInfo = [camera] {
        BoardScreenInfo info;
        info.veryThin = camera->IsVeryThinScreen();
        // How far the board's top line comes down on a very thin screen (an authored value).
        info.thinOffset = camera->thinScreenYOffset;
        return info;
    };
    links.setUpTheme = [theme, camera](ModeGame mode, int level) {
        // The background covers the view as fitted to this screen, wherever the camera stands.
        if (engine::Camera* cam = camera->GameCam(); cam && theme->backgroundImg) {
            // The orthographic size is half the view's height, hence the doubling. With size 8 and
            // aspect 0.5 the cover is 8 wide and 16 high. The background then moves to the
            // camera's x and y but keeps its own z, so its depth does not change. All this happens
            // before SetupTheme, which can then use the new cover.
            const float height = 2 * cam->orthographicSize();
            theme->backgroundCover = {height * cam->aspect(), height};
            const engine::Vector3 at = cam->transform().position();
            engine::Transform& bg = theme->backgroundImg->transform();
            bg.SetPosition({at.x, at.y, bg.position().z});
        }
        theme->SetupTheme(mode, level);
    };

    // ---- sound and board effects ----------------------------------------------------------
    // A level that failed to load shows why and plays nothing; it leaves the profile,
    // where the sound settings live, untouched.
    links.ensureSoundPlayer = [board] {
        // No player is created here for a failed level, so SoundManager::Instance may be null.
        // That is why the sound links below test it before each use.
        if (board->levelLoaded()) SoundManager::EnsureInstance();
    };
    links.playSound = [](TypeAudio cue) {
        if (SoundManager::Instance) SoundManager::Instance->PlaySound(cue);
    };
    links.startLevelMusic = [] {
        if (!SoundManager::Instance) return;
        SoundManager::Instance->StopSound(TypeAudio::BG_Win);  // a replay from the win panel
        SoundManager::Instance->PlayBgMusic();
    };
    links.targetFlySound = [](bool on) {
        if (!SoundManager::Instance) return;
        if (on) {
            SoundManager::Instance->PlayTargetFlySoundFx();
        } else {
            SoundManager::Instance->StopTargetFlySoundFx();
        }
    };
    links.stopMusic = [] {
        if (SoundManager::Instance) SoundManager::Instance->StopBgMusic();
    };
    EffectController* effects = parts.effects;
    // The effects pointer was copied from the parts just above, so MainGameEffects::Build must
    // already have run.
    links.showEffect = [effects](BubbleType kind, BubbleColor colour, engine::Vector2 at) {
        effects->ShowEffect({kind, colour}, at);
    };
    links.showBGEffect = [effects] { effects->ShowBGEffect(); };
    links.hideBGEffect = [effects] { effects->HideBGEffect(); };
    links.showNoMatchEffect = [effects, board](Vec2 cell) {
        // An empty cell gives no bubble, and then no effect is shown.
        if (Bubble* shot = board->At(cell)) effects->ShowEffectNoMatch(*shot);
    };
    // Takes the link as it stands at this point, so it must follow the assignment of
    // links.playSound. The popups get the same link, and the stop and restart music links, in the
    // same way further down.
    top->playSound = links.playSound;

    // ---- top bar and the end of the level ---------------------------------------------
    links.updateTargetCount = [top](int remain) { top->UpdateTargetCount(remain); };
    links.updateScore = [top](int points, bool streak) { top->UpdateScore(points, streak); };
    links.collectTarget = [top](engine::Object* flyer, engine::Vector3) { top->CollectTarget(flyer); };
    links.collectBellCat = [top](engine::Object* flyer, engine::Vector3) { top->CollectTargetBellCat(flyer); };
    // Only records whether the loss was forced. Opening the popup is the separate showLosePopup
    // link.
    links.gameOver = [popups](bool forced) { popups->forceGameOver = forced; };
    links.showLosePopup = [popups] { popups->ShowLose(); };
    top->clearAll = [board] { board->ClearAll(); };
    // The level music stops before the win music starts so they do not overlap. GameWin runs even
    // when there is no sound player.
    top->gameWin = [game] {
        if (SoundManager::Instance) {
            SoundManager::Instance->StopBgMusic();
            SoundManager::Instance->PlayBGWin();
        }
        game->GameWin();
    };
    popups->playSound = links.playSound;
    top->addScore = [board](int value) { board->currentScore += value; };
    top->currentScore = [board] { return board->currentScore; };
    top->returnToPool = [](engine::Object* o) {
        if (PoolObj::instance) PoolObj::instance->SetObj(o);
    };
    mover->showStartGame = [popups] { popups->ShowStartGame(); };
    popups->targetFlyFirstMove = [board] { board->TargetFlyFirstMove(); };
    // Reads the top bar's icon at call time, so the popup shows the current goal. Without an icon
    // it returns an empty sprite pointer.
    popups->goalIcon = [top] { return top->targetIcon ? top->targetIcon->sprite() : engine::SpritePtr(); };
    popups->levelPlayed = [board] { return board->mapID; };
    game->levelPlayed = [board] { return board->mapID; };
    popups->markRetryReward = [board] { board->getRetryReward = true; };
    popups->stopMusic = links.stopMusic;
    popups->restartLevelMusic = links.startLevelMusic;

    // ---- the launcher -------------------------------------------------------------------
    LauncherPrefab::Link(*board, parts.launcher);
    GunController* gun = parts.launcher.gun;
    Bullet* bullet = parts.launcher.bullet;
    // Runs when the mover reports that its opening move is over; the bullet's collider, if it has
    // one, is switched on at that moment and the gun's UI is repositioned.
    mover->onFirstMoveFinished = [gun, bullet] {
        if (bullet->bulletCol) bullet->bulletCol->SetEnabled(true);
        gun->UpdateUIPos();
        // The hang-7, mirror and grass bubbles prepare here once those kinds exist.
    };
    links.launchPoint = [bullet] { return bullet->rootBullet; };
    // True only in the Move state; every other bullet state counts as no shot in flight.
    popups->shotInFlight = [bullet] { return bullet->state == BulletState::Move; };
    top->resetDirectLineFinishGame = [gun] { gun->ResetDirectLineFinishGame(); };
    game->resetGunForEndGame = [gun] { gun->ResetFinishGame(); };
    popups->addMoves = [gun](int moves) { gun->UpdateOutOfMoveBonus(moves); };
    popups->restoreMoveCounterColour = [gun] {
        if (gun->txtNumberShoot) gun->txtNumberShoot->SetColor(gun->colorTextNormal);
    };
    BulletPreload* preload = parts.launcher.preload;
    popups->moveNextBubbleToGun = [preload] { preload->MoveToGun(0); };
    preload->showWarningPopup = [popups] { popups->ShowWarningPopup(); };

    // Every way out of the level goes behind the loading screen.
    game->loadScene = [](const std::string& scene) {
        // The second argument is the current mode's enum value plus one, read when the scene
        // changes, so a mode with value 0 is passed as 1.
        LoadingManager::ChangeScene(scene, static_cast<int>(GameManager::eMode) + 1);
    };
    // An empty string means the level loaded; otherwise the board's load error is returned.
    game->levelError = [board] { return board->levelLoaded() ? std::string() : board->loadError(); };
    engine::Object* boardObject = parts.boardObject;
    // Deactivates the whole board object, and so everything parented under it, rather than single
    // bubbles.
    game->hideLevel = [boardObject] { boardObject->SetActive(false); };
}

}  // namespace hexpop

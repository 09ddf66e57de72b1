#include "board/GameController.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/CameraController.h"
#include "presentation/PoolObj.h"
#include "presentation/ThemeManager.h"
#include "engine/physics/Collider2D.h"
#include "shooter/Bullet.h"
#include "shooter/GunController.h"
#include "shooter/LauncherPrefab.h"
#include "scenes/MainGameParts.h"
#include "ui/MapMoverController.h"
#include "ui/PlainLevelFlow.h"
#include "ui/UITopController.h"

namespace hexpop {

void MainGameLinks::Connect(MainGameParts& parts) {
    GameController* board = parts.board;
    MapMoverController* mover = parts.mover;
    CameraController* camera = parts.cameraController;
    ThemeManager* theme = parts.theme;
    UITopController* top = parts.top;
    PlainLevelFlow* flow = parts.flow;
    BoardLinks& links = board->links;

    // ---- the board and its scroller -------------------------------------------------
    links.mapY = [mover] { return mover->mapY; };
    links.setSpaceMove = [mover](int rows) { mover->spaceMove = rows; };
    links.addSpaceMove = [mover](int rows) { mover->spaceMove += rows; };
    links.startFirstMove = [mover] { mover->CheckFirstMove(); };
    links.moveMap = [mover] { mover->CheckMoveMap(false, 0, false); };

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
            const float height = 2 * cam->orthographicSize();
            theme->backgroundCover = {height * cam->aspect(), height};
            const engine::Vector3 at = cam->transform().position();
            engine::Transform& bg = theme->backgroundImg->transform();
            bg.SetPosition({at.x, at.y, bg.position().z});
        }
        theme->SetupTheme(mode, level);
    };

    // ---- top bar and the end of the level ---------------------------------------------
    links.updateTargetCount = [top](int remain) { top->UpdateTargetCount(remain); };
    links.collectTarget = [top](engine::Object* flyer, engine::Vector3) { top->CollectTarget(flyer); };
    links.collectBellCat = [top](engine::Object* flyer, engine::Vector3) { top->CollectTargetBellCat(flyer); };
    links.showLosePopup = [flow] { flow->ShowLose(); };
    top->clearAll = [board] { board->ClearAll(); };
    top->gameWin = [flow] { flow->GameWin(); };
    top->addScore = [board](int value) { board->currentScore += value; };
    top->returnToPool = [](engine::Object* o) {
        if (PoolObj::instance) PoolObj::instance->SetObj(o);
    };
    mover->showStartGame = [flow] { flow->ShowStartGame(); };

    // ---- the launcher -------------------------------------------------------------------
    LauncherPrefab::Link(*board, parts.launcher);
    GunController* gun = parts.launcher.gun;
    Bullet* bullet = parts.launcher.bullet;
    mover->onFirstMoveFinished = [gun, bullet] {
        if (bullet->bulletCol) bullet->bulletCol->SetEnabled(true);
        gun->UpdateUIPos();
        // The hang-7, mirror and grass bubbles prepare here once those kinds exist.
    };
    top->resetDirectLineFinishGame = [gun] { gun->ResetDirectLineFinishGame(); };
    flow->resetGunForEndGame = [gun] { gun->ResetFinishGame(); };

    flow->loadScene = [](const std::string& scene) { engine::SceneManager::LoadScene(scene); };
    flow->levelError = [board] { return board->levelLoaded() ? std::string() : board->loadError(); };
    engine::Object* boardObject = parts.boardObject;
    flow->hideLevel = [boardObject] { boardObject->SetActive(false); };
}

}  // namespace hexpop

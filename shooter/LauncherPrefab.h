#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "presentation/InputObj.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace hexpop {

class Bullet;
class BulletPreload;
class GameController;
class GunController;

// The launcher as the level scene needs it: the launcher with its GunController, the
// loaded bubble (Bullet, its sprite, its rings and its trigger), the preview
// (BulletPreload), the landing marker and the move counter text, all with their
// authored values. The caller places the launcher and hands the board over with Link.
class LauncherPrefab {
public:
    LauncherPrefab() = delete;

    struct Parts {
        engine::Object* launcher = nullptr;
        GunController* gun = nullptr;
        Bullet* bullet = nullptr;
        BulletPreload* preload = nullptr;
        engine::Object* marker = nullptr;
        engine::Object* counter = nullptr;
    };

    static Parts Create(engine::Scene* scene, engine::Vector2 gunPosition);

    // Pool set-ups of the visuals the launcher takes from the pools (aiming dots, number
    // popups, the bomb-poison flight), with their templates made in `templates`.
    static std::vector<InputObj> PoolSetUps(engine::Scene& templates);

    // Connects what the board asks of the launcher (the first shot, the landing shake,
    // the next shot, the loaded type, the end of the game) and the launcher's own
    // references to the board.
    static void Link(GameController& board, const Parts& parts);
};

}  // namespace hexpop

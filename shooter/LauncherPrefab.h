#pragma once
#include <string>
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

    // Where the launcher's pieces sit, in units from the launcher (its aiming origin).
    struct Layout {
        engine::Vector2 position{5.5f, -3.3f};  // the launcher in the world
        // Centre of the circle the two waiting bubbles turn on: the loaded bubble rests at its
        // top, the preview at -230 degrees.
        engine::Vector2 swapCentre{0.0f, 0.0f};
        engine::Vector2 baseOffset{0.0f, -0.35f};
        engine::Vector2 counterOffset{-1.9f, -0.45f};
        int counterFontSize = 60;
        // The plate behind the move counter; an empty sprite leaves the number bare.
        std::string counterBadgeSprite;
        engine::Vector2 counterBadgeSize{1.2f, 0.9f};
        engine::Color counterBadgeColor = engine::Color::White();
        // The tray the preview rests on; an empty sprite leaves the preview on its own.
        std::string previewTraySprite;
        engine::Vector2 previewTraySize{1.05f, 1.05f};
        engine::Color previewTrayColor = engine::Color::White();
    };

    static Parts Create(engine::Scene* scene, engine::Vector2 gunPosition);
    static Parts Create(engine::Scene* scene, const Layout& layout);

    // Pool set-ups of the visuals the launcher takes from the pools (aiming dots, number
    // popups, the bomb-poison flight), with their templates made in `templates`.
    static std::vector<InputObj> PoolSetUps(engine::Scene& templates);

    // Connects what the board asks of the launcher (the first shot, the landing shake,
    // the next shot, the loaded type, the end of the game) and the launcher's own
    // references to the board.
    static void Link(GameController& board, const Parts& parts);
};

}  // namespace hexpop

#pragma once

namespace hexpop {
class Bullet;
class BulletPreload;
class GameController;
class GunController;
}  // namespace hexpop

namespace autoplay {

// The pieces of the level scene a scripted player works with, found through the scene's
// registry once they exist.
struct LauncherParts {
    hexpop::GameController* board = nullptr;
    hexpop::GunController* gun = nullptr;
    hexpop::Bullet* bullet = nullptr;
    hexpop::BulletPreload* preload = nullptr;

    // True once all four are found.
    bool Find();
    // The launcher takes a new shot or swap now: the level is being played, the board is
    // quiet, both waiting bubbles sit still and the gap after the last shot has passed.
    bool AwaitsInput() const;
};

}  // namespace autoplay

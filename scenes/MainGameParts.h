#pragma once
#include <map>
#include <string_view>

#include "shooter/LauncherPrefab.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace hexpop {

class BoosterAdsController;
class CameraController;
class CharacterBaseController;
class EffectController;
class GameController;
class MapMoverController;
class ObjectInstanceManager;
class ThemeManager;
class UIInGameController;
class UIPopupController;
class UITopController;

// What the level scene's builder has made so far; the wiring step connects them.
struct MainGameParts {
    ObjectInstanceManager* registry = nullptr;
    engine::Camera* camera = nullptr;
    CameraController* cameraController = nullptr;
    ThemeManager* theme = nullptr;
    engine::Object* boardObject = nullptr;
    GameController* board = nullptr;
    MapMoverController* mover = nullptr;
    engine::Object* bottomCollider = nullptr;
    LauncherPrefab::Parts launcher;
    UITopController* top = nullptr;
    UIPopupController* popups = nullptr;
    UIInGameController* game = nullptr;
    EffectController* effects = nullptr;
    CharacterBaseController* mainCharacter = nullptr;
    BoosterAdsController* boosterBar = nullptr;
};

// Connects the parts: what the board, the scroller, the top bar and the level flow ask
// of each other.
class MainGameLinks {
public:
    MainGameLinks() = delete;
    static void Connect(MainGameParts& parts);
    // Link name -> the feature that will connect it.
    static const std::map<std::string_view, std::string_view>& PendingLinks();
};

}  // namespace hexpop

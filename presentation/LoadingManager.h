#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class AlphaTarget;
class AsyncOperation;
class CanvasGroup;
class Image;
class Object;
class Text;
}  // namespace engine

namespace hexpop {

// Moves the game from scene to scene behind a loading screen. One lives for the whole
// run (a later copy destroys itself); every scene change goes through LoadScene, which
// builds the next scene in the background and switches once it is ready and the screen
// has shown long enough not to flicker.
class LoadingManager : public engine::Component {
public:
    static inline LoadingManager* Instance = nullptr;

    engine::CanvasGroup* rtCanvasFirstLoading = nullptr;  // the screen of the first start
    engine::CanvasGroup* rtCanvas = nullptr;               // between menu scenes
    engine::CanvasGroup* rtCanvasInGame = nullptr;         // before a level
    engine::Object* canvas = nullptr;                      // the overlay holding the three
    std::vector<engine::AlphaTarget*> loadingAnim;         // the moving pieces of rtCanvas
    float minLoadingTime = 1.0f;
    engine::Image* loadingMode = nullptr;                  // the level's mode picture
    std::vector<engine::SpritePtr> modeSprs;               // one per mode
    engine::Text* loadprogress = nullptr;

    float fadeInTime = 1.0f;
    float fadeOutTime = 0.25f;
    float fakeProgressStep = 0.02f;  // per frame

    // Makes the manager when there is none (scene builders and the start-up set the maker).
    static inline std::function<void()> create;
    // Every scene change of the game: through the manager when there is one, else at once
    // (a level scene built alone by a test has no manager).
    static void ChangeScene(const std::string& nameScene, int mode = 1);

    void Awake() override;
    void OnDestroy() override;

    // From the first scene: builds "Home" behind the first loading screen.
    void FirstLoadScene();
    // For "MainGame", `mode` 1..3 picks the mode picture of the level about to start.
    void LoadScene(const std::string& nameScene, int mode);
    // A menu scene is ready: the loading screen fades away.
    void ActiveScene();
    // The level scene is ready.
    void ActiveSceneInGame();
    void OpenPolicyClick();

    bool IsLoading() const { return loading_; }
    // Whether any of the three screens shows (also while it fades out).
    bool IsShowing() const;

private:
    engine::Routine FirstLoad();
    engine::Routine Load(std::string nameScene, int mode);
    engine::Routine SwitchWhenReady(std::shared_ptr<engine::AsyncOperation> op, bool fakeProgress);
    void ShowGroup(engine::CanvasGroup* group, float alpha);
    void FadeGroupOut(engine::CanvasGroup* group);
    void SetProgressText(float progress);

    bool loading_ = false;
};

}  // namespace hexpop

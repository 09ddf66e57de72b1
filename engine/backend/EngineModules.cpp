/*
 * Connects the engine's modules to the frame loop, once per process. Input polling and the
 * draining of the main-thread queue become Runtime hooks, physics, tweens and audio install
 * themselves, and focus and quit events are passed on to the running scenes.
 */
#include "engine/backend/EngineModules.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/AppEvents.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/input/MouseWheel.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void InstallEngineModules() {
    static bool installed = false;
    if (installed) return;
    // Without this flag a second call would add the hooks again.
    installed = true;

    Runtime::AddHook(Runtime::Phase::Input, [] {
        Input::Poll();
        Controls::Poll();
        MouseWheel::Poll();
    });
    PhysicsWorld::Install();
    TweenManager::Install();
    AudioSystem::Install();
    Runtime::AddHook(Runtime::Phase::EndOfFrame, [] { MainThreadQueue::Main().Drain(); });

    // Both subscriptions are static so that they outlive this call.
    static AppEvents::Subscription focus = AppEvents::OnFocus([](bool hasFocus) {
        SceneManager::ForEachRunningScene([hasFocus](Scene& scene) { scene.BroadcastFocus(hasFocus); });
    });
    static AppEvents::Subscription quit = AppEvents::OnQuit(
        [] { SceneManager::ForEachRunningScene([](Scene& scene) { scene.BroadcastQuit(); }); });
}

}  // namespace engine

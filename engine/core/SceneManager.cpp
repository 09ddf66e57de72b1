/*
 * Builds scenes from registered functions, queues load requests and swaps the active scene. Each
 * request is appended to one queue that ProcessLoads works through from the front: build, wait for
 * permission, then activate. One shared State holds the scenes, the queue and the scene under
 * construction, which takes priority when new objects need a home.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
struct State {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> templates;
    Scene* building = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
    bool inFrame = false;
};
// Created on first use, so registration during static initialization works whatever the file
// order.
State& S() {
    static State s;
    return s;
}

std::unique_ptr<Scene> Build(const std::string& name) {
    // Needs a registered name; LoadSceneAsync checks it before queueing.
    auto it = S().builders.find(name);
    auto scene = std::make_unique<Scene>(name);
    // Saved and restored so that after a nested build, new objects go to the outer scene again.
    Scene* previous = S().building;
    S().building = scene.get();
    it->second(*scene);
    S().building = previous;
    return scene;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

// True means the request was accepted, not that the switch has happened.
bool SceneManager::LoadScene(const std::string& name) {
    auto op = LoadSceneAsync(name);
    if (!op) return false;
    if (!S().inFrame) ProcessLoads();
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene not registered: " + name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    S().loads.push_back(op);
    return op;
}

void SceneManager::ProcessLoads() {
    // One load at a time, in the order they were asked for.
    while (!S().loads.empty()) {
        auto op = S().loads.front();
        // A waiting load is already built on later calls, so its builder runs once.
        if (!op->built) {
            op->built = Build(op->sceneName_);
            op->progress_ = 0.9f;
        }
        if (!op->allowSceneActivation) return;  // waits at 0.9 until allowed
        // Leaves the queue before activation, whose handlers may request further loads.
        S().loads.erase(S().loads.begin());
        Activate(std::move(op->built));
        op->progress_ = 1.0f;
        op->done_ = true;
        if (S().inFrame) return;  // one switch per frame
    }
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    // The old scene's handlers run while it is still active; the new one becomes active before
    // Start, so objects its handlers create land in it.
    if (S().active) S().active->Unload();
    S().active = std::move(scene);
    S().active->Start();
}

Scene* SceneManager::ActiveScene() { return S().active.get(); }

std::string SceneManager::ActiveSceneName() { return S().active ? S().active->name() : std::string(); }

Scene& SceneManager::PersistentScene() {
    if (!S().persistent) {
        S().persistent = std::make_unique<Scene>("DontDestroyOnLoad");
        S().persistent->Start();
    }
    return *S().persistent;
}

Scene& SceneManager::TemplateScene() {
    if (!S().templates) S().templates = std::make_unique<Scene>("Templates");
    return *S().templates;
}

Scene& SceneManager::SceneForNewObjects() {
    if (S().building) return *S().building;
    if (!S().active) {
        S().active = std::make_unique<Scene>("Untitled");
        S().active->Start();
    }
    return *S().active;
}

void SceneManager::ForEachRunningScene(const std::function<void(Scene&)>& visit) {
    // Persistent goes first, so FindObjectOfType prefers a match there.
    if (S().persistent) visit(*S().persistent);
    if (S().active) visit(*S().active);
}

void SceneManager::SetInFrame(bool inFrame) { S().inFrame = inFrame; }

void SceneManager::UnloadAll() {
    S().loads.clear();
    if (S().active) S().active->Unload();
    S().active.reset();
    if (S().persistent) S().persistent->Unload();
    S().persistent.reset();
    if (S().templates) S().templates->Unload();
    S().templates.reset();
}

}  // namespace engine

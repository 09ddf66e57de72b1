#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// Progress of a background scene load: it climbs to 0.9 while the scene is built,
// then waits there until allowSceneActivation is set; the switch happens at the end
// of a frame and brings progress to 1.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    std::unique_ptr<Scene> built;
};

// Named scenes made by registered builder functions. One scene is active at a time;
// a persistent scene holds what survives scene changes.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(std::string_view name);

    // Outside a frame the switch happens at once; inside, at the end of the frame.
    static bool LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene* ActiveScene();
    static std::string ActiveSceneName();
    static Scene& PersistentScene();
    // Never runs: holds templates (objects to clone) and copies being made.
    static Scene& TemplateScene();
    // Where Object::Create puts an object when no scene is named.
    static Scene& SceneForNewObjects();

    static void ForEachRunningScene(const std::function<void(Scene&)>& visit);

    // Frame loop only.
    static void SetInFrame(bool inFrame);
    static void ProcessLoads();
    // Unloads every scene (tests, shutdown); registered builders stay.
    static void UnloadAll();

private:
    static void Activate(std::unique_ptr<Scene> scene);
};

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace engine {

// A set of objects that load and unload together. A scene is built first (objects and
// components made, no entry point called), then started: every Awake and OnEnable runs,
// and Starts follow before the first Update.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    bool isRunning() const { return running_; }

    std::vector<Object*> rootObjects() const;
    size_t objectCount() const { return objects_.size(); }

    template <class T>
    T* FindComponent(bool includeInactive) const;
    Object* FindObject(std::string_view name, bool includeInactive = false) const;

    // Frame loop entry points.
    void Start();  // Awake + OnEnable of everything active; queues Starts
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    // Application events to every live component.
    void BroadcastFocus(bool hasFocus);
    void BroadcastQuit();
    // Disables and destroys everything (OnDisable, OnDestroy), ending every routine,
    // tween and delayed call owned by the scene's objects.
    void Unload();

private:
    friend class Object;
    friend class Component;

    Object* Own(std::unique_ptr<Object> object);
    void Register(Component* component);
    void QueueStart(Component* component);
    // Moves an object and its children from their scene into this one.
    void Adopt(Object& root, bool refresh = true);
    template <class F>
    void ForEachUpdatable(F&& call);

    std::string name_;
    bool running_ = false;
    bool unloading_ = false;
    bool hasDestroyed_ = false;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> pendingStart_;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    for (Component* c : components_) {
        if (c->isDestroyed()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

// Defined here because it needs the whole Scene.
template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    SceneManager::ForEachRunningScene([&](Scene& scene) {
        if (!found) found = scene.template FindComponent<T>(includeInactive);
    });
    return found;
}

}  // namespace engine

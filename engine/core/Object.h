#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A named thing in a scene: a transform, a set of components, children.
// Objects belong to their scene; Destroy removes one (and its children) at the end of the frame.
class Object : public Lifetime {
public:
    // Creates an object in the given scene (default: the active one, or the one being built).
    static Object* Create(std::string name, Scene* scene = nullptr);
    static Object* Create(std::string name, Transform* parent);
    // Clones an object hierarchy with its component values. The clone lands under parent
    // (keeping its local values) or, without parent, in the active scene.
    static Object* Instantiate(const Object& original, Transform* parent = nullptr);
    static Object* Instantiate(const Object& original, Vector3 worldPosition, Transform* parent = nullptr);
    static void Destroy(Object* object);
    static void Destroy(Component* component);
    // Moves a root object (and its children) into the scene that survives scene changes.
    static void DontDestroyOnLoad(Object* object);

    // Look-ups over every running scene; only active objects are found.
    // (FindObjectOfType is defined in Scene.h.)
    static Object* Find(std::string_view name);
    static Object* FindWithTag(std::string_view tag);
    static std::vector<Object*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool isDestroyed() const { return pendingDestroy_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    Object(std::string name, Scene* scene);
    Component* Attach(std::unique_ptr<Component> component);
    // Live: active in the hierarchy of a running scene, not being destroyed.
    bool IsLive() const;
    void OnParentChanged(bool wasLive);
    // Runs Awake / OnEnable (or OnDisable) on components whose effective state changed.
    void RefreshActivation(bool wasActive, bool isActive);
    void MarkDestroyed();
    template <class F>
    void ForEachInHierarchy(F&& visit, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates -------------------------------------------------------------

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_) {
        if (c->isDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->isDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class F>
void Object::ForEachInHierarchy(F&& visit, bool includeInactive) const {
    if (pendingDestroy_) return;
    if (!includeInactive && !activeInHierarchy()) return;
    visit(*this);
    for (Transform* child : transform_.children()) child->gameObject().ForEachInHierarchy(visit, includeInactive);
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInHierarchy(
        [&](const Object& o) {
            if (!found) found = o.GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInHierarchy(
        [&](const Object& o) {
            auto mine = o.GetComponents<T>();
            out.insert(out.end(), mine.begin(), mine.end());
        },
        includeInactive);
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

}  // namespace engine


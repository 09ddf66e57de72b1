#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Lifetime.h"

namespace engine {

class Object;
class Transform;
class CloneMap;
class Routine;
struct Collision2D;
class Collider2D;

using RoutineHandle = uint64_t;

// Behaviour attached to an object. The frame loop calls the entry points in this order:
// Awake (when the object first becomes active in a running scene), OnEnable, Start
// (before the first Update), FixedUpdate / Update / LateUpdate every frame, OnDisable,
// OnDestroy. All Awakes of a scene run before any Start.
class Component : public Lifetime {
public:
    Component() = default;
    // A copy carries the authored values only: no owner, no lifecycle state, no routines.
    Component(const Component& other) : Lifetime(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine: it runs at once up to its first wait. It stops when this
    // component is disabled or destroyed, or its object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Templates clone components through this; see Cloneable<T>.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a hierarchy was cloned: point references into the original at the clone.
    virtual void RemapReferences(const CloneMap&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Scene;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunDestroy();

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool startQueued_ = false;
};

// Gives a component a Clone() that copies its fields: `class Bubble : public Cloneable<Bubble>`.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

/*
 * Owns a group of objects and drives their components through awake, enable, start, per-frame
 * updates and destruction. objects_ holds the owning pointers, while components_ and pendingStart_
 * are flat lists of raw pointers into those objects, so code that frees or moves an object must
 * also update both lists. Start wakes what was built, RunPendingStarts empties the start queue,
 * and the update passes then reach only started components. Destruction is deferred: a flag marks
 * the object and FlushDestroyed later releases it.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() { Unload(); }

Object* Scene::Own(std::unique_ptr<Object> object) {
    Object* raw = object.get();
    raw->scene_ = this;
    objects_.push_back(std::move(object));
    return raw;
}

void Scene::Register(Component* component) { components_.push_back(component); }

// The flag and the list entry go together: RunPendingStarts skips an entry whose flag is clear.
void Scene::QueueStart(Component* component) {
    component->startQueued_ = true;
    pendingStart_.push_back(component);
}

std::vector<Object*> Scene::rootObjects() const {
    std::vector<Object*> roots;
    for (const auto& o : objects_) {
        if (!o->transform().parent() && !o->isDestroyed()) roots.push_back(o.get());
    }
    return roots;
}

Object* Scene::FindObject(std::string_view name, bool includeInactive) const {
    for (const auto& o : objects_) {
        if (o->isDestroyed() || o->name() != name) continue;
        if (includeInactive || o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

void Scene::Adopt(Object& root, bool refresh) {
    Scene* from = root.scene_;
    if (from == this) return;
    // Read before scene_ changes, because RefreshActivation at the end gets the state on both
    // sides of the move.
    bool wasLive = root.IsLive();
    std::vector<Object*> subtree;
    root.ForEachInHierarchy([&](const Object& o) { subtree.push_back(const_cast<Object*>(&o)); }, true);
    for (Object* o : subtree) {
        if (from) {
            auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                                   [o](const std::unique_ptr<Object>& p) { return p.get() == o; });
            if (it != from->objects_.end()) {
                // Ownership passes to this scene without reallocating the object, then the emptied
                // slot is erased, so pointers to the object remain valid.
                objects_.push_back(std::move(*it));
                from->objects_.erase(it);
            }
            // Drops the raw pointers the old scene holds; otherwise it would keep updating these
            // components, or touch them after this scene freed them.
            for (auto& c : o->components_) {
                auto& list = from->components_;
                list.erase(std::remove(list.begin(), list.end(), c.get()), list.end());
                auto& starts = from->pendingStart_;
                starts.erase(std::remove(starts.begin(), starts.end(), c.get()), starts.end());
            }
        }
        o->scene_ = this;
        for (auto& c : o->components_) {
            components_.push_back(c.get());
            // A start still owed is requeued here, so moving an object before its first update
            // does not lose it.
            if (c->startQueued_) pendingStart_.push_back(c.get());
        }
    }
    if (refresh) root.RefreshActivation(wasLive, root.IsLive());
}

void Scene::Start() {
    if (running_) return;
    running_ = true;
    // Every Awake and OnEnable of the scene, in creation order, before any Start.
    for (size_t i = 0; i < objects_.size(); ++i) {
        Object* o = objects_[i].get();
        if (!o->IsLive()) continue;
        // Indexing with a fresh size check tolerates handlers that add components, and picks those
        // up in this same loop.
        for (size_t j = 0; j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            c->RunAwake();
            c->RunEnable();
        }
    }
}

void Scene::RunPendingStarts() {
    // Starts may create components that start in this same pass.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        // Swapping leaves the queue empty, so a Start can queue more without disturbing the
        // iteration; the outer loop takes those as the next batch.
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            if (!c->startQueued_) continue;  // moved away or already handled
            c->RunStart();
        }
    }
}

template <class F>
void Scene::ForEachUpdatable(F&& call) {
    size_t count = components_.size();  // components added during the pass wait for the next frame
    // The second bound guards against the list shrinking when a call moves components to another
    // scene.
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->started_ || c->destroyed_ || !c->enableCalled_ || c->owner_->pendingDestroy_) continue;
        call(*c);
    }
}

void Scene::RunFixedUpdate() {
    ForEachUpdatable([](Component& c) { c.FixedUpdate(); });
}
void Scene::RunUpdate() {
    ForEachUpdatable([](Component& c) { c.Update(); });
}
void Scene::RunLateUpdate() {
    ForEachUpdatable([](Component& c) { c.LateUpdate(); });
}

void Scene::BroadcastFocus(bool hasFocus) {
    ForEachUpdatable([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}
void Scene::BroadcastQuit() {
    ForEachUpdatable([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::FlushDestroyed() {
    while (hasDestroyed_) {
        // Cleared before the handlers run, so if one of them sets it again the loop makes another
        // pass.
        hasDestroyed_ = false;
        // Entry points first (they may destroy more), then the memory.
        std::vector<Object*> doomed;
        for (auto& o : objects_) {
            if (o->pendingDestroy_) doomed.push_back(o.get());
        }
        for (Object* o : doomed) {
            for (size_t j = 0; j < o->components_.size(); ++j) o->components_[j]->RunDestroy();
            o->EndLife();
        }
        // Both raw lists are purged while the components still exist, since the test reads
        // destroyed_ through the pointer.
        components_.erase(std::remove_if(components_.begin(), components_.end(),
                                         [](Component* c) { return c->destroyed_; }),
                          components_.end());
        pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                           [](Component* c) { return c->destroyed_; }),
                            pendingStart_.end());
        for (auto& o : objects_) {
            auto& comps = o->components_;
            comps.erase(std::remove_if(comps.begin(), comps.end(),
                                       [](const std::unique_ptr<Component>& c) { return c->destroyed_; }),
                        comps.end());
        }
        // Detach doomed objects from living parents before freeing them.
        for (Object* o : doomed) o->transform().DetachFromParent();
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                      [](const std::unique_ptr<Object>& o) { return o->pendingDestroy_; }),
                       objects_.end());
    }
}

void Scene::Unload() {
    // Handlers run by the flush may call Unload again; the nested call returns here.
    if (unloading_) return;
    unloading_ = true;
    for (auto& o : objects_) o->pendingDestroy_ = true;
    hasDestroyed_ = true;
    FlushDestroyed();
    // Anything created by OnDestroy handlers goes too.
    objects_.clear();
    components_.clear();
    pendingStart_.clear();
    running_ = false;
    unloading_ = false;
}

}  // namespace engine

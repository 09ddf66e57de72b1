/*
 * Creates, clones, searches, switches on and off and destroys the objects of a scene. Each new
 * object is handed to its Scene as owner, and callers get a plain pointer. Changes of activity or
 * parent compare IsLive before and after, and RefreshActivation turns the difference into Awake,
 * OnEnable or OnDisable calls. Destroying an object only marks it and raises the scene's
 * hasDestroyed_ flag, so look-ups must skip marked objects until the scene frees them.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

Object::Object(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(*this) {}

// A child can outlive its parent here. If its parent_ were not nulled, the next upward walk, such
// as activeInHierarchy, would read freed memory.
Object::~Object() {
    // Children are owned by the scene too; only unhook the links here.
    for (Transform* child : transform_.children_) child->parent_ = nullptr;
    transform_.children_.clear();
    transform_.DetachFromParent();
}

// The constructor is private, so make_unique cannot reach it; the raw new goes straight into a
// unique_ptr that the scene takes over.
Object* Object::Create(std::string name, Scene* scene) {
    if (!scene) scene = &SceneManager::SceneForNewObjects();
    return scene->Own(std::unique_ptr<Object>(new Object(std::move(name), scene)));
}

Object* Object::Create(std::string name, Transform* parent) {
    // Starting in the parent's scene spares a move between scenes when the parent is set. Without
    // a parent, the null Scene* selects the default scene.
    Object* object = Create(std::move(name), parent ? parent->gameObject().scene() : nullptr);
    if (parent) object->transform().SetParent(parent, false);
    return object;
}

namespace {
// Copies objects depth first, parent before children: A with children B and C gives the pairs A,
// B, C. Components are left to Instantiate, because they may refer to objects that have no copy
// yet.
Object* CloneHierarchy(const Object& original, Scene& into, Transform* parent, CloneMap& map,
                       std::vector<std::pair<const Object*, Object*>>& pairs) {
    Object* copy = Object::Create(original.name(), &into);
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    copy->SetActive(original.activeSelf());
    map.Add(&original, copy);
    // A component may point at an object or at its transform, so both need an entry for
    // RemapReferences.
    map.Add(&original.transform(), &copy->transform());
    pairs.emplace_back(&original, copy);
    if (parent) copy->transform().SetParent(parent, false);
    const Transform& from = original.transform();
    // Local values are written after parenting, so the original's values are the ones that remain.
    copy->transform().SetLocalPosition(from.localPosition());
    copy->transform().SetLocalRotation(from.localRotation());
    copy->transform().SetLocalScale(from.localScale());
    for (Transform* child : from.children()) {
        if (!child->gameObject().isDestroyed()) CloneHierarchy(child->gameObject(), into, &copy->transform(), map, pairs);
    }
    return copy;
}
}  // namespace

Object* Object::Instantiate(const Object& original, Transform* parent) {
    // Build the copy in the template scene (nothing runs there), then move it in:
    // the whole hierarchy exists before any Awake, as with a scene.
    Scene& staging = SceneManager::TemplateScene();
    CloneMap map;
    std::vector<std::pair<const Object*, Object*>> pairs;
    Object* root = CloneHierarchy(original, staging, nullptr, map, pairs);
    std::vector<Component*> cloned;
    for (auto& [from, to] : pairs) {
        for (const auto& component : from->components_) {
            if (component->isDestroyed()) continue;
            auto copy = component->Clone();
            if (!copy) {
                Log::Error("Component on '" + from->name() + "' cannot be cloned; left out of the copy");
                continue;
            }
            Component* raw = to->Attach(std::move(copy));
            map.Add(component.get(), raw);
            cloned.push_back(raw);
        }
    }
    // Remapping waits until every component is cloned: one on the root may refer to one on the
    // last child, which enters the map late.
    for (Component* c : cloned) c->RemapReferences(map);

    if (parent) {
        root->transform().SetParent(parent, false);
    } else {
        Scene& target = SceneManager::SceneForNewObjects();
        target.Adopt(*root);
    }
    return root;
}

Object* Object::Instantiate(const Object& original, Vector3 worldPosition, Transform* parent) {
    Object* copy = Instantiate(original, parent);
    // The position is applied after Instantiate returns, so an Awake that ran during it saw the
    // original's placement.
    copy->transform().SetPosition(worldPosition);
    return copy;
}

void Object::Destroy(Object* object) {
    if (!object || object->pendingDestroy_) return;
    object->MarkDestroyed();
}

// Unlike an object, a component gets its RunDestroy at once. It stays in components_ until the
// scene flushes, which is why the look-ups test isDestroyed.
void Object::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    component->RunDestroy();
    if (component->owner_ && component->owner_->scene_) component->owner_->scene_->hasDestroyed_ = true;
}

// Marks the whole subtree at once, so descendants also stop being live and drop out of searches
// before any memory is freed.
void Object::MarkDestroyed() {
    pendingDestroy_ = true;
    for (Transform* child : transform_.children_) child->gameObject().MarkDestroyed();
    if (scene_) scene_->hasDestroyed_ = true;
}

// OnParentChanged keeps a child in its parent's scene, so only a root can change scene by itself.
void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    if (object->transform_.parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object->name_);
        return;
    }
    SceneManager::PersistentScene().Adopt(*object);
}

Object* Object::Find(std::string_view name) {
    Object* found = nullptr;
    SceneManager::ForEachRunningScene([&](Scene& scene) {
        // The scene walk has no early exit; the test keeps the first match from being overwritten
        // by later scenes.
        if (!found) found = scene.FindObject(name);
    });
    return found;
}

Object* Object::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Object::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Object*> out;
    SceneManager::ForEachRunningScene([&](Scene& scene) {
        for (auto& object : scene.objects_) {
            if (!object->pendingDestroy_ && object->CompareTag(tag) && object->activeInHierarchy())
                out.push_back(object.get());
        }
    });
    return out;
}

// One inactive ancestor is enough: an object whose own flag is true still counts as inactive under
// a switched-off grandparent.
bool Object::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

bool Object::IsLive() const {
    return scene_ && scene_->isRunning() && !pendingDestroy_ && activeInHierarchy();
}

// Liveness is sampled on both sides of the change. Under an inactive parent both samples are
// false, so only the flag changes and no component is called.
void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = IsLive();
    activeSelf_ = active;
    RefreshActivation(was, IsLive());
}

// The caller must sample wasLive before changing the parent. Adoption comes first because IsLive
// reads scene_, and its own refresh is off so that activation is handled once, below.
void Object::OnParentChanged(bool wasLive) {
    Transform* parent = transform_.parent();
    if (parent && parent->gameObject().scene_ != scene_) {
        parent->gameObject().scene_->Adopt(*this, /*refresh=*/false);
    }
    RefreshActivation(wasLive, IsLive());
}

void Object::RefreshActivation(bool wasActive, bool isActive) {
    if (wasActive == isActive) return;
    // Walk a copy: entry points may reparent or create objects.
    std::vector<Object*> subtree;
    // Inactive objects must be included: on deactivation the flag has already changed, and an
    // active-only walk would visit nothing.
    ForEachInHierarchy([&](const Object& o) { subtree.push_back(const_cast<Object*>(&o)); }, true);
    for (Object* o : subtree) {
        if (isActive && !o->activeInHierarchy()) continue;  // stays inactive through its own flag
        // Awake may add components and reallocate components_, so a copy is walked. Attach wakes
        // the newcomers itself.
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (isActive) {
                c->RunAwake();  // Awake runs even for a disabled component, OnEnable does not
                c->RunEnable();
            } else {
                c->RunDisable();
            }
        }
    }
}

// The owner is set and the scene informed before Awake, which may use both. On an object that is
// not live, Awake waits for a later RefreshActivation.
Component* Object::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    if (scene_) scene_->Register(raw);
    if (IsLive()) {
        raw->RunAwake();
        raw->RunEnable();
    }
    return raw;
}

}  // namespace engine

/*
 * Keeps idle objects in lists and hands them out again instead of creating new ones. Visuals are
 * pooled by PoolItem: Awake fills the pools, GetObj takes from them, and SetObj finds the way back
 * through the IndexObj stamped on each instance. Bubbles and items have one list each and are
 * refitted to the requested record ID when taken. All returns pass through ParkReturned, which
 * refuses an object that is already idle. Entries carry a life watch, so objects destroyed while
 * idle are skipped when the lists are searched.
 */
#include "presentation/PoolObj.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/EnumNames.h"
#include "presentation/IndexObj.h"
#include "presentation/PooledBubble.h"
#include "presentation/PooledItem.h"

namespace hexpop {
namespace {

// Adds the component when it is absent, so a template need not carry one.
IndexObj& IndexOf(engine::Object& object) {
    IndexObj* index = object.GetComponent<IndexObj>();
    return index ? *index : *object.AddComponent<IndexObj>();
}

void Show(engine::Object& object) {
    object.SetActive(true);
    object.transform().SetLocalScale({1, 1, 1});
}

}  // namespace

void PoolObj::Awake() {
    instance = this;
    hidePos = {0, -100};
    for (const InputObj& input : listInputObj) {
        auto& idle = listDict[input.type];
        idle.clear();
        // The set-up is stored even when its template is missing, which is why HasPool and GetObj
        // test the template as well as the key.
        templateDict[input.type] = input;
        if (!input.templateObject) {
            engine::Log::Error("Pool " + std::string(ToString(input.type)) + " has no template");
            continue;
        }
        for (int i = 0; i < input.firstInstance; ++i) {
            engine::Object* made = engine::Object::Instantiate(*input.templateObject, &transform());
            // The stamp records the scale the instance was created with; SetObj puts that scale
            // back on each return.
            IndexOf(*made).SetIndex(static_cast<int>(input.type));
            idle.emplace_back(made);
            Park(*made, input);
        }
    }
}

void PoolObj::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PoolObj::Park(engine::Object& object, const InputObj& input) {
    if (input.isDeActive) {
        object.SetActive(false);
    } else {
        // Only x and y move to the hiding place; z is kept.
        object.transform().SetPosition(engine::Vector3(hidePos, object.transform().position().z));
    }
}

engine::Object* PoolObj::MakeInstance(const InputObj& input) {
    // The new instance has no parent; placing it is left to the caller.
    engine::Object* made = engine::Object::Instantiate(*input.templateObject);
    IndexOf(*made).SetIndex(static_cast<int>(input.type));
    if (!made->activeSelf()) made->SetActive(true);
    return made;
}

bool PoolObj::HasPool(PoolItem type) const {
    auto input = templateDict.find(type);
    return input != templateDict.end() && input->second.templateObject;
}

engine::Object* PoolObj::GetObj(PoolItem type) {
    auto input = templateDict.find(type);
    if (input == templateDict.end() || !input->second.templateObject) {
        engine::Log::Error("GetObj: no pool is set up for " + std::string(ToString(type)));
        return nullptr;
    }
    auto& idle = listDict[type];
    // Dead entries are discarded as they are met, so the loop ends with a living object or an
    // empty list, and only then is a new instance made.
    while (!idle.empty()) {
        PoolEntry entry = idle.back();
        idle.pop_back();
        if (!entry.Exists()) continue;  // destroyed while idle: forget it
        // Parked instances are still active; only deactivated ones need waking.
        if (input->second.isDeActive) entry.object->SetActive(true);
        return entry.object;
    }
    return MakeInstance(input->second);
}

void PoolObj::SetObj(engine::Object* newObj) {
    if (!newObj) {
        engine::Log::Info("1");
        return;
    }
    IndexObj* index = newObj->GetComponent<IndexObj>();
    if (!index) {
        engine::Log::Error("SetObj: '" + newObj->name() + "' does not belong to a pool");
        return;
    }
    auto type = static_cast<PoolItem>(index->GetIndex());
    auto input = templateDict.find(type);
    // With no set-up for the key, the default one applies, and the object is simply deactivated.
    InputObj setUp = input != templateDict.end() ? input->second : InputObj{};
    // A refused second return must stop here, because the object may not be changed while it is
    // listed as idle.
    if (!ParkReturned(listDict[type], *newObj, setUp.isDeActive)) return;
    newObj->transform().SetLocalScale(index->localScale);
    if (!setUp.isDeActive && setUp.isHide) {
        newObj->transform().SetPosition(engine::Vector3(hidePos, newObj->transform().position().z));
    }
}

void PoolObj::SetObj(engine::Object* newObj, float delay) {
    if (!newObj) {
        engine::Log::Info("1");
        return;
    }
    // Until the delay has passed the object is not listed as idle, so GetObj cannot hand it out
    // early.
    StartCoroutine(ReturnLater(PoolEntry(newObj), delay));
}

engine::Routine PoolObj::ReturnLater(PoolEntry entry, float delay) {
    co_await engine::WaitSeconds(delay);
    // The watch was taken before the wait, so an object destroyed in the meantime is dropped
    // without being touched.
    if (entry.Exists()) SetObj(entry.object);
}

bool PoolObj::IsIdle(const std::vector<PoolEntry>& list, const engine::Object* object) {
    // Comparing addresses is not enough: a new object may occupy the address of a destroyed one
    // whose entry is still listed. Exists rules out that stale match.
    return std::any_of(list.begin(), list.end(), [&](const PoolEntry& e) { return e.object == object && e.Exists(); });
}

engine::Object* PoolObj::TakeIdle(std::vector<PoolEntry>& list) {
    while (!list.empty()) {
        PoolEntry entry = list.back();
        list.pop_back();
        if (entry.Exists() && !entry.object->activeSelf()) return entry.object;
    }
    return nullptr;
}

template <class T>
T* PoolObj::NewFromTemplate(engine::Object* templateObject, engine::Transform* parent, const char* what) {
    if (!templateObject) {
        engine::Log::Error(std::string("PoolObj has no ") + what + " template");
        return nullptr;
    }
    engine::Object* made = engine::Object::Instantiate(*templateObject, parent);
    T* component = made->GetComponent<T>();
    // A template without the component yields nullptr, which callers must handle.
    if (!component) engine::Log::Error(std::string("PoolObj: the ") + what + " template carries no " + what + " component");
    return component;
}

bool PoolObj::ParkReturned(std::vector<PoolEntry>& list, engine::Object& object, bool deactivate) {
    if (IsIdle(list, &object)) {
        // A second return would hand one object to two users later.
        engine::Log::Error("'" + object.name() + "' is already back in its pool");
        return false;
    }
    list.emplace_back(&object);
    if (deactivate) object.SetActive(false);
    return true;
}

PooledBubble* PoolObj::GetBubble(int ID, bool forceNewBall) {
    // Forcing a new ball leaves the idle list untouched, even when it holds usable bubbles.
    engine::Object* object = forceNewBall ? nullptr : TakeIdle(listBubbleDisable);
    if (!object) {
        auto* made = NewFromTemplate<PooledBubble>(bubbleTemplate, ItemParent, "bubble");
        if (!made) return nullptr;
        made->SetPooledRecord(ID);
        made->ResetCollider();
        made->ResetState(false);
        return made;
    }
    auto* bubble = object->GetComponent<PooledBubble>();
    if (!bubble) return nullptr;
    // The record is set again only when it differs: a bubble last used for ID 7 and requested as 7
    // skips this step, but its appearance, collider and state are still reset.
    if (bubble->PooledRecordID() != ID) bubble->SetPooledRecord(ID);
    bubble->ResetAppearance();
    bubble->ResetCollider();
    // The object is active and at unit scale before ResetState runs.
    Show(*object);
    bubble->ResetState(false);
    return bubble;
}

void PoolObj::SetBubble(PooledBubble* bubble) {
    // ReleaseToPool runs only if the return was accepted, so returning a bubble twice does not
    // release its attachments twice. By then the bubble is already listed and inactive.
    if (bubble && ParkReturned(listBubbleDisable, bubble->gameObject())) bubble->ReleaseToPool(*this);
}

PooledItem* PoolObj::GetItem(int ID) {
    engine::Object* object = TakeIdle(listItemDisable);
    if (!object) {
        // New items start without a parent, whereas new bubbles are placed under `ItemParent`.
        auto* made = NewFromTemplate<PooledItem>(itemTemplate, nullptr, "item");
        if (made) made->SetPooledRecord(ID);
        return made;
    }
    auto* item = object->GetComponent<PooledItem>();
    if (!item) return nullptr;
    // As with bubbles, an unchanged ID keeps its record and only the appearance is reset.
    if (item->PooledRecordID() != ID) item->SetPooledRecord(ID);
    item->ResetAppearance();
    Show(*object);
    return item;
}

void PoolObj::SetItem(PooledItem* item) {
    if (item && ParkReturned(listItemDisable, item->gameObject())) item->ReleaseToPool(*this);
}

std::size_t PoolObj::IdleCount(PoolItem type) const {
    auto it = listDict.find(type);
    // The count includes entries whose object was destroyed while idle, until GetObj discards
    // them.
    return it == listDict.end() ? 0 : it->second.size();
}

}  // namespace hexpop

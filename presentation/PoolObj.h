#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "presentation/InputObj.h"
#include "presentation/PoolEntry.h"
#include "presentation/PoolItem.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace hexpop {

class PooledBubble;
class PooledItem;

// The level scene's object pools: one per visual kind (PoolItem), one of bubble objects
// and one of item objects. Every pool is last in, first out, without upper bound;
// nothing is destroyed while the level runs. One per level scene (`instance`).
class PoolObj : public engine::Cloneable<PoolObj> {
public:
    static inline PoolObj* instance = nullptr;

    std::vector<InputObj> listInputObj;
    engine::Object* bubbleTemplate = nullptr;
    engine::Object* itemTemplate = nullptr;
    engine::Transform* ItemParent = nullptr;  // where new bubble objects are placed
    engine::Vector2 hidePos{0, -100};

    void Awake() override;
    void OnDestroy() override;

    // A visual of that kind; new when the pool is empty. The caller positions and
    // parents it. A kind that was never set up logs and gives nullptr.
    engine::Object* GetObj(PoolItem type);
    // Whether a pool of that kind is set up (a board built without one draws nothing).
    bool HasPool(PoolItem type) const;
    // Returns a visual now, or after `delay` seconds.
    void SetObj(engine::Object* newObj);
    void SetObj(engine::Object* newObj, float delay);

    // A bubble object showing catalogue record `ID`; `forceNewBall` makes a new one.
    PooledBubble* GetBubble(int ID, bool forceNewBall);
    template <class T>
    T* GetBubbleAs(int ID, bool forceNewBall) {
        return dynamic_cast<T*>(GetBubble(ID, forceNewBall));
    }
    // Returns a bubble object with everything attached to it; nullptr does nothing.
    void SetBubble(PooledBubble* bubble);

    PooledItem* GetItem(int ID);
    template <class T>
    T* GetItemAs(int ID) {
        return dynamic_cast<T*>(GetItem(ID));
    }
    void SetItem(PooledItem* item);

    // Idle counts, for tests and diagnostics.
    std::size_t IdleCount(PoolItem type) const;
    std::size_t IdleBubbleCount() const { return listBubbleDisable.size(); }
    std::size_t IdleItemCount() const { return listItemDisable.size(); }

private:
    engine::Object* MakeInstance(const InputObj& input);
    void Park(engine::Object& object, const InputObj& input);
    engine::Routine ReturnLater(PoolEntry entry, float delay);
    // Takes idle objects from the end of `list` until one still exists and is inactive;
    // active ones met on the way are dropped. nullptr when none qualifies.
    static engine::Object* TakeIdle(std::vector<PoolEntry>& list);
    static bool IsIdle(const std::vector<PoolEntry>& list, const engine::Object* object);
    template <class T>
    T* NewFromTemplate(engine::Object* templateObject, engine::Transform* parent, const char* what);
    // Appends a returned object to its idle list (and deactivates it); false, logged, when
    // it is already there.
    static bool ParkReturned(std::vector<PoolEntry>& list, engine::Object& object, bool deactivate = true);

    std::map<PoolItem, std::vector<PoolEntry>> listDict;
    std::map<PoolItem, InputObj> templateDict;
    std::vector<PoolEntry> listBubbleDisable;
    std::vector<PoolEntry> listItemDisable;
};

}  // namespace hexpop

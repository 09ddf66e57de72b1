#pragma once
#include "engine/core/Vector.h"
#include "foundation/GameEnums.h"
#include "foundation/ItemData.h"
#include "presentation/PooledItem.h"

namespace engine {
class Object;
class Transform;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

class ItemSwitch;
class ItemCrab;
class ItemBat;
class ItemFrog;
class ItemGrass;

// An object riding on a bubble: a moving item (bat, frog, crab) or a static one (switch,
// ice shell, grass). Items come from and go back to the item pool. What each kind does
// lives in its own component, found on the item's animated object as the kinds arrive.
class Item : public engine::Cloneable<Item, PooledItem> {
public:
    engine::Transform* item = nullptr;  // carries the drawing; offset by the record's posOffset
    engine::SpriteRenderer* render = nullptr;
    ItemType type = ItemType::None;
    ItemData iData;
    bool running = false;
    ItemSwitch* itemSwitch = nullptr;
    ItemCrab* itemCrab = nullptr;
    ItemBat* itemBat = nullptr;
    ItemFrog* itemFrog = nullptr;
    ItemGrass* itemGrass = nullptr;
    engine::Object* animObject = nullptr;

    void SetSpriteData(const ItemData& data);
    void SetActive(bool isActive);
    void SetPosOffset(engine::Vector3 offset);
    void ChangeRotation();
    void Reset();

    // ---- what the board asks of an item (each is false for a missing item) ----------------
    static bool IsIce(const Item* item) { return item && item->type == ItemType::Ice; }
    static bool IsGrass(const Item* item) { return item && item->type == ItemType::Grass; }
    static bool IsBat(const Item* item) { return item && item->type == ItemType::Bat; }
    // A switch that is off locks its bubble. The switch's state lives in its switch
    // component, which arrives with the switch items; without one no switch is off.
    static bool IsSwitchOff(const Item* item);

    // ---- pool interface --------------------------------------------------------------------
    int PooledRecordID() const override { return iData.ID; }
    void SetPooledRecord(int ID) override;
    void ResetAppearance() override;
    void ReleaseToPool(PoolObj& pool) override;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Transform& Body();
};

}  // namespace hexpop

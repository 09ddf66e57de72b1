#pragma once
#include "engine/core/Vector.h"
#include "foundation/GameEnums.h"
#include "foundation/ItemData.h"
#include "presentation/PooledItem.h"

#include <string_view>

namespace engine {
class Object;
class SkeletonAnimation;
class Transform;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

class ItemSwitch;
class ItemCrab;
class ItemBat;
class ItemFrog;
class ItemGrass;

// The way a crab last walked (it keeps walking that way while it can).
enum class CrabMoveType : int { Left = 0, Right = 1, TopLeft = 2, TopRight = 3, BotLeft = 4, BotRight = 5, None = 6 };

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
    engine::SkeletonAnimation* skeletonAnim = nullptr;  // of the animated object, when it has one
    CrabMoveType crabMove = CrabMoveType::None;          // crabs only

    void SetSpriteData(const ItemData& data);
    void SetActive(bool isActive);
    // Sorting order of the sprite and of the animated object's parts.
    void SetLayer(int order);
    void SetPosOffset(engine::Vector3 offset);
    void ChangeRotation();
    void Reset();
    // Plays a clip of the animated object (nothing without one); the clip's length in
    // seconds, 0 when there is no such clip.
    void PlayClip(std::string_view clip, bool loop);
    float ClipDuration(std::string_view clip) const;

    // ---- what the board asks of an item (each is false for a missing item) ----------------
    static bool IsIce(const Item* item) { return item && item->type == ItemType::Ice; }
    static bool IsGrass(const Item* item) { return item && item->type == ItemType::Grass; }
    static bool IsBat(const Item* item) { return item && item->type == ItemType::Bat; }
    // A switch that is off locks its bubble; toggling a switch turns it into the other one.
    static bool IsSwitchOff(const Item* item) { return item && item->type == ItemType::SwitchOff; }
    static bool IsSwitch(const Item* item) {
        return item && (item->type == ItemType::SwitchOff || item->type == ItemType::SwitchOn);
    }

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

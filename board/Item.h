#pragma once
#include "engine/core/Vector.h"
#include "foundation/GameEnums.h"
#include "foundation/ItemData.h"
#include "presentation/PooledItem.h"

#include <cstdint>
#include <string_view>

#include "engine/core/Routine.h"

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
    // seconds, 0 when there is no such clip. It ends the idle cycle.
    void PlayClip(std::string_view clip, bool loop);
    // The creature idles: its first idle clip for a while, now and then another one
    // (frog, crab and bat each their own way; other items just loop "idle").
    void PlayIdle(bool waitFirst);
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
    engine::Routine IdleCycle(bool waitFirst);
    // An integer from `from` to `to`, both included, drawn from the item's own sequence:
    // how a creature idles must not move the game's random numbers.
    int IdleDraw(int from, int to);

    engine::RoutineHandle idle_ = 0;
    std::uint32_t idleSeed_ = 0x9E3779B9u;
};

}  // namespace hexpop

/*
 * Builds the template objects for the item pool. Create makes a bare item: a root with the Item
 * component and a child that carries the sprite. PoolSetUps returns one entry for the leaf sprite
 * and one for each row of kSkeletons, pairing a pool type with its template and first instance
 * count. Rows that name a clip also get a ClipOnEnable, which starts it whenever the object is
 * enabled.
 */
#include "board/ItemPrefab.h"

#include "board/Item.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace hexpop {

namespace {

// Plays one clip each time its object is taken from the pool (the short effects that
// nobody else tells what to play).
class ClipOnEnable : public engine::Cloneable<ClipOnEnable> {
public:
    engine::SkeletonAnimation* skeleton = nullptr;
    // Not owned: it points at a string literal from kSkeletons, so clones can share it.
    const char* clip = "";

    void OnEnable() override {
        // The check covers an enable that comes before SkeletonTemplate has filled in the pointer.
        if (skeleton) skeleton->SetAnimation(0, clip, false);
    }
    // Without this a clone would play its clip on the template's skeleton.
    void RemapReferences(const engine::CloneMap& map) override { skeleton = map.Map(skeleton); }
};

constexpr int kBranchSortingOrder = 2;  // over the bubbles, under the items

struct Skeleton {
    PoolItem type;
    // Serves both as the path to load and as the template object's name.
    const char* data;
    int firstInstance;
    // Null leaves the choice of clip to other code.
    const char* clipOnEnable = nullptr;
};

// The grass data appears twice on purpose: GrassItem waits to be told what to play, while
// GrassBreak starts "break" by itself. A new animated kind needs only a row here.
constexpr Skeleton kSkeletons[] = {
    {PoolItem::BatItem, "Animations/Items/bat", 2},
    {PoolItem::FrogItem, "Animations/Items/frog", 2},
    {PoolItem::CrabItem, "Animations/Items/crab", 2},
    {PoolItem::SwitchItem, "Animations/Items/switch", 4},
    {PoolItem::GrassItem, "Animations/Items/grass", 4},
    {PoolItem::CobwebEffect, "Animations/Items/cobweb", 2},
    {PoolItem::GrassBreak, "Animations/Items/grass", 2, "break"},
    {PoolItem::BubbleRotMouse, "Animations/Bubbles/rot_mouse", 2},
    {PoolItem::Hang7Bubble, "Animations/Bubbles/hang7", 2},
    {PoolItem::FlowerLeafBreak, "Animations/Bubbles/leaf_break", 2, "break"},
};

engine::Object* SkeletonTemplate(engine::Scene& templates, const Skeleton& setUp) {
    engine::Object* root = engine::Object::Create(setUp.data, &templates);
    auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
    skeleton->Load(setUp.data);
    if (setUp.clipOnEnable) {
        auto* play = root->AddComponent<ClipOnEnable>();
        play->skeleton = skeleton;
        play->clip = setUp.clipOnEnable;
    }
    return root;
}

}  // namespace

engine::Object* ItemPrefab::Create(engine::Scene* scene) {
    engine::Object* root = engine::Object::Create("Item", scene);
    engine::Object* drawing = engine::Object::Create("item", &root->transform());
    auto* item = root->AddComponent<Item>();
    // Points at the child, so the record's offset and rotation move the drawing while the root
    // keeps its place.
    item->item = &drawing->transform();
    item->render = drawing->AddComponent<engine::SpriteRenderer>();
    return root;
}

std::vector<InputObj> ItemPrefab::PoolSetUps(engine::Scene& templates) {
    std::vector<InputObj> setUps;
    // The leaf is a still sprite without a skeleton, so it is set up by hand. With the ten table
    // rows the result has eleven entries.
    InputObj branch;
    branch.type = PoolItem::BranchFlower;
    branch.templateObject = engine::Object::Create("BranchFlower", &templates);
    auto* leaf = branch.templateObject->AddComponent<engine::SpriteRenderer>();
    leaf->SetSprite(engine::SpriteLibrary::Load("Sprites/Items/leaf"));
    leaf->SetSortingOrder(kBranchSortingOrder);
    branch.firstInstance = 6;
    setUps.push_back(branch);
    for (const Skeleton& setUp : kSkeletons) {
        InputObj input;
        input.type = setUp.type;
        input.templateObject = SkeletonTemplate(templates, setUp);
        input.firstInstance = setUp.firstInstance;
        setUps.push_back(input);
    }
    return setUps;
}

}  // namespace hexpop

/*
 * Shows an AnimationState through a tree of child objects. SetData hands the data to the state and
 * rebuilds the tree; each Update then advances the state, has it fill poses_, and writes those to
 * the bones and image alphas. parts_ and poses_ share the part order of the data, so one index
 * fits all three. Skin, alpha and sorting are stored here as well as pushed to the renderers,
 * which lets a rebuild apply them again.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// The state is built afresh from the shared data, so tracks and listeners are not copied. The
// copied parts_ still point to the original's objects until RemapReferences replaces them.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Cloneable<SkeletonAnimation>(other),
      AlphaTarget(other),
      state_(other.state_.sharedData()),
      parts_(other.parts_),
      poses_(other.poses_),
      skin_(other.skin_),
      timeScale_(other.timeScale_),
      alpha_(other.alpha_),
      sortingLayer_(other.sortingLayer_),
      sortingOrder_(other.sortingOrder_) {}

bool SkeletonAnimation::Load(std::string_view dataPath) {
    SetData(SkeletonData::Load(dataPath));
    return !data().empty();
}

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    state_.SetData(std::move(data));
    // A skin the new data also has is kept. This comes before BuildParts, which applies the skin.
    if (!skin_.empty() && !this->data().FindSkin(skin_)) skin_.clear();
    BuildParts();
}

void SkeletonAnimation::Initialize() {
    state_.ClearTracks();
    ApplySkin();
    ApplyPose();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    return state_.SetAnimation(track, name, loop);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    return state_.AddAnimation(track, name, loop, delay);
}

void SkeletonAnimation::ClearTracks() { state_.ClearTracks(); }

int SkeletonAnimation::OnComplete(TrackEntry::Listener listener, const Lifetime* owner) {
    return state_.OnComplete(std::move(listener), owner);
}

float SkeletonAnimation::Duration(std::string_view name) const {
    const AnimationData* a = FindAnimation(name);
    return a ? a->duration : 0.0f;
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!name.empty() && !data().FindSkin(name)) {
        Log::Error("Skin not found: '" + std::string(name) + "' in " + data().source());
        return false;
    }
    // An empty name passes the check above and returns the parts to their own sprites.
    skin_ = std::string(name);
    ApplySkin();
    return true;
}

void SkeletonAnimation::SetAlpha(float alpha) {
    alpha_ = alpha;
    ApplyAlpha();
}

// Null for a bone that someone destroyed as well as for an unknown name. The warning appears once
// per name, so a lookup every frame does not fill the log.
Transform* SkeletonAnimation::FindBone(std::string_view name) const {
    int index = data().FindPart(name);
    if (index >= 0 && static_cast<size_t>(index) < parts_.size() && parts_[static_cast<size_t>(index)].hasBone())
        return &parts_[static_cast<size_t>(index)].bone->transform();
    if (reportedBones_.insert(std::string(name)).second)
        Log::Warning("Bone not found: '" + std::string(name) + "' in " + data().source());
    return nullptr;
}

Vector3 SkeletonAnimation::GetBoneWorldPosition(std::string_view name) const {
    Transform* bone = FindBone(name);
    return bone ? bone->position() : transform().position();
}

void SkeletonAnimation::SetSortingLayerName(std::string name) {
    sortingLayer_ = std::move(name);
    ApplySorting();
}

void SkeletonAnimation::SetSortingOrder(int order) {
    sortingOrder_ = order;
    ApplySorting();
}

std::vector<SpriteRenderer*> SkeletonAnimation::partRenderers() const {
    std::vector<SpriteRenderer*> out;
    for (const Part& p : parts_) out.push_back(p.hasImage() ? p.image : nullptr);
    return out;
}

void SkeletonAnimation::Update() {
    // Completion listeners run inside this call, so an animation they start already shows in the
    // pose applied below.
    state_.Update(Time::deltaTime() * timeScale_);
    ApplyPose();
}

void SkeletonAnimation::RemapReferences(const CloneMap& map) {
    for (Part& p : parts_) {
        p.bone = map.Map(p.bone);
        p.image = map.Map(p.image);
        // The copied watches follow the original's objects, so they are taken anew from the mapped
        // ones.
        p.boneAlive = p.bone ? p.bone->Watch() : LifeWatch{};
        p.imageAlive = p.image ? p.image->Watch() : LifeWatch{};
    }
}

void SkeletonAnimation::BuildParts() {
    DestroyParts();
    const auto& parts = data().parts();
    // A part gets an image object if it has its own sprite or if at least one skin gives it one.
    // SetSkin can then just swap sprites and never has to create objects.
    std::vector<bool> pictured(parts.size(), false);
    for (size_t i = 0; i < parts.size(); ++i) pictured[i] = !parts[i].sprite.empty();
    for (const SkinData& s : data().skins()) {
        for (const auto& [index, sprite] : s.sprites) pictured[static_cast<size_t>(index)] = true;
    }
    // Sized before the loop, so `part` stays a valid reference and a child can reach its parent's
    // finished entry.
    parts_.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const PartData& p = parts[i];
        // Parents come before their children in the data.
        Transform* parent = p.parent >= 0 ? &parts_[static_cast<size_t>(p.parent)].bone->transform() : &transform();
        Part& part = parts_[i];
        part.bone = Object::Create(p.name, parent);
        part.bone->SetLayer(gameObject().layer());
        part.boneAlive = part.bone->Watch();
        if (!pictured[i]) continue;
        Object* image = Object::Create("image", &part.bone->transform());
        image->SetLayer(gameObject().layer());
        // The depth is set on the image, since ApplyPose resets the bone's z to 0: draw order 3
        // lies at -0.0003.
        image->transform().SetLocalPosition({p.spriteOffset.x, p.spriteOffset.y, -kPartDepth * static_cast<float>(p.drawOrder)});
        part.image = image->AddComponent<SpriteRenderer>();
        part.imageAlive = part.image->Watch();
    }
    // The new renderers have no sprite or sorting until these calls. ApplyPose also refills
    // poses_, which DestroyParts emptied and ApplyAlpha needs.
    ApplySkin();
    ApplySorting();
    ApplyPose();
}

void SkeletonAnimation::DestroyParts() {
    for (Part& p : parts_) {
        if (!p.hasBone()) continue;
        p.bone->SetActive(false);  // gone from view now, freed at the end of the frame
        Object::Destroy(p.bone);
    }
    parts_.clear();
    poses_.clear();
}

// Overwrites the whole local transform, so a change made to a bone from outside lasts only until
// the next Update.
void SkeletonAnimation::ApplyPose() {
    state_.Apply(poses_);
    for (size_t i = 0; i < parts_.size() && i < poses_.size(); ++i) {
        if (!parts_[i].hasBone()) continue;
        const PartPose& pose = poses_[i];
        Transform& t = parts_[i].bone->transform();
        t.SetLocalPosition({pose.position.x, pose.position.y, 0});
        t.SetLocalRotation(pose.rotation);
        t.SetLocalScale({pose.scale.x, pose.scale.y, 1});
    }
    ApplyAlpha();
}

void SkeletonAnimation::ApplySkin() {
    const auto& parts = data().parts();
    const SkinData* skin = skin_.empty() ? nullptr : data().FindSkin(skin_);
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (!parts_[i].hasImage()) continue;
        // The part's own sprite is the fallback when the skin has no entry for this index. An
        // empty path takes the picture away.
        std::string path = parts[i].sprite;
        if (skin) {
            if (auto it = skin->sprites.find(static_cast<int>(i)); it != skin->sprites.end()) path = it->second;
        }
        parts_[i].image->SetSprite(path.empty() ? nullptr : SpriteLibrary::Load(path));
    }
}

void SkeletonAnimation::ApplyAlpha() {
    for (size_t i = 0; i < parts_.size() && i < poses_.size(); ++i) {
        // With alpha 0.5 on the skeleton and 0.8 in the pose the image gets 0.4. The alpha of a
        // parent part does not enter.
        if (parts_[i].hasImage()) parts_[i].image->SetAlpha(alpha_ * poses_[i].alpha);
    }
}

void SkeletonAnimation::ApplySorting() {
    for (Part& p : parts_) {
        if (!p.hasImage()) continue;
        p.image->SetSortingLayerName(sortingLayer_);
        p.image->SetSortingOrder(sortingOrder_);
    }
}

}  // namespace engine

#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/AlphaTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class Object;
class SpriteRenderer;
class Transform;

// A character made of sprite parts that named animations move. Each part (bone) is a
// child object; a part with a picture has a child "image" with a SpriteRenderer.
// Animations advance with the scaled frame time times timeScale, in Update.
// A missing or broken data file logs its path and leaves an empty skeleton: every call
// still works (animations have length 0, bones sit at the skeleton's origin).
class SkeletonAnimation : public Cloneable<SkeletonAnimation>, public AlphaTarget {
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other);  // settings and parts, not what plays

    // "Animations/cat" -> resources/Animations/cat.json. Rebuilds the parts, clears the tracks.
    // False when the file is missing or broken.
    bool Load(std::string_view dataPath);
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& data() const { return state_.data(); }
    // Back to the rest pose and the current skin, nothing playing.
    void Initialize();

    AnimationState& state() { return state_; }
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTracks();
    int OnComplete(TrackEntry::Listener listener, const Lifetime* owner = nullptr);
    const AnimationData* FindAnimation(std::string_view name) const { return data().FindAnimation(name); }
    float Duration(std::string_view name) const;  // 0 for an unknown name

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Unknown skins are logged and leave the current one.
    bool SetSkin(std::string_view name);
    const std::string& skin() const { return skin_; }

    float GetAlpha() const override { return alpha_; }
    void SetAlpha(float alpha) override;

    Transform* FindBone(std::string_view name) const;
    // The bone's world position; the skeleton's own for an unknown bone.
    Vector3 GetBoneWorldPosition(std::string_view name) const;

    const std::string& sortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // The renderers of the parts, in part order (null for bare bones).
    std::vector<SpriteRenderer*> partRenderers() const;

    void Update() override;
    void RemapReferences(const CloneMap& map) override;

    // Parts in draw order lie this far apart in depth, nearer for higher orders.
    static constexpr float kPartDepth = 0.0001f;

private:
    struct Part {
        Object* bone = nullptr;
        SpriteRenderer* image = nullptr;  // null for a bare bone
        LifeWatch boneAlive, imageAlive;  // someone else may destroy a part
        bool hasBone() const { return bone && !boneAlive.expired(); }
        bool hasImage() const { return image && !imageAlive.expired(); }
    };

    void BuildParts();
    void DestroyParts();
    void ApplyPose();
    void ApplySkin();
    void ApplyAlpha();
    void ApplySorting();

    AnimationState state_;
    std::vector<Part> parts_;
    std::vector<PartPose> poses_;
    std::string skin_;
    float timeScale_ = 1;
    float alpha_ = 1;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    mutable std::set<std::string> reportedBones_;
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/KeyTrack.h"
#include "engine/core/Vector.h"

namespace engine {

// One part (bone) of a skeleton at rest, relative to its parent part (or the skeleton).
struct PartData {
    std::string name;
    std::string sprite;  // resource path of its picture; empty for a bare bone
    int parent = -1;     // index of the parent part, -1 for the skeleton itself
    Vector2 position;
    float rotation = 0;  // degrees
    Vector2 scale{1, 1};
    float alpha = 1;
    Vector2 spriteOffset;  // the picture's centre from the part's origin (its joint)
    int drawOrder = 0;     // higher draws over lower
};

// Keyed motion of one part: position and rotation add to the rest pose, scale multiplies
// it, alpha multiplies the part's own.
struct PartMotion {
    int part = -1;
    KeyTrack<Vector2> position;
    KeyTrack<float> rotation;
    KeyTrack<Vector2> scale;
    KeyTrack<float> alpha;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<PartMotion> motions;
};

// Pictures a skin puts on parts instead of their own.
struct SkinData {
    std::string name;
    std::unordered_map<int, std::string> sprites;  // part index -> resource path
};

// An animation set read from resources/Animations/<name>.json: parts, named animations, skins.
// A missing or broken file logs its path and gives an empty set (no parts, no animations).
class SkeletonData {
public:
    // Loaded once per path, then shared.
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);
    // From JSON text; `source` names it in log lines.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string source);
    static std::shared_ptr<const SkeletonData> Empty(std::string source = {});

    const std::string& source() const { return source_; }
    bool empty() const { return parts_.empty() && animations_.empty(); }
    const std::vector<PartData>& parts() const { return parts_; }
    const std::vector<AnimationData>& animations() const { return animations_; }
    const std::vector<SkinData>& skins() const { return skins_; }

    int FindPart(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;

private:
    class Reader;
    std::string source_;
    std::vector<PartData> parts_;
    std::vector<AnimationData> animations_;
    std::vector<SkinData> skins_;
};

}  // namespace engine

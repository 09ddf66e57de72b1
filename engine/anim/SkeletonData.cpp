/*
 * Loads animation sets through a cache shared by the whole process and looks up parts, animations
 * and skins by name. Callers receive shared pointers to const data, so one set can serve many
 * skeletons. Lookups are linear and return the first match.
 */
#include "engine/anim/SkeletonData.h"

#include <map>

#include "engine/resources/Resources.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}
}  // namespace

// Failed loads are cached too, as empty sets that keep their path as source. The file is therefore
// neither read nor logged again on a later call.
std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string source(path);
    auto text = Resources::LoadText(path);  // logs the path when missing
    auto data = text ? Parse(*text, source) : Empty(source);
    cache.emplace(source, data);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Empty(std::string source) {
    auto data = std::make_shared<SkeletonData>();
    data->source_ = std::move(source);
    return data;
}

int SkeletonData::FindPart(std::string_view name) const {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace engine

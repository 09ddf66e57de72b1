#pragma once
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

class Object;

// Original -> clone, for every object and component of a cloned hierarchy.
// References that point outside the cloned hierarchy stay as they are.
class CloneMap {
public:
    void Add(const void* original, void* clone) { map_[original] = clone; }

    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = map_.find(static_cast<const void*>(original));
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const void*, void*> map_;
};

}  // namespace engine

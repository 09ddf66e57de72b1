#pragma once

namespace engine {

// Anything that can fade: sprites, texts, images, canvas groups, skeletons.
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine

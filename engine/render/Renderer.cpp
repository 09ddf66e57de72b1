/*
 * Keeps the shared list of enabled renderers and supplies each one's sort key and mask. OnEnable
 * appends to the list and Unlist removes in constant time, using the index each renderer stores
 * for itself. A mask is held as a plain pointer beside a life watch, so it must be read through
 * mask().
 */
#include "engine/render/Renderer.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"

namespace engine {
namespace {
uint64_t g_nextSerial = 1;
std::vector<Renderer*>& ActiveList() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

Renderer::Renderer() : serial_(g_nextSerial++) {}

// A copy takes a new serial and stays unlisted until its own OnEnable; listIndex_ is left out on
// purpose to keep its -1.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      serial_(g_nextSerial++),
      mask_(other.mask_),
      maskAlive_(other.maskAlive_) {}

// Covers destruction while still listed; otherwise Unlist does nothing.
Renderer::~Renderer() { Unlist(); }

int Renderer::sortingLayerValue() const { return SortingLayers::ValueOf(sortingLayerName_); }

const std::vector<Renderer*>& Renderer::Active() { return ActiveList(); }

void Renderer::OnEnable() {
    if (listIndex_ < 0) {
        listIndex_ = static_cast<int>(ActiveList().size());
        ActiveList().push_back(this);
    }
    OnRendererEnable();
}

void Renderer::OnDisable() {
    Unlist();
    OnRendererDisable();
}

// Moves the last entry into the gap: removing B from A, B, C, D leaves A, D, C. Clearing
// listIndex_ must come last, since this renderer may itself be the last entry.
void Renderer::Unlist() {
    if (listIndex_ < 0) return;
    auto& list = ActiveList();
    Renderer* last = list.back();
    list[static_cast<size_t>(listIndex_)] = last;
    last->listIndex_ = listIndex_;
    list.pop_back();
    listIndex_ = -1;
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    Bounds b = bounds();
    int layer = gameObject().layer();
    for (const Camera* camera : Camera::AllCameras()) {
        if (camera->Renders(layer) && camera->IsVisible(b)) return true;
    }
    return false;
}

void Renderer::SetMask(const SpriteMask* mask) {
    mask_ = mask;
    maskAlive_ = mask ? mask->Watch() : LifeWatch{};
}

// The watch is checked first because mask_ may point to a destroyed mask.
const SpriteMask* Renderer::mask() const { return maskAlive_.expired() ? nullptr : mask_; }

DrawKey Renderer::drawKey() const {
    return {sortingLayerValue(), sortingOrder_, transform().position().z, serial_};
}

void Renderer::RemapReferences(const CloneMap& map) {
    if (const SpriteMask* m = mask()) SetMask(map.Map(const_cast<SpriteMask*>(m)));
}

}  // namespace engine

/*
 * Scrolls a parent transform so that its child sprites drift together, and moves the leading
 * sprite to the back of the row once it is gone from view. Start collects and sorts the sprites,
 * then measures their spacing and the view borders. Update relies on that order: it tests only the
 * front of backgroundPart and wraps at most one sprite a frame.
 */
#include "levelmap/ScrollSkyTranform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace hexpop {

void ScrollSkyTranform::Start() {
    if (!isLooping) return;
    backgroundPart.clear();
    for (engine::Transform* child : transform().children()) {
        if (auto* part = child->gameObject().GetComponent<engine::SpriteRenderer>()) backgroundPart.push_back(part);
    }
    if (backgroundPart.empty()) {
        engine::Log::Error("Nothing to scroll!");
        return;
    }
    // The part that leaves the view first comes first.
    std::stable_sort(backgroundPart.begin(), backgroundPart.end(), [this](auto* a, auto* b) {
        const engine::Vector3 pa = a->transform().position(), pb = b->transform().position();
        // With direction (-1, 0) the key is plain x, so the leftmost part sorts to the front.
        const float ka = -direction.x * pa.x, kb = -direction.x * pb.x;
        if (ka != kb) return ka < kb;
        return -direction.y * pa.y < -direction.y * pb.y;
    });
    const engine::Vector3 first = backgroundPart.front()->transform().position();
    const engine::Vector3 last = backgroundPart.back()->transform().position();
    // Distance between the centres of the end parts, which is right only after the sort.
    repeatableSize = {std::fabs(last.x - first.x), std::fabs(last.y - first.y)};
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // Depth from the camera to this object, so that the borders are taken at the distance of the
    // scrolled row.
    dist = transform().position().z - cam->transform().position().z;
    leftBorder = cam->ViewportToWorldPoint({0, 0, dist}).x;
    rightBorder = cam->ViewportToWorldPoint({1, 0, dist}).x;
    bottomBorder = cam->ViewportToWorldPoint({0, 0, dist}).y;
    topBorder = cam->ViewportToWorldPoint({0, 1, dist}).y;
}

void ScrollSkyTranform::Update() {
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 step{speed.x * direction.x * dt, speed.y * direction.y * dt, 0};
    transform().SetPosition(transform().position() + step);
    if (isLinkedToCamera) {
        if (engine::Camera* cam = engine::Camera::main()) cam->transform().SetPosition(cam->transform().position() + step);
    }
    if (!isLooping || backgroundPart.empty()) return;
    engine::SpriteRenderer* first = backgroundPart.front();
    if (!first || !DueForWrap(*first)) return;
    const engine::Bounds b = first->bounds();
    const engine::Vector3 size = b.size();
    engine::Vector3 p = first->transform().position();
    // With direction -1 and parts 10 wide at -10, 0 and 10, repeatableSize.x is 20. The first
    // moves by 20 + 10 to x = 20, one width past the last.
    p.x -= direction.x * (repeatableSize.x + size.x);
    p.y -= direction.y * (repeatableSize.y + size.y);
    first->transform().SetPosition(p);
    // The list turns with the sprites, so the next one due is at the front again.
    backgroundPart.erase(backgroundPart.begin());
    backgroundPart.push_back(first);
}

bool ScrollSkyTranform::DueForWrap(const engine::SpriteRenderer& part) const {
    const engine::Vector3 p = part.transform().position();
    bool past = false;
    if (direction.x < 0 && p.x < leftBorder) past = true;
    if (direction.x > 0 && p.x > rightBorder) past = true;
    if (direction.y < 0 && p.y < bottomBorder) past = true;
    if (direction.y > 0 && p.y > topBorder) past = true;
    // The border test uses the part's centre, when half of it may still show, so it must also be
    // invisible.
    return past && !part.isVisible();
}

}  // namespace hexpop

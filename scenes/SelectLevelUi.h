#pragma once

namespace engine {
class Scene;
}

namespace hexpop {

struct MapLinks;

// Builds the map screen's interface layer (the select-level, more-lives, settings and
// update popups, the top bar) into the SelectLevel scene and fills its side of links.
void BuildSelectLevelUi(engine::Scene& scene, MapLinks& links);

}  // namespace hexpop

#pragma once

namespace hexpop {

class AdvertPanel;
class SceneSettings;

// Builds the built-in advert panel: a screen overlay above every scene's interface,
// in the persistent scene, hidden until an advert is shown. Its looks, texts and
// countdowns come from resources/Scenes/Adverts.json.
class AdvertOverlay {
public:
    AdvertOverlay() = delete;
    static AdvertPanel* Build(const SceneSettings& settings);
};

}  // namespace hexpop

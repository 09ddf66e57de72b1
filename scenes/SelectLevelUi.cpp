#include "scenes/SelectLevelUi.h"

#include "engine/core/Log.h"
#include "levelmap/MapLinks.h"

namespace hexpop {

void BuildSelectLevelUi(engine::Scene&, MapLinks&) {
    // The map screen's popups are not built yet: the map works without them.
    engine::Log::Warning("Map screen popups are not built yet");
}

}  // namespace hexpop

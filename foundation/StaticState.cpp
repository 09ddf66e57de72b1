/*
 * Calls the reset of each static holder in turn, giving a test a fresh start within one process.
 * Saved profile entries survive PlayerData::Reset, so a test that needs an empty profile must
 * clear the store separately.
 */
#include "foundation/StaticState.h"

#include "bubble/MathUtils.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/LiveManager.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "services/FireBaseController.h"
#include "services/Localization.h"
#include "services/Orvo_AdManager.h"

namespace hexpop {

void ResetAllStaticState() {
    GameDefine::Reset();
    GameManager::Reset();
    GameState::Reset();
    MapLoader::Reset();
    MathUtils::Reset();
    PlayerData::Reset();
    LiveManager::Reset();
    Localization::Reset();
    Orvo_AdManager::Reset();
    FireBaseController::ResetState();
}

}  // namespace hexpop

/*
 * Decides whether a level can be played by looking for its file and then loading it once, and
 * remembers the answers in one store shared by the static methods. Problem calls Ships first, so
 * the loader only sees levels whose file exists. Reset drops both sets of answers.
 */
#include "levelmap/LevelFileCheck.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"

namespace hexpop {
namespace {

struct Cache {
    std::map<int, std::string> problems;
    std::map<int, int> lastShipped;
};

Cache& C() {
    static Cache cache;
    return cache;
}

}  // namespace

bool LevelFileCheck::Ships(int level) {
    return level >= 1 && engine::Resources::Exists(MapLoader::LevelResourceName(level), {".json"});
}

// The returned reference points into the store. Adding further levels leaves it valid, since
// std::map nodes do not move, but Reset ends its life.
const std::string& LevelFileCheck::Problem(int level) {
    auto found = C().problems.find(level);
    if (found != C().problems.end()) return found->second;
    std::string problem;
    if (!Ships(level)) {
        problem = "its level file " + MapLoader::LevelResourceName(level) + ".json is missing";
    } else {
        // Reading a level sets the game's mode as a side effect; the map keeps it as it was.
        const ModeGame mode = GameManager::eMode;
        std::string error;
        if (!MapLoader::GetMap(level, &error)) problem = error.empty() ? "its level file is refused" : error;
        GameManager::eMode = mode;
    }
    if (!problem.empty()) engine::Log::Warning("Level map: level " + std::to_string(level) + " is unavailable: " + problem);
    return C().problems.emplace(level, std::move(problem)).first->second;
}

// Walks down from upTo: with files for 1 to 3 only, 5 gives 3. Level 1 is the floor and is not
// checked itself.
int LevelFileCheck::LastShippedLevel(int upTo) {
    auto found = C().lastShipped.find(upTo);
    if (found != C().lastShipped.end()) return found->second;
    int level = upTo;
    while (level > 1 && !Ships(level)) --level;
    C().lastShipped[upTo] = level;
    return level;
}

void LevelFileCheck::Reset() { C() = Cache{}; }

}  // namespace hexpop

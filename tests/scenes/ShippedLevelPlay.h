/*
 * Runs one level from a given random seed with the bot playing, and collects the turn report as
 * text lines.
 */
#pragma once
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/Bot.h"
#include "autoplay/TurnReport.h"
#include "engine/core/Random.h"
#include "tests/scenes/SceneTestSupport.h"

namespace scenetest {

// Plays a shipped level with the bot and returns the report's lines.
inline std::vector<std::string> PlayShippedLevel(int level, uint32_t seed) {
    using autoplay::TurnReport;
    MainGameScene scene;
    engine::Random::InitState(seed);
    std::ostringstream out;
    autoplay::Bot::Attach();
    TurnReport::Enable(out);
    // Set directly rather than through MainGameScene::Load, which would install a fixture as the
    // level source.
    hexpop::PlayerData::SetCurrentLevel(level);
    engine::SceneManager::LoadScene("MainGame");
    // The limit is 36000 frames; on reaching it, the lines written so far are still returned.
    MainGameScene::RunUntil([] { return TurnReport::FinalWritten(); }, 60 * 60 * 10);
    autoplay::Bot::Attach(false);
    TurnReport::Disable();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace scenetest

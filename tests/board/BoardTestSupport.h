#pragma once
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/ObjectInstanceManager.h"
#include "bubble/Bubble.h"
#include "bubble/KindPartPrefab.h"
#include "engine/backend/EngineModules.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameState.h"
#include "foundation/MapLoader.h"
#include "presentation/NumberBadgePrefab.h"
#include "presentation/PoolObj.h"
#include "services/Analytics.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace boardtest {

using hexpop::Bubble;
using hexpop::BubbleColor;
using hexpop::BubbleType;
using hexpop::GameController;
using hexpop::Vec2;

inline std::optional<hexpop::MapData> LoadFixture(const std::string& name, std::string* error) {
    return foundationtest::LoadLevelFixture(name, name, error);
}

// A level scene reduced to what the board needs: the registry with the real catalogue,
// the pools with a bubble and an item template, and the board built from a fixture level.
// Nothing else of the scene is there, so every link of the board starts empty.
struct BoardScene {
    hexpop::BubbleManager catalogue;  // outlives the scene, whose objects point at it
    coretest::RuntimeReset reset;
    foundationtest::FreshGame fresh;
    engine::Object* bubbleTemplate = nullptr;
    engine::Object* itemTemplate = nullptr;
    hexpop::ObjectInstanceManager* registry = nullptr;
    hexpop::PoolObj* pool = nullptr;
    engine::Object* boardObject = nullptr;
    GameController* board = nullptr;
    float mapY = 0.0f;
    std::vector<std::string> calls;  // board steps and link calls, in order

    BoardScene() {
        engine::InstallEngineModules();
        hexpop::Analytics::Reset();
        GameController::itemDropInTurn = 0;
        catalogue.LoadFromResources();
        auto& templates = engine::SceneManager::TemplateScene();
        bubbleTemplate = engine::Object::Create("Bubble", &templates);
        engine::Object* ball = engine::Object::Create("ball", &bubbleTemplate->transform());
        bubbleTemplate->AddComponent<Bubble>()->ball = &ball->transform();
        itemTemplate = engine::Object::Create("Item", &templates);
        itemTemplate->AddComponent<hexpop::Item>();
    }

    // Builds the board of fixture `name`. `configure` runs before the board wakes up, so
    // it can connect links; mapY and the recorded calls are always connected.
    void Build(const std::string& name, const std::function<void(GameController&)>& configure = {}) {
        engine::Object* registryObject = engine::Object::Create("Registry");
        registryObject->SetActive(false);
        registry = registryObject->AddComponent<hexpop::ObjectInstanceManager>();
        registry->bubbleManager = &catalogue;
        registryObject->SetActive(true);

        engine::Object* poolObject = engine::Object::Create("Pool");
        poolObject->SetActive(false);
        pool = poolObject->AddComponent<hexpop::PoolObj>();
        pool->bubbleTemplate = bubbleTemplate;
        pool->itemTemplate = itemTemplate;
        // The kinds' own parts as the level scene pools them: counters, stand-ins.
        for (const hexpop::InputObj& setUp : hexpop::NumberBadgePrefab::PoolSetUps(engine::SceneManager::TemplateScene())) {
            pool->listInputObj.push_back(setUp);
        }
        for (const hexpop::InputObj& setUp : hexpop::KindPartPrefab::PoolSetUps(engine::SceneManager::TemplateScene())) {
            pool->listInputObj.push_back(setUp);
        }

        boardObject = engine::Object::Create("Board");
        boardObject->SetActive(false);
        board = boardObject->AddComponent<GameController>();
        pool->ItemParent = &boardObject->transform();
        board->levelSource = [name](int, std::string* error) { return LoadFixture(name, error); };
        board->links.mapY = [this] { return mapY; };
        board->onTurnStep = [this](const char* step) { calls.emplace_back(step); };
        if (configure) configure(*board);
        poolObject->SetActive(true);
        boardObject->SetActive(true);
        engine::Runtime::RunFrames(1);
    }

    Bubble* At(int r, int c) const { return board->At(r, c); }

    hexpop::BubbleData Normal(BubbleColor colour) const {
        return catalogue.GetBubbleData(hexpop::BubbleKey{BubbleType::Normal, colour});
    }

    // A Normal shot arrives at `cell`, as the launcher hands it over.
    void Shoot(Vec2 cell, BubbleColor colour) {
        hexpop::GameState::SetState(hexpop::StateIngame::Wait);
        board->InsertBullet(hexpop::BulletType::Normal, cell, Normal(colour), {0.0f, 1.0f}, {});
    }

    // Frames until the turn is resolved (StateIngame back to Free); -1 if it never is.
    int RunUntilFree(int maxFrames = 600) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            engine::Runtime::RunFrames(1);
            if (hexpop::GameState::GetStateIngame() == hexpop::StateIngame::Free) return frame;
        }
        return -1;
    }

    // The grid as text, one row per line ('.' empty, else the first letter of the colour,
    // '#' for colourless kinds); odd rows are indented by one.
    std::string Picture() const {
        std::string out;
        for (int r = 0; r < board->row; ++r) {
            if (r % 2 != 0) out += ' ';
            for (int c = 0; c < board->col; ++c) {
                const Bubble* b = board->At(r, c);
                char ch = '.';
                if (b) {
                    switch (b->bData.color) {
                        case BubbleColor::Blue: ch = 'B'; break;
                        case BubbleColor::Red: ch = 'R'; break;
                        case BubbleColor::Yellow: ch = 'Y'; break;
                        case BubbleColor::Green: ch = 'G'; break;
                        case BubbleColor::Pink: ch = 'P'; break;
                        case BubbleColor::Purple: ch = 'U'; break;
                        case BubbleColor::Brown: ch = 'W'; break;
                        case BubbleColor::None: ch = '#'; break;
                    }
                }
                out += ch;
                out += ' ';
            }
            out += '\n';
        }
        return out;
    }
};

}  // namespace boardtest

/*
 * Writes a level as JSON text and wakes a game board from it, without a level file or a whole
 * level scene. The text from FullLevel goes into a BoardOnly; its Build resets the engine and the
 * game's static state, creates the templates, registry, pool and board in code, and runs one frame
 * so that the board loads the text through levelSource. The board keeps pointing into the
 * BoardOnly for its text and catalogue, so that object has to outlive the board. Each Build resets
 * again, so use only the reference from the latest call.
 */
#pragma once
// The parts of a level scene the board needs, for the board benchmarks.
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/ObjectInstanceManager.h"
#include "bubble/Bubble.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "foundation/BubbleManager.h"
#include "foundation/MapLoader.h"
#include "foundation/StaticState.h"
#include "presentation/PoolObj.h"

namespace benchboard {

using namespace hexpop;

// A level of `rows` full rows of Normal bubbles in five colours; `idAt` may put another
// catalogue ID into a cell (-1 keeps the Normal bubble).
inline std::string FullLevel(int rows, const std::function<int(int r, int c)>& idAt = {}) {
    std::ostringstream out;
    out << R"({"id": 1, "steps_num": 30, "level_mode": 3, "shoot_bubble_vector": [], )"
        << R"("target_scores": [1, 2, 3], "bubbles": [)";
    bool first = true;
    for (int r = 0; r < rows; ++r) {
        // Rows alternate between 11 and 10 cells, so 14 rows hold 7 * 11 + 7 * 10 = 147 bubbles.
        const int cols = r % 2 == 0 ? 11 : 10;
        for (int c = 0; c < cols; ++c) {
            const int own = idAt ? idAt(r, c) : -1;
            // Any negative ID falls back to the colour formula, which shifts by two per row: row 0
            // starts 0, 1, 2 and row 1 starts 2, 3, 4. x counts from 0 but y from 1.
            out << (first ? "" : ", ") << R"({"id": )" << (own >= 0 ? own : (c + 2 * r) % 5) << R"(, "x": )" << c << R"(, "y": )"
                << r + 1 << R"(, "item": 0, "random_gift_id": 0})";
            first = false;
        }
    }
    out << "]}";
    return out.str();
}

// The parts of a level scene the board needs, built from a level text.
class BoardOnly {
public:
    explicit BoardOnly(std::string levelText) : text_(std::move(levelText)) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        catalogue_.LoadFromResources();
    }

    // Runs before the board wakes, to add pools, effects or links.
    using Configure = std::function<void(GameController&, PoolObj&, ObjectInstanceManager&)>;

    GameController& Build(const Configure& configure = {}) {
        engine::Runtime::Reset();
        ResetAllStaticState();
        engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
        engine::Random::InitState(7);
        auto& templates = engine::SceneManager::TemplateScene();
        engine::Object* bubbleTemplate = engine::Object::Create("Bubble", &templates);
        engine::Object* ball = engine::Object::Create("ball", &bubbleTemplate->transform());
        bubbleTemplate->AddComponent<Bubble>()->ball = &ball->transform();
        engine::Object* itemTemplate = engine::Object::Create("Item", &templates);
        itemTemplate->AddComponent<Item>();

        engine::Object* registryObject = engine::Object::Create("Registry");
        // Kept inactive while its fields are filled, so the component does not wake with
        // bubbleManager unset; the pool and the board below are handled the same way.
        registryObject->SetActive(false);
        auto* registry = registryObject->AddComponent<ObjectInstanceManager>();
        registry->bubbleManager = &catalogue_;
        registryObject->SetActive(true);
        engine::Object* poolObject = engine::Object::Create("Pool");
        poolObject->SetActive(false);
        PoolObj* pool = poolObject->AddComponent<PoolObj>();
        pool->bubbleTemplate = bubbleTemplate;
        pool->itemTemplate = itemTemplate;
        engine::Object* boardObject = engine::Object::Create("Board");
        boardObject->SetActive(false);
        GameController* board = boardObject->AddComponent<GameController>();
        pool->ItemParent = &boardObject->transform();
        // The level number is ignored: whichever level is asked for, text_ is parsed.
        board->levelSource = [this](int, std::string* error) { return MapLoader::ParseMap(text_, "bench", error); };
        if (configure) configure(*board, *pool, *registry);
        // The pool goes active before the board, which needs it when it starts.
        poolObject->SetActive(true);
        boardObject->SetActive(true);
        engine::Runtime::RunFrames(1);  // the board's Start builds the grid
        return *board;
    }

    BubbleManager& catalogue() { return catalogue_; }

private:
    std::string text_;
    BubbleManager catalogue_;
};

}  // namespace benchboard

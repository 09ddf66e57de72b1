#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "editor/LevelDocument.h"
#include "editor/LevelVerdict.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "foundation/BubbleManager.h"

namespace engine {
class Camera;
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

// The level editor: the level's cells drawn where the board puts them, a palette of every
// catalogue bubble and item, and the level's settings. Tap or drag on the board to paint
// with the chosen brush (the eraser clears a cell); the buttons below change the mode and
// the moves, take typed target scores and scripted shots, test-play the level in a second
// window, ask the bots for a verdict and save. Saving refuses a level the game would reject
// and says why; a save is written atomically, so the file on disk is always a whole level.
class LevelEditor : public engine::Component {
public:
    // Where the editor reads and saves the level, and which one it is.
    static inline std::filesystem::path file;
    static inline int levelNumber = 1;

    engine::Camera* camera = nullptr;
    engine::Transform* boardRoot = nullptr;
    engine::Transform* paletteRoot = nullptr;
    engine::TextRenderer* status = nullptr;
    engine::TextRenderer* settingsText = nullptr;
    engine::SpriteRenderer* brushMark = nullptr;

    struct Button {
        std::string action;
        engine::Vector2 centre, size;
    };
    std::vector<Button> buttons;

    // Board geometry (world units): the centre of row 0, column 0's left edge.
    float boardTop = 9.4f;
    float rowHeight = 0.5f * 1.7320509f;
    // Palette: entries per row and rows per page, from this top-left point.
    int paletteColumns = 11;
    int paletteRows = 3;
    engine::Vector2 paletteTopLeft{0.5f, -4.3f};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Editing, also used by tests.
    LevelDocument& Document() { return doc_; }
    void ChooseBrush(int entry);  // an index into Brushes()
    bool PaintAt(int row, int col);
    void Act(const std::string& action);
    const std::string& StatusText() const { return statusText_; }

    struct Brush {
        int bubbleId = -1;  // -1: not a bubble brush
        int itemId = -1;    // -1: not an item brush; 0 with bubbleId -1: the eraser
        std::string sprite;
    };
    const std::vector<Brush>& Brushes() const { return brushes_; }

    engine::Vector2 CellCentre(int row, int col) const;
    std::optional<std::pair<int, int>> CellAt(engine::Vector2 world) const;

private:
    void LoadBrushes();
    void Refresh();
    void RefreshPalette();
    void SetStatus(std::string text);
    void HandlePointer();
    void HandleTyping();
    void StartVerdict();
    void TestPlay();
    std::filesystem::path WriteTemporaryLevel(std::string& error);

    BubbleManager catalogue_;
    LevelDocument doc_;
    std::vector<Brush> brushes_;
    int brush_ = 0;
    int palettePage_ = 0;
    int scrollRows_ = 0;
    std::vector<engine::SpriteRenderer*> cellViews_, itemViews_, paletteViews_;
    std::string statusText_;
    std::optional<std::pair<int, int>> lastPainted_;
    // Typed text for a setting, and which one.
    std::string typing_, typingWhat_;
    std::thread verdictThread_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace hexpop

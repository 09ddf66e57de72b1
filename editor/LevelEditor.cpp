/*
 * Runs the level editor component: pointer and typed input change one LevelDocument, and Refresh
 * and RefreshPalette redraw the sprites from it. Awake loads the catalogue, the level and the
 * brushes, and Start builds the sprites those redraws index, so nothing may redraw before Start.
 * Each frame Update goes either to HandleTyping, while a setting is being typed, or to scrolling
 * and HandlePointer, which leads to Act, ChooseBrush or PaintAt. Test play and the verdict both
 * work on a temporary copy of the level in child processes; the verdict waits on a worker thread
 * and reports back through the main thread's queue.
 */
#include "editor/LevelEditor.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/TextEntry.h"
#include "foundation/EnumNames.h"

extern char** environ;

namespace hexpop {
namespace {

constexpr int kViewRows = 14;  // rows of the board shown at once; Up/Down scroll further
constexpr float kCellSize = 1.0f;
constexpr float kPaletteStep = 1.0f;
constexpr float kPaletteSize = 0.82f;
// Each seed is played by both bots, so a verdict takes 4 x 2 = 8 runs, one after another.
constexpr int kVerdictSeeds = 4;

const char* ModeName(int mode) {
    switch (mode) {
        case 1: return "free the buddies";
        case 2: return "help the ghost";
        default: return "clear the board";
    }
}

std::filesystem::path OwnProgram() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

engine::SpriteRenderer* MakeSprite(const char* name, engine::Transform* parent, engine::Vector2 at, int order) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSortingOrder(order);
    return r;
}

// Scales a renderer so that its sprite fits a square of `size` world units.
void FitSprite(engine::SpriteRenderer& r, float size) {
    // Without a sprite the divisor stays 1. The 0.01 floor keeps a zero-sized sprite from dividing
    // by zero. A 2 by 1 sprite fitted to size 1 gets scale 0.5.
    float longest = 1.0f;
    if (r.sprite()) longest = std::max({r.sprite()->size().x, r.sprite()->size().y, 0.01f});
    const float s = size / longest;
    r.transform().SetLocalScale({s, s, 1});
}

// One token that doesn't start with a number, or doesn't fit an int, discards the whole list, so
// the caller sees the same empty result as for empty text.
std::vector<int> ParseNumbers(const std::string& text) {
    std::vector<int> out;
    std::string token;
    std::istringstream in(text);
    while (in >> token) {
        token.erase(std::remove(token.begin(), token.end(), ','), token.end());
        if (token.empty()) continue;
        try {
            out.push_back(std::stoi(token));
        } catch (...) {
            return {};
        }
    }
    return out;
}

}  // namespace

// Odd rows sit half a cell to the right, giving the hexagonal packing. With the default geometry
// cell (0, 0) is centred at (0.5, 9.4) and cell (1, 0) at (1.0, about 8.53).
engine::Vector2 LevelEditor::CellCentre(int row, int col) const {
    const float shift = (row % 2 == 0) ? 0.5f : 1.0f;
    return {static_cast<float>(col) + shift, boardTop - rowHeight * static_cast<float>(row)};
}

// Inverts CellCentre: the nearest row is found first, because its parity decides the column shift.
// Local (2.3, 8.6) is 0.92 rows below the top, so row 1; 2.3 - 1.0 rounds to column 1, whose
// centre 2.0 is 0.3 away. Working in boardRoot's space makes the answer follow scrolling.
std::optional<std::pair<int, int>> LevelEditor::CellAt(engine::Vector2 world) const {
    const engine::Vector3 local = boardRoot ? boardRoot->InverseTransformPoint({world.x, world.y, 0})
                                            : engine::Vector3{world.x, world.y, 0};
    const int row = static_cast<int>(std::lround((boardTop - local.y) / rowHeight));
    const float shift = (row % 2 == 0) ? 0.5f : 1.0f;
    const int col = static_cast<int>(std::lround(local.x - shift));
    if (!LevelDocument::InGrid(row, col)) return std::nullopt;
    if (std::fabs(local.x - CellCentre(row, col).x) > 0.5f) return std::nullopt;
    return std::make_pair(row, col);
}

void LevelEditor::Awake() {
    catalogue_.LoadFromResources();
    std::string error;
    if (auto loaded = LevelDocument::FromFile(file, &error)) {
        doc_ = *loaded;
        statusText_ = "Editing " + file.filename().string();
    } else {
        doc_ = LevelDocument::Empty(levelNumber);
        statusText_ = "New level " + std::to_string(levelNumber) + " (" + error + ")";
    }
    // The level number given to the editor wins over the id read from the file, and is what ToText
    // writes.
    doc_.levelId = levelNumber;
    LoadBrushes();
}

void LevelEditor::Start() {
    // Views are appended row by row, so cell (r, c) lies at index r * 11 + c, as Refresh expects;
    // (2, 3) is 25. All 30 rows are built up front, so painting a lower row needs no new sprites.
    for (int r = 0; r < LevelDocument::kMaxRows; ++r) {
        for (int c = 0; c < LevelDocument::kColumns; ++c) {
            auto* cell = MakeSprite("cell", boardRoot, CellCentre(r, c), 2);
            auto* item = MakeSprite("item", &cell->transform(), {0, 0}, 3);
            cellViews_.push_back(cell);
            itemViews_.push_back(item);
        }
    }
    for (int i = 0; i < paletteColumns * paletteRows; ++i) {
        const int x = i % paletteColumns, y = i / paletteColumns;
        paletteViews_.push_back(MakeSprite("brush", paletteRoot,
                                           {paletteTopLeft.x + kPaletteStep * static_cast<float>(x),
                                            paletteTopLeft.y - kPaletteStep * static_cast<float>(y)},
                                           2));
    }
    Refresh();
    RefreshPalette();
    SetStatus(statusText_);
}

void LevelEditor::OnDestroy() {
    // Cleared before the join, so a result already queued for the main thread is dropped instead
    // of touching a destroyed editor. The join then waits for the bots' remaining runs; destroying
    // a joinable std::thread would end the program.
    alive_->store(false);
    if (verdictThread_.joinable()) verdictThread_.join();
    engine::TextEntry::SetWanted(false);
}

// The eraser takes index 0, which is the initial brush_, and keeps the list from being empty;
// PaintAt and the page count rely on that. Sorting works on a copy, so the catalogue keeps its own
// order.
void LevelEditor::LoadBrushes() {
    brushes_.clear();
    brushes_.push_back({-1, 0, "Sprites/Launcher/landing_ring"});  // the eraser
    std::vector<BubbleData> bubbles = catalogue_.bubbleDatas;
    std::sort(bubbles.begin(), bubbles.end(), [](const BubbleData& a, const BubbleData& b) { return a.ID < b.ID; });
    for (const BubbleData& b : bubbles) {
        if (!b.sprite.empty() && b.type != BubbleType::None) brushes_.push_back({b.ID, -1, b.sprite});
    }
    for (const ItemData& item : catalogue_.itemDatas) {
        if (!item.sprite.empty() && item.ID != 0) brushes_.push_back({-1, item.ID, item.sprite});
    }
}

void LevelEditor::ChooseBrush(int entry) {
    if (entry < 0 || entry >= static_cast<int>(brushes_.size())) return;
    brush_ = entry;
    const Brush& b = brushes_[static_cast<size_t>(brush_)];
    if (b.bubbleId >= 0) {
        const BubbleData data = catalogue_.GetBubbleData(b.bubbleId);
        SetStatus("Brush: bubble " + std::to_string(b.bubbleId) + " (" + std::string(ToString(data.type)) + " " +
                  std::string(ToString(data.color)) + ")");
    } else if (b.itemId > 0) {
        SetStatus("Brush: item " + std::to_string(b.itemId) + " (put on a bubble)");
    } else {
        SetStatus("Brush: eraser");
    }
    RefreshPalette();
}

bool LevelEditor::PaintAt(int row, int col) {
    const Brush& b = brushes_[static_cast<size_t>(brush_)];
    bool changed = false;
    if (b.bubbleId >= 0) changed = doc_.Paint(row, col, b.bubbleId);
    else if (b.itemId > 0) changed = doc_.SetItem(row, col, b.itemId);
    else {
        changed = doc_.Erase(row, col);
        // Also gives up empty bottom rows that a loaded file had kept through a filler, so the
        // level can shrink by more than the erased row.
        doc_.TrimRows();
    }
    if (changed) Refresh();
    return changed;
}

void LevelEditor::Refresh() {
    for (int r = 0; r < LevelDocument::kMaxRows; ++r) {
        for (int c = 0; c < LevelDocument::kColumns; ++c) {
            const size_t i = static_cast<size_t>(r * LevelDocument::kColumns + c);
            auto it = doc_.cells.find({r, c});
            engine::SpriteRenderer* cell = cellViews_[i];
            engine::SpriteRenderer* item = itemViews_[i];
            const bool odd = r % 2 != 0 && c == LevelDocument::kColumns - 1;
            const bool inView = r >= scrollRows_ && r < scrollRows_ + kViewRows;
            cell->SetEnabled(inView);
            item->SetEnabled(inView);
            if (it != doc_.cells.end()) {
                cell->SetSprite(engine::SpriteLibrary::Load(catalogue_.GetBubbleData(it->second.id).sprite));
                cell->SetColor(engine::Color::White());
                const ItemData data = catalogue_.GetItemData(it->second.item);
                item->SetSprite(it->second.item && !data.sprite.empty() ? engine::SpriteLibrary::Load(data.sprite) : nullptr);
            } else {
                // An empty cell inside the level's rows shows as a faint ring.
                cell->SetSprite(!odd && r < doc_.rows + 1 ? engine::SpriteLibrary::Load("Sprites/Launcher/landing_ring") : nullptr);
                cell->SetColor({1, 1, 1, r < doc_.rows ? 0.35f : 0.15f});
                item->SetSprite(nullptr);
            }
            FitSprite(*cell, kCellSize);
            // The item is a child of the cell, so scale 1 makes it take on the cell's fitted
            // scale.
            item->transform().SetLocalScale({1, 1, 1});
        }
    }
    if (settingsText) {
        std::string shots;
        for (int s : doc_.shots) shots += (shots.empty() ? "" : ",") + std::to_string(s);
        std::string targets;
        for (int t : doc_.targets) targets += (targets.empty() ? "" : "/") + std::to_string(t);
        settingsText->SetText("Level " + std::to_string(doc_.levelId) + " - " + ModeName(doc_.mode) + " - " +
                              std::to_string(doc_.steps) + " moves - " + std::to_string(doc_.rows) + " rows\ntargets " +
                              targets + " - shots " + (shots.empty() ? "free" : shots));
    }
}

void LevelEditor::RefreshPalette() {
    const int perPage = paletteColumns * paletteRows;
    for (int i = 0; i < perPage; ++i) {
        const int entry = palettePage_ * perPage + i;
        engine::SpriteRenderer* view = paletteViews_[static_cast<size_t>(i)];
        view->SetSprite(entry < static_cast<int>(brushes_.size())
                            ? engine::SpriteLibrary::Load(brushes_[static_cast<size_t>(entry)].sprite)
                            : nullptr);
        FitSprite(*view, entry == brush_ ? kPaletteSize * 1.2f : kPaletteSize);
        view->SetColor(entry == brush_ || brush_ < 0 ? engine::Color::White() : engine::Color{1, 1, 1, 0.75f});
        if (entry == brush_ && brushMark) {
            brushMark->transform().SetPosition(view->transform().position());
        }
    }
    if (brushMark) {
        // With 33 slots a page, brush 40 lives on page 40 / 33 = 1; on other pages the mark is
        // hidden, since no slot there has moved it.
        const bool onPage = brush_ / perPage == palettePage_;
        brushMark->SetEnabled(onPage);
    }
}

void LevelEditor::SetStatus(std::string text) {
    statusText_ = std::move(text);
    if (status) status->SetText(statusText_);
}

void LevelEditor::Act(const std::string& action) {
    const int perPage = paletteColumns * paletteRows;
    // Rounds up: 70 brushes at 33 a page need (70 + 32) / 33 = 3 pages.
    const int pages = (static_cast<int>(brushes_.size()) + perPage - 1) / perPage;
    // Adding pages - 1 instead of subtracting 1 keeps the remainder from going negative: from page
    // 0 of 3 it goes to page 2.
    if (action == "page-") palettePage_ = (palettePage_ + pages - 1) % pages;
    else if (action == "page+") palettePage_ = (palettePage_ + 1) % pages;
    else if (action == "mode") doc_.mode = doc_.mode % 3 + 1;
    else if (action == "moves-") doc_.steps = std::max(1, doc_.steps - 1);
    else if (action == "moves+") doc_.steps = std::min(999, doc_.steps + 1);
    else if (action == "targets" || action == "shots") {
        // Nothing changes in the level yet: a non-empty typingWhat_ makes Update hand the coming
        // frames to HandleTyping, which applies the text on Enter.
        typing_.clear();
        typingWhat_ = action;
        engine::TextEntry::SetWanted(true);
        SetStatus(action == "targets" ? "Type three rising target scores, then Enter" : "Type the first shots as colours 0-6 (empty: free), then Enter");
        return;
    } else if (action == "save") {
        std::string error = doc_.Save(file, catalogue_);
        SetStatus(error.empty() ? "Saved " + file.string() : error);
        if (!error.empty()) engine::Log::Warning("Editor: " + error);
        return;
    } else if (action == "play") {
        TestPlay();
        return;
    } else if (action == "verdict") {
        StartVerdict();
        return;
    }
    Refresh();
    RefreshPalette();
}

// Returns an empty path and fills error if the level has a problem or can't be written. The
// process ID in the folder name keeps two open editors from overwriting each other's copy; within
// one editor each call replaces the last.
std::filesystem::path LevelEditor::WriteTemporaryLevel(std::string& error) {
    if (std::string problem = doc_.Problem(catalogue_); !problem.empty()) {
        error = problem;
        return {};
    }
    std::error_code ec;
    auto dir = std::filesystem::temp_directory_path(ec) / ("hexpop-editor-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir, ec);
    auto level = dir / "level.json";
    error = engine::WriteFileAtomically(level, doc_.ToText());
    return error.empty() ? level : std::filesystem::path{};
}

void LevelEditor::TestPlay() {
    std::string error;
    auto level = WriteTemporaryLevel(error);
    if (level.empty()) {
        SetStatus("Cannot play: " + error);
        return;
    }
    std::vector<std::string> args = {OwnProgram().string(), "--level-file", level.string(), "--data-dir",
                                     (level.parent_path() / "play-profile").string()};
    std::vector<char*> argv;
    // These pointers refer into args, so args must not change or go out of scope before
    // posix_spawn returns. The list has to end with a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        SetStatus("Cannot start the game to test the level");
        return;
    }
    SetStatus("Test play opened in its own window");
}

void LevelEditor::StartVerdict() {
    // A joinable thread doubles as the running flag: it stays joinable until the posted result has
    // been handled.
    if (verdictThread_.joinable()) {
        SetStatus("The bots are still playing...");
        return;
    }
    std::string error;
    auto level = WriteTemporaryLevel(error);
    if (level.empty()) {
        SetStatus("No verdict: " + error);
        return;
    }
    SetStatus("The bots are playing the level...");
    // This copy keeps the flag itself alive after the editor is gone, so the queued function can
    // test it before touching the editor.
    auto alive = alive_;
    verdictThread_ = std::thread([this, alive, level] {
        Verdict v = LevelVerdict::Judge(OwnProgram(), level, kVerdictSeeds);
        engine::MainThreadQueue::Main().Post([this, alive, v] {
            if (!alive->load()) return;
            // By now the worker has at most its return left, so this join is brief. Without it the
            // thread would stay joinable and the next verdict would be refused.
            if (verdictThread_.joinable()) verdictThread_.join();
            SetStatus("Verdict: " + v.Summary());
        });
    });
}

void LevelEditor::HandleTyping() {
    for (const engine::TextEntry::Event& e : engine::TextEntry::Take()) {
        if (!e.isKey) {
            typing_ += e.text;
        } else if (e.key == engine::TextEntry::Key::Backspace) {
            if (!typing_.empty()) typing_.pop_back();
        } else if (e.key == engine::TextEntry::Key::Escape) {
            typingWhat_.clear();
        } else {
            // Any key event other than Backspace and Escape confirms the text. Targets are
            // replaced only by exactly three numbers; whether they rise is left to Problem.
            std::vector<int> numbers = ParseNumbers(typing_);
            if (typingWhat_ == "targets") {
                if (numbers.size() == 3) doc_.targets = numbers;
                else SetStatus("Three numbers are needed, e.g. 500 1500 3000");
            } else {
                doc_.shots = numbers;
            }
            typingWhat_.clear();
            Refresh();
        }
    }
    // Returning here keeps the prompt below from overwriting an error message set on Enter.
    if (typingWhat_.empty()) {
        engine::TextEntry::SetWanted(false);
        return;
    }
    SetStatus((typingWhat_ == "targets" ? "Targets: " : "Shots: ") + typing_ + "_");
}

void LevelEditor::HandlePointer() {
    const bool down = engine::Input::GetMouseButtonDown(0);
    const bool held = engine::Input::GetMouseButton(0);
    if (!held) {
        lastPainted_.reset();
        return;
    }
    const engine::Vector2 screen = engine::Input::MousePosition();
    const engine::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const engine::Vector2 world{w.x, w.y};
    // Buttons and palette react on the press alone, so a drag that crosses them doesn't trigger
    // them.
    if (down) {
        for (const Button& b : buttons) {
            if (std::fabs(world.x - b.centre.x) <= b.size.x * 0.5f && std::fabs(world.y - b.centre.y) <= b.size.y * 0.5f) {
                Act(b.action);
                return;
            }
        }
        for (size_t i = 0; i < paletteViews_.size(); ++i) {
            engine::Vector3 p = paletteViews_[i]->transform().position();
            if (std::fabs(world.x - p.x) <= kPaletteStep * 0.5f && std::fabs(world.y - p.y) <= kPaletteStep * 0.5f) {
                ChooseBrush(palettePage_ * paletteColumns * paletteRows + static_cast<int>(i));
                return;
            }
        }
    }
    // With the default layout nothing under y = -4.3 + 0.6 = -3.7 paints, so rows reaching behind
    // the palette are out of reach until scrolled up.
    if (world.y < paletteTopLeft.y + kPaletteStep * 0.6f) return;  // below the board
    auto cell = CellAt(world);
    // Held over one cell, the brush is applied once, not every frame.
    if (!cell || cell == lastPainted_) return;
    lastPainted_ = cell;
    PaintAt(cell->first, cell->second);
}

void LevelEditor::Update() {
    if (!typingWhat_.empty()) {
        HandleTyping();
        return;
    }
    // Up and Down scroll the board for levels taller than the view.
    const int step = engine::Controls::Pressed(engine::Controls::Action::Down) ? 1
                     : engine::Controls::Pressed(engine::Controls::Action::Up) ? -1 : 0;
    if (step != 0 && boardRoot) {
        // The extra row leaves room to scroll to the empty row under the level: 20 rows allow 20 +
        // 1 - 14 = 7 steps.
        scrollRows_ = std::clamp(scrollRows_ + step, 0, std::max(0, doc_.rows + 1 - kViewRows));
        boardRoot->SetLocalPosition({0, rowHeight * static_cast<float>(scrollRows_), 0});
        Refresh();
    }
    HandlePointer();
}

}  // namespace hexpop

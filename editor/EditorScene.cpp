/*
 * Assembles the level editor's scene in code and registers it with the scene manager under a name.
 * The build creates the camera, the backdrop, the palette tray and the LevelEditor, then hands the
 * editor its roots, labels, brush mark and buttons. The level number and file travel separately,
 * through static members of LevelEditor set by Open. Positions are world units in a view twelve
 * units wide.
 */
#include "editor/EditorScene.h"

#include "editor/LevelEditor.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace hexpop {
namespace {

constexpr float kTextPixelsPerUnit = 60.0f;

// Order 20 keeps text above the button plates (10), the brush mark (5) and the tray (0).
engine::TextRenderer* Label(const char* name, engine::Vector2 at, int size, engine::TextAnchor anchor) {
    engine::Object* o = engine::Object::Create(name);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    auto* text = o->AddComponent<engine::TextRenderer>();
    text->SetFontSize(size);
    text->SetPixelsPerUnit(kTextPixelsPerUnit);
    text->SetFont(engine::Fonts::kDefaultBold);
    text->SetAnchor(anchor);
    text->SetSortingOrder(20);
    return text;
}

// The action string names the object and also identifies the button in the editor's list. The
// caption is only what the player of the editor reads, so it can change without touching the
// action.
void AddButton(LevelEditor& editor, const char* action, const char* caption, engine::Vector2 at, float width) {
    const engine::Vector2 size{width, 0.95f};
    engine::Object* o = engine::Object::Create(action);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    auto* plate = o->AddComponent<engine::SpriteRenderer>();
    plate->SetSprite(engine::SpriteLibrary::Load("Sprites/UI/button_normal"));
    plate->SetDrawMode(engine::SpriteDrawMode::Sliced);
    plate->SetSize(size);
    plate->SetSortingOrder(10);
    auto* text = Label("caption", {0, 0.04f}, 28, engine::TextAnchor::MiddleCenter);
    text->transform().SetParent(&o->transform(), false);
    text->SetText(caption);
    // The recorded centre and size are those of the drawn plate. They are separate values, so
    // moving or resizing the plate later would leave this entry behind.
    editor.buttons.push_back({action, at, size});
}

void Build(engine::Scene&) {
    engine::Object* camObj = engine::Object::Create("EditorCamera");
    camObj->transform().SetLocalPosition({6.0f, 0.0f, -10});
    auto* camera = camObj->AddComponent<engine::Camera>();
    // The size is half the view height, so the view is 21.34 units tall and, at 9:16, about 12
    // wide. With the camera at x = 6 it spans x from 0 to 12 and y from -10.67 to 10.67.
    camera->SetOrthographicSize(10.67f);  // twelve units across a portrait screen
    camera->SetBackgroundColor({0.12f, 0.14f, 0.26f, 1});

    engine::Object* bg = engine::Object::Create("Background");
    bg->transform().SetLocalPosition({6.0f, 3.4f, 5});
    auto* bgSprite = bg->AddComponent<engine::SpriteRenderer>();
    bgSprite->SetSprite(engine::SpriteLibrary::Load("Sprites/Backgrounds/bg_beach"));
    bgSprite->SetColor({0.55f, 0.6f, 0.75f, 1});
    bgSprite->SetSortingOrder(-10);
    // Scaling needs a loaded sprite. The width is brought to 12.5 units, a quarter unit beyond the
    // view on each side; a sprite 10 units wide gets scale 1.25. The lower limit of 0.01 prevents
    // division by zero.
    if (bgSprite->sprite()) {
        const float s = 12.5f / std::max(0.01f, bgSprite->sprite()->size().x);
        bg->transform().SetLocalScale({s, s, 1});
    }

    engine::Object* tray = engine::Object::Create("PaletteTray");
    tray->transform().SetLocalPosition({6.0f, -7.0f, 0});
    auto* traySprite = tray->AddComponent<engine::SpriteRenderer>();
    traySprite->SetSprite(engine::SpriteLibrary::Load("Sprites/UI/panel"));
    traySprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
    // Centred at y = -7, the tray reaches from -10.8 to -3.2, which leaves the settings line at
    // -2.55 just above it.
    traySprite->SetSize({12.0f, 7.6f});
    traySprite->SetSortingOrder(0);

    engine::Object* board = engine::Object::Create("Board");
    engine::Object* palette = engine::Object::Create("Palette");
    engine::Object* editorObj = engine::Object::Create("LevelEditor");
    auto* editor = editorObj->AddComponent<LevelEditor>();
    // These pointers are set only after AddComponent has returned, so code that runs during that
    // call cannot rely on them.
    editor->camera = camera;
    editor->boardRoot = &board->transform();
    editor->paletteRoot = &palette->transform();
    editor->settingsText = Label("Settings", {6.0f, -2.55f}, 24, engine::TextAnchor::MiddleCenter);
    editor->status = Label("Status", {6.0f, -10.25f}, 24, engine::TextAnchor::MiddleCenter);
    editor->status->SetColor({0.25f, 0.12f, 0.45f, 1});
    editor->brushMark = engine::Object::Create("BrushMark")->AddComponent<engine::SpriteRenderer>();
    editor->brushMark->SetSprite(engine::SpriteLibrary::Load("Sprites/Launcher/landing_ring"));
    editor->brushMark->SetColor({1.0f, 0.85f, 0.2f, 1});
    editor->brushMark->SetSortingOrder(5);

    // Two rows, 1.3 units apart with plates 0.95 high, leave a gap of 0.35. Within a row, x is the
    // centre: "mode" covers 1.8 to 4.2 and "moves-" starts at 4.4, so a wider plate means shifting
    // its neighbours.
    AddButton(*editor, "page-", "<", {0.9f, -7.6f}, 1.3f);
    AddButton(*editor, "mode", "Mode", {3.0f, -7.6f}, 2.4f);
    AddButton(*editor, "moves-", "Moves -", {5.6f, -7.6f}, 2.4f);
    AddButton(*editor, "moves+", "Moves +", {8.2f, -7.6f}, 2.4f);
    AddButton(*editor, "page+", ">", {11.1f, -7.6f}, 1.3f);
    AddButton(*editor, "targets", "Targets", {1.4f, -8.9f}, 2.3f);
    AddButton(*editor, "shots", "Shots", {3.8f, -8.9f}, 2.3f);
    AddButton(*editor, "play", "Play", {6.2f, -8.9f}, 2.3f);
    AddButton(*editor, "verdict", "Verdict", {8.6f, -8.9f}, 2.3f);
    AddButton(*editor, "save", "Save", {10.9f, -8.9f}, 2.0f);
}

}  // namespace

void EditorScene::Register() { engine::SceneManager::Register(kName, Build); }

// Only stores the values and loads no scene. They are static because the LevelEditor object does
// not exist until Build creates it.
void EditorScene::Open(int level, std::filesystem::path file) {
    LevelEditor::levelNumber = level;
    LevelEditor::file = std::move(file);
}

}  // namespace hexpop

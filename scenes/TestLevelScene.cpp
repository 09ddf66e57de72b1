/*
 * Builds the level picker's screen in code: a camera, an overlay canvas and a panel with a number
 * field, two text lines and a button. The UITestLevel component on the canvas does the work; Build
 * creates the widgets and hands it pointers to the ones it uses. A click on the button leads to
 * its LoadScene. Register files Build under kName with the SceneManager.
 */
#include "scenes/TestLevelScene.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PersistentServices.h"
#include "scenes/UiKit.h"
#include "ui/UITestLevel.h"

namespace hexpop {
namespace {

const engine::Color kInk{0.2f, 0.16f, 0.4f, 1};

void Build(engine::Scene&) {
    PersistentServices::Ensure();
    engine::Object* camObj = engine::Object::Create("TestLevelCamera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    camObj->AddComponent<engine::Camera>()->SetBackgroundColor({0.25f, 0.22f, 0.5f, 1});

    engine::Canvas* canvas = UiKit::OverlayCanvas("TestLevelCanvas", 10);
    engine::Image* panel = UiKit::Picture("Panel", &canvas->transform(), "Sprites/UI/panel", {0, 0}, {600, 560}, true);
    auto* picker = canvas->gameObject().AddComponent<UITestLevel>();
    // The rows keep clear of each other inside the panel, which reaches 280 units from its centre
    // up and down: this label covers 155 to 225, the input 25 to 115, the message -80 to 0 and the
    // button -220 to -120. Check the neighbours before moving or growing one.
    picker->text = UiKit::Label("CurrentLevel", &panel->transform(), "", 44, kInk, {0, 190}, {520, 70});

    engine::Image* box = UiKit::Picture("LevelInput", &panel->transform(), "", {0, 70}, {360, 90});
    box->SetColor({1, 1, 1, 1});
    auto* input = box->gameObject().AddComponent<engine::InputField>();
    input->SetCharacterLimit(5);
    input->SetTextComponent(UiKit::Label("InputText", &box->transform(), "", 48, kInk, {0, 0}, {340, 80}));
    engine::Text* hint = UiKit::Label("Placeholder", &box->transform(), "Level number", 36, {0.55f, 0.55f, 0.6f, 1},
                                      {0, 0}, {340, 80}, false);
    input->SetPlaceholder(hint);
    picker->input = input;
    picker->message = UiKit::Label("Message", &panel->transform(), "", 28, {0.75f, 0.15f, 0.15f, 1}, {0, -40},
                                   {520, 80}, false);

    engine::Button* go = UiKit::PictureButton("PlayButton", &panel->transform(), "Sprites/UI/button_normal",
                                              {0, -170}, {260, 100}, "Play", 44, true);
    // The lambda keeps a bare pointer to the picker, so the picker must still exist when the click
    // arrives.
    go->onClick.AddListener(picker->Watch(), [picker] { picker->LoadScene(); });
}

}  // namespace

void TestLevelScene::Register() { engine::SceneManager::Register(kName, Build); }

}  // namespace hexpop

/*
 * Runs the level editor as a scene and works it the way a user does, with pointer taps on cells
 * and buttons. The fixture opens the scene for a level number and a file, and turns world points
 * into screen taps spread over several frames. The tests then compare the editor's document, its
 * status text and the file on disk, which should agree after a save and differ after a refused
 * one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "editor/EditorScene.h"
#include "editor/LevelEditor.h"
#include "engine/backend/EngineModules.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/helpers/TempDir.h"

namespace {

using hexpop::LevelEditor;

struct LevelEditorSceneTest : ::testing::Test {
    coretest::RuntimeReset reset;
    foundationtest::FreshGame fresh;
    test::TempDir dir;
    engine::ScriptedInput finger;

    // The order matters: the resource root and the engine modules are in place before the scene
    // starts, and the level and file are handed over before LoadScene. The two frames let the
    // scene load and its components start before the editor is looked up; the result is null if
    // none was found.
    LevelEditor* Open(int level, const std::filesystem::path& file) {
        engine::Resources::SetRoot(HEXPOP_SOURCE_RESOURCES);
        engine::InstallEngineModules();
        engine::Input::Reset();
        hexpop::EditorScene::Register();
        hexpop::EditorScene::Open(level, file);
        engine::SceneManager::LoadScene(hexpop::EditorScene::kName);
        engine::Runtime::RunFrames(2);
        return engine::Object::FindObjectOfType<LevelEditor>();
    }
    // A tap at a world point, through the real pointer.
    void Tap(LevelEditor& editor, engine::Vector2 world) {
        // Going through the camera puts the tap where the point is drawn, so the editor's own
        // conversion from screen to world is exercised too.
        engine::Vector3 s = editor.camera->WorldToScreenPoint({world.x, world.y, 0});
        finger.Press({s.x, s.y}).Wait(1).Release();
        while (!finger.Finished()) {
            // The input step comes before the frame that reads it. Press and release fall in
            // different frames, and the extra frame after the loop lets the editor act on the
            // release.
            finger.Tick();
            engine::Runtime::RunFrames(1);
        }
        engine::Runtime::RunFrames(1);
    }
    engine::Vector2 ButtonAt(LevelEditor& editor, const std::string& action) {
        for (const auto& b : editor.buttons) {
            if (b.action == action) return b.centre;
        }
        // This failure does not stop the test: the caller goes on to tap at the zero point, and
        // later checks may fail as a consequence.
        ADD_FAILURE() << "no button " << action;
        return {};
    }
};

TEST_F(LevelEditorSceneTest, PaintingWithThePointerThenSavingWritesALevelTheGamePlays) {
    const auto file = dir / "level_42.json";
    LevelEditor* editor = Open(42, file);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->Document().cells.empty()) << "a level with no file opens empty";

    // The second palette entry is the first catalogue bubble; paint two cells with it.
    editor->ChooseBrush(1);
    const int id = editor->Brushes()[1].bubbleId;
    Tap(*editor, editor->CellCentre(0, 4));
    Tap(*editor, editor->CellCentre(2, 6));
    ASSERT_EQ(editor->Document().cells.size(), 2u);
    EXPECT_EQ(editor->Document().cells.at({0, 4}).id, id);
    // Rows count from zero, so a bubble in row 2 makes three rows.
    EXPECT_EQ(editor->Document().rows, 3);

    Tap(*editor, ButtonAt(*editor, "mode"));
    Tap(*editor, ButtonAt(*editor, "moves+"));
    EXPECT_EQ(editor->Document().mode, 1);
    EXPECT_EQ(editor->Document().steps, 21);

    Tap(*editor, ButtonAt(*editor, "save"));
    EXPECT_NE(editor->StatusText().find("Saved"), std::string::npos) << editor->StatusText();
    std::string error;
    // Reading the file back shows what reached the disk, not just what the editor holds in memory.
    auto saved = hexpop::LevelDocument::FromFile(file, &error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->steps, 21);
    EXPECT_EQ(saved->cells.size(), 2u);

    // The eraser takes a cell away again.
    editor->ChooseBrush(0);
    Tap(*editor, editor->CellCentre(2, 6));
    EXPECT_EQ(editor->Document().cells.size(), 1u);
    // Only the bubble in row 0 is left, so erasing through the editor also shrinks the row count
    // from 3 to 1.
    EXPECT_EQ(editor->Document().rows, 1);
}

TEST_F(LevelEditorSceneTest, ASaveTheGameWouldRejectIsRefusedWithTheReasonAndTheFileKept) {
    const auto file = dir / "level_5.json";
    // The test works on a copy, so the shipped level is not written to.
    std::filesystem::copy_file(std::filesystem::path(HEXPOP_SOURCE_RESOURCES) / "Levels" / "level_5.json", file);
    LevelEditor* editor = Open(5, file);
    ASSERT_TRUE(editor);
    ASSERT_FALSE(editor->Document().cells.empty()) << "the level's own cells are loaded";
    const auto before = std::filesystem::file_size(file);
    // Targets have to rise, and these fall from 900 to 50. They are set directly on the live
    // document, and the tap on save then meets the refusal.
    editor->Document().targets = {900, 100, 50};
    Tap(*editor, ButtonAt(*editor, "save"));
    EXPECT_NE(editor->StatusText().find("not saved"), std::string::npos) << editor->StatusText();
    EXPECT_NE(editor->StatusText().find("must rise"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(file), before);
}

}  // namespace

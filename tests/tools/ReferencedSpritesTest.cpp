// Every picture the game names (catalogue rows, goal icons, two-colour overlays, gold
// levels, character parts, chapter backgrounds) loads through the sprite library from
// the committed resources with the frame its kind needs, and no two kinds share a look.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "tools/AssetFiles.h"

namespace {

using engine::SpriteLibrary;

void CollectSpritePaths(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s.rfind("Sprites/", 0) == 0) out.insert(s);
    } else if (j.is_structured()) {
        for (const nlohmann::json& child : j) CollectSpritePaths(child, out);
    }
}

std::set<std::string> ReferencedSprites() {
    std::set<std::string> paths;
    for (const char* file : {"Catalogue/bubbles.json", "Catalogue/items.json", "Catalogue/sprites.json",
                             "Animations/Characters/cat.json", "Animations/Characters/owl.json", "Animations/Characters/squirrel.json"}) {
        nlohmann::json doc = test::ReadJson(test::SourceResources() / file);
        EXPECT_FALSE(doc.is_discarded()) << file;
        CollectSpritePaths(doc, paths);
    }
    return paths;
}

std::vector<std::string> ThemeBackgrounds() {
    std::vector<std::string> paths;
    for (const char* theme : {"Beach", "Forest", "Princess", "Waterfall", "Witch"})
        for (const char* mood : {"BG_collect", "BG_help", "BG_chest"}) paths.push_back(std::string("Themes/BG/BG_") + theme + "/" + mood);
    return paths;
}

class ReferencedSpritesTest : public ::testing::Test {
protected:
    ReferencedSpritesTest() : savedRoot_(engine::Resources::Root()) {
        engine::Resources::SetRoot(test::SourceResources());
        SpriteLibrary::Clear();
    }
    ~ReferencedSpritesTest() override {
        SpriteLibrary::Clear();
        engine::Resources::SetRoot(savedRoot_);
    }

private:
    std::filesystem::path savedRoot_;
};

TEST_F(ReferencedSpritesTest, EveryNamedPictureLoadsInTheFrameOfItsKind) {
    std::set<std::string> paths = ReferencedSprites();
    ASSERT_GT(paths.size(), 200u);
    // The board's cell frame: one ball diameter per world unit.
    const std::map<std::string, std::pair<float, int>> frames{
        {"Sprites/Bubbles/", {116.0f, 128}}, {"Sprites/Overlays/", {116.0f, 128}}, {"Sprites/Items/", {116.0f, 128}},
        {"Sprites/Goals/", {100.0f, 128}}, {"Sprites/Characters/", {100.0f, 0}}};
    for (const std::string& path : paths) {
        engine::SpritePtr sprite = SpriteLibrary::Find(path);
        ASSERT_TRUE(sprite) << path << " is missing";
        for (const auto& [prefix, frame] : frames) {
            if (path.rfind(prefix, 0) != 0) continue;
            EXPECT_EQ(sprite->pixelsPerUnit(), frame.first) << path;
            if (frame.second > 0) {
                EXPECT_EQ(sprite->rect().width, frame.second) << path;
                EXPECT_EQ(sprite->rect().height, frame.second) << path;
            }
        }
    }
    for (const std::string& path : ThemeBackgrounds()) {
        engine::SpritePtr bg = SpriteLibrary::Find(path);
        ASSERT_TRUE(bg) << path << " is missing";
        EXPECT_EQ(bg->rect().width, 720) << path;
        EXPECT_EQ(bg->rect().height, 1280) << path;
        // Same scale as the board backgrounds, so a chapter screen lines up with the board.
        EXPECT_EQ(bg->pixelsPerUnit(), SpriteLibrary::Find("Sprites/Backgrounds/bg_beach")->pixelsPerUnit()) << path;
    }
}

TEST_F(ReferencedSpritesTest, NoTwoKindsShareAPicture) {
    // The full gold ball is the catalogue's picture and also the "three hits left" level.
    const std::set<std::pair<std::string, std::string>> shared{{"Sprites/Bubbles/bubble_gold", "Sprites/Bubbles/bubble_gold_3"}};
    std::map<std::string, std::string> byContent;
    std::vector<std::string> paths;
    for (const std::string& p : ReferencedSprites()) paths.push_back(p);
    for (const std::string& p : ThemeBackgrounds()) paths.push_back(p);
    for (const std::string& path : paths) {
        std::string bytes = test::ReadBytes(test::SourceResources() / (path + ".png"));
        ASSERT_FALSE(bytes.empty()) << path;
        auto [it, fresh] = byContent.emplace(bytes, path);
        if (!fresh) {
            EXPECT_TRUE(shared.count({it->second, path})) << it->second << " and " << path << " look the same";
        }
    }
}

TEST_F(ReferencedSpritesTest, ManifestDetailsReachTheSpriteLibrary) {
    // Nine-slice borders and moved pivots are read from the manifest, not guessed.
    engine::SpritePtr button = SpriteLibrary::Find("Sprites/UI/button_normal");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->border().IsZero());
    EXPECT_EQ(button->border().left, 38.0f);
    // A hat makes the witch head taller; its pivot keeps the face where the plain head's is.
    engine::SpritePtr head = SpriteLibrary::Find("Sprites/Characters/Cat/head");
    for (const char* hatted : {"Sprites/Characters/Cat/head_witch", "Sprites/Characters/Cat/head_crown"}) {
        engine::SpritePtr tall = SpriteLibrary::Find(hatted);
        ASSERT_TRUE(head && tall) << hatted;
        EXPECT_GT(tall->rect().height, head->rect().height) << hatted;
        EXPECT_NEAR(tall->pivot().y * static_cast<float>(tall->rect().height), 0.5f * static_cast<float>(head->rect().height), 0.5f)
            << hatted;
    }
}

}  // namespace

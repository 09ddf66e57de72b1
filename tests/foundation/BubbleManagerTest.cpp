/*
 * Tests the bubble and item catalogue at three levels: the shipped data, a small hand-made
 * catalogue and the reader that turns JSON text into records. The shipped tests check rules that
 * other code depends on, such as colour order inside a family and layers that survive a second
 * look-up. The small catalogue makes each fallback recognisable by giving its records distinct
 * IDs, layers and rotations. Look-ups answer even for unknown IDs, so the tests also read the
 * captured log to tell a real hit from a fallback.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bubble/MathUtils.h"
#include "foundation/BubbleManager.h"
#include "foundation/CatalogueReader.h"
#include "tests/foundation/FoundationTestSupport.h"

using namespace hexpop;

namespace {

// First ID of each colour family. A member's ID is its base plus the colour's enum value, so 1302
// is the colour with value 2 in the family that starts at 1300.
constexpr std::array<int, 13> kFamilies{0, 10, 80, 1260, 1300, 1310, 1320, 1330, 1340, 1350, 1360, 1370, 1380};

struct ShippedCatalogueTest : ::testing::Test {
    foundationtest::FreshGame fresh;
    BubbleManager catalogue;
    // Loading is done here and not in a constructor because ASSERT_TRUE needs a function it can
    // return from. A fatal failure here also keeps the test body from running.
    void SetUp() override {
        foundationtest::LogCapture log;
        ASSERT_TRUE(catalogue.LoadFromResources());
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    }
};

TEST_F(ShippedCatalogueTest, HoldsEveryRecordTheGameReliesOn) {
    EXPECT_TRUE(catalogue.Validate().empty());
    for (int c = 0; c < kRealColorCount; ++c) {
        BubbleData d = catalogue.GetBubbleData(c);
        EXPECT_EQ(d.Key(), (BubbleKey{BubbleType::Normal, static_cast<BubbleColor>(c)}));
    }
    EXPECT_EQ(catalogue.GetItemData(0).type, ItemType::None);
    EXPECT_EQ(catalogue.GetItemData(1).type, ItemType::Bat);
}

TEST_F(ShippedCatalogueTest, EveryFamilyIsOneColourKindInColourOrder) {
    for (int base : kFamilies) {
        // The kind is read from the first record and then required of the whole family, so no kind
        // has to be listed beside each base.
        const BubbleType kind = catalogue.GetBubbleData(base).type;
        EXPECT_TRUE(MathUtils::IsColorBubble(kind)) << base;
        for (int c = 0; c < kRealColorCount; ++c) {
            // Checked before the look-up, since GetBubbleData answers an unknown ID with another
            // record and the comparison would then blame the wrong thing.
            ASSERT_TRUE(catalogue.HasBubble(base + c)) << base + c;
            EXPECT_EQ(catalogue.GetBubbleData(base + c).Key(), (BubbleKey{kind, static_cast<BubbleColor>(c)})) << base + c;
        }
    }
    EXPECT_EQ(catalogue.GetBubbleData(1300).type, BubbleType::SpitLeft);
    EXPECT_EQ(catalogue.GetBubbleData(1330).type, BubbleType::SpitRight);
}

TEST_F(ShippedCatalogueTest, SpitBubblesLeavePlainBubblesOfTheirOwnColour) {
    for (int base : {1300, 1330}) {
        for (int c = 0; c < kRealColorCount; ++c) {
            BubbleData spit = catalogue.GetBubbleData(base + c);
            // For 1302 this must find a record with the same key as bubble 2: the plain kind, in
            // the spit bubble's own colour.
            BubbleData plain = catalogue.GetBubbleData(MathUtils::GetNormalBubbleID(spit.type, spit.ID));
            EXPECT_EQ(plain.Key(), (BubbleKey{BubbleType::Normal, spit.color})) << spit.ID;
        }
    }
}

TEST_F(ShippedCatalogueTest, SpecialIDs) {
    EXPECT_EQ(catalogue.GetBubbleData(128).type, BubbleType::BellCat);
    foundationtest::LogCapture log;
    // 136 has no record of its own. GetBubbleData maps it to 128 without logging, while
    // HasBubble(136) stays false.
    EXPECT_EQ(catalogue.GetBubbleData(136).ID, 128);  // the bell cat without its air bubble
    EXPECT_TRUE(log.Empty());
    EXPECT_TRUE(catalogue.HasBubble(131));
    // Level-only IDs never reach the board: they are resolved first.
    for (int id : {7, 100, 135, 136, 171}) EXPECT_FALSE(catalogue.HasBubble(id)) << id;
}

// Whatever a level designer writes from the documented IDs, the resolved grid only holds
// IDs the catalogue knows.
TEST_F(ShippedCatalogueTest, ResolvedLevelsOnlyHoldCatalogueIDs) {
    // Starts with IDs that have no record, then adds all catalogue IDs and, for each family, base
    // + 7. ConverRandomColor has to replace those without a record; 136 may stay, because the
    // look-up maps it.
    std::vector<int> levelIDs{7, 135, 136, 171};
    for (const BubbleData& d : catalogue.bubbleDatas) levelIDs.push_back(d.ID);
    for (int base : kFamilies) levelIDs.push_back(base + 7);
    // Resolving draws random numbers, so several seeds are tried. Each seed is fixed, which makes
    // a failure repeatable.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        std::vector<std::vector<MapBubbleData>> grid;
        for (std::size_t i = 0; i < levelIDs.size(); i += 11) {
            // Each row is 11 cells wide even when the IDs run out, because the resolver is told
            // that every row has 11 columns.
            std::vector<MapBubbleData> row(11);
            for (std::size_t c = 0; c < 11 && i + c < levelIDs.size(); ++c) row[c] = {levelIDs[i + c], 10, 0, true};
            grid.push_back(row);
        }
        MathUtils::ConverRandomColor(grid, static_cast<int>(grid.size()), 11);
        for (const auto& row : grid) {
            for (const auto& cell : row) {
                if (!cell.isValid) continue;
                // HasBubble does not know the mapping from 136 to 128, so it is applied here by
                // hand.
                EXPECT_TRUE(catalogue.HasBubble(cell.bID == 136 ? 128 : cell.bID)) << cell.bID;
                EXPECT_TRUE(catalogue.HasItem(cell.item)) << cell.item;
            }
        }
    }
}

// The board looks a record's layer up again as an ID; every layer must come back unchanged.
TEST_F(ShippedCatalogueTest, LayersSurviveTheSecondLookUp) {
    // A layer of 9 passes only if looking up 9 as an ID gives 9 again, either from that record or
    // from the fallback for unknown IDs.
    for (const BubbleData& d : catalogue.bubbleDatas) EXPECT_EQ(catalogue.GetBubbleLayer(d.layer), d.layer) << d.ID;
    for (const ItemData& d : catalogue.itemDatas) EXPECT_EQ(catalogue.GetItemLayer(d.layer), d.layer) << d.ID;
}

// The art already made must be found under the names the rows use.
TEST_F(ShippedCatalogueTest, RowsNameTheShippedBubblePictures) {
    for (int c = 0; c < kRealColorCount; ++c) {
        const std::string sprite = catalogue.GetBubbleColorSprite(static_cast<BubbleColor>(c));
        EXPECT_TRUE(engine::Resources::Exists(sprite, {".png"})) << sprite;
    }
    for (BubbleType kind : {BubbleType::Iron, BubbleType::Bomb}) {
        // Looked up by kind and colour, so this needs no fixed ID; these two kinds are stored with
        // the colour None.
        const std::string sprite = catalogue.GetBubbleData(BubbleKey{kind, BubbleColor::None}).sprite;
        EXPECT_TRUE(engine::Resources::Exists(sprite, {".png"})) << sprite;
    }
    EXPECT_TRUE(engine::Resources::Exists(catalogue.GetItemData(6).sprite, {".png"}));
}

TEST_F(ShippedCatalogueTest, ItemIDsAreTheirItemKinds) {
    // Code may therefore cast between an item's ID and its kind; renumbering either side breaks
    // this.
    for (int id = 0; id <= 11; ++id) EXPECT_EQ(static_cast<int>(catalogue.GetItemData(id).type), id);
    // The flag must be set for RadnomCrab as well, whatever IsMovingItem says about that kind.
    for (const ItemData& d : catalogue.itemDatas) EXPECT_EQ(d.isMovingItem, MathUtils::IsMovingItem(d.type) || d.type == ItemType::RadnomCrab) << d.ID;
}

// Builds a record whose rotation equals its ID, so a rotation look-up reveals which record
// answered. The duration 0.5 and the preload number 3 are read back through the effect table.
BubbleData Record(int id, BubbleType type, BubbleColor color, int layer = 0, std::string effect = "") {
    BubbleData d;
    d.ID = id;
    d.type = type;
    d.color = color;
    d.layer = layer;
    d.rotation = id;
    d.effect = std::move(effect);
    d.durationEffect = 0.5f;
    d.preloadNumber = 3;
    return d;
}

struct SmallCatalogueTest : ::testing::Test {
    foundationtest::FreshGame fresh;
    foundationtest::LogCapture log;
    BubbleManager catalogue;
    BubbleManager::ColorCounts counts{};

    void SetUp() override {
        // The order matters. ID 5 comes first, so falling back to the first record differs from
        // falling back to ID 0, and the second record is the only one with a layer other than 0.
        catalogue.bubbleDatas = {
            Record(5, BubbleType::Iron, BubbleColor::None, 0, "Effects/iron"),
            Record(1, BubbleType::Normal, BubbleColor::Red, 9, "Effects/red"),
            Record(0, BubbleType::Normal, BubbleColor::Blue, 0, "Effects/blue"),
            Record(2, BubbleType::Normal, BubbleColor::Green, 0),
            Record(41, BubbleType::AddStep, BubbleColor::Red, 0, "Effects/red"),
            Record(128, BubbleType::BellCat, BubbleColor::None),
            Record(7, BubbleType::Bomb, BubbleColor::None),
            Record(8, BubbleType::Fire, BubbleColor::None),
            Record(9, BubbleType::Flash, BubbleColor::None),
            Record(30, BubbleType::Poison, BubbleColor::Green),
            Record(31, BubbleType::AddStep, BubbleColor::Green),
        };
        ItemData none;
        ItemData bat;
        bat.ID = 1;
        bat.type = ItemType::Bat;
        bat.layer = 6;
        // The bat comes first, so an unknown ID answered with None cannot have come from taking
        // the first item.
        catalogue.itemDatas = {bat, none};
        catalogue.twoColors = {"t0", "t1", "t2", "t3", "t4", "t5", "t6"};
        // The callback reads counts at call time, so a test can change the colours on the board
        // after SetUp.
        catalogue.gameControl = [this] { return counts; };
        // Runs after the lists are filled. A test that adds a record later has to call it again.
        catalogue.SetUp();
    }
};

TEST_F(SmallCatalogueTest, MissingIDsAndPairsFallBackToFixedRecords) {
    EXPECT_EQ(catalogue.GetBubbleData(99).ID, 5);  // the first record
    EXPECT_TRUE(log.Contains("UnKnow ID : 99"));
    // An unknown pair falls back to record 0, unlike an unknown ID, which gets the first record in
    // the list.
    EXPECT_EQ(catalogue.GetBubbleData(BubbleKey{BubbleType::Star, BubbleColor::Pink}).ID, 0);
    EXPECT_TRUE(log.Contains("Bug Select new Bubble :(Star, Pink)"));
    EXPECT_EQ(catalogue.GetBubbleID(BubbleKey{BubbleType::Star, BubbleColor::Pink}), 0);
    EXPECT_EQ(catalogue.GetBubbleID(BubbleKey{BubbleType::AddStep, BubbleColor::Red}), 41);
    EXPECT_EQ(catalogue.GetBubbleRotation(BubbleKey{BubbleType::Star, BubbleColor::Pink}), 0);
    EXPECT_EQ(catalogue.GetBubbleRotation(BubbleKey{BubbleType::AddStep, BubbleColor::Red}), 41);
    // Layers have their own fallback: GetBubbleData(77) would give record 5 with layer 0, but the
    // layer look-up gives 9.
    EXPECT_EQ(catalogue.GetBubbleLayer(77), 9);  // the second record's layer
    EXPECT_EQ(catalogue.GetItemData(12).type, ItemType::None);
    EXPECT_TRUE(log.Contains("UnKnow ID : 12"));
    EXPECT_EQ(catalogue.GetItemLayer(12), 6);  // item 1's layer
    EXPECT_EQ(catalogue.GetBubbleData(136).ID, 128);
    EXPECT_EQ(catalogue.GetBubbleColorSprite(BubbleColor::Red), catalogue.GetBubbleData(1).sprite);
    EXPECT_EQ(catalogue.GetTwoColorSprite(BubbleColor::Yellow), "t2");
    // None has no picture of its own, so the answer is an empty string.
    EXPECT_EQ(catalogue.GetTwoColorSprite(BubbleColor::None), "");
}

// With no records there is nothing to fall back to, so look-ups return default values: ID 0, the
// Normal kind and layer 0. A broken catalogue shows up through Validate instead.
TEST_F(SmallCatalogueTest, AnEmptyCatalogueStillAnswers) {
    BubbleManager empty;
    empty.SetUp();
    EXPECT_EQ(empty.GetBubbleData(3).ID, 0);
    EXPECT_EQ(empty.GetBubbleData(BubbleKey{BubbleType::Star, BubbleColor::Red}).type, BubbleType::Normal);
    EXPECT_EQ(empty.GetBubbleLayer(3), 0);
    EXPECT_EQ(empty.GetItemLayer(3), 0);
    EXPECT_EQ(empty.GetItemData(3).type, ItemType::None);
    // No gameControl is set on this catalogue, and the answer matches that for a board without
    // colours.
    EXPECT_EQ(empty.GetRandomColor(), BubbleColor::Blue);
    EXPECT_FALSE(empty.Validate().empty());
}

TEST_F(SmallCatalogueTest, RecordsSharingAnEffectShareOneEntry) {
    const EffectTable& table = catalogue.GetEffectTable();
    // Four of the eleven records name an effect, and two of them share Effects/red, which leaves
    // three entries in record order: iron, red, blue.
    ASSERT_EQ(table.list.size(), 3u);
    EXPECT_EQ(table.list[1].effectTemplate, "Effects/red");
    // The entry belongs to record 1, the first to name the effect, and not to record 41.
    EXPECT_EQ(table.list[1].type, BubbleType::Normal);
    EXPECT_EQ(table.list[1].color, BubbleColor::Red);
    EXPECT_FLOAT_EQ(table.list[1].duration, 0.5f);
    EXPECT_FLOAT_EQ(table.list[1].preloadNumber, 3.0f);
    // Only the record that borrows an entry is listed here. Its key leads to the owner's key,
    // under which the effect is found.
    ASSERT_EQ(table.dataFix.size(), 1u);
    EXPECT_EQ(table.dataFix.at(BubbleKey{BubbleType::AddStep, BubbleColor::Red}),
              (BubbleKey{BubbleType::Normal, BubbleColor::Red}));
}

TEST_F(SmallCatalogueTest, RepeatedIDsKeepTheFirstRecord) {
    catalogue.bubbleDatas.push_back(Record(1, BubbleType::Normal, BubbleColor::Pink));
    catalogue.SetUp();
    EXPECT_EQ(catalogue.GetBubbleData(1).color, BubbleColor::Red);
    EXPECT_TRUE(log.Contains("bubble ID 1 appears twice"));
}

// All counts are zero here. GetRandomColor then settles on Blue, and special bubbles come only
// from the four kinds that need no colour.
TEST_F(SmallCatalogueTest, RandomChoicesWithNoColourOnTheBoard) {
    std::set<BubbleType> kinds;
    // FreshGame seeds the generator with a fixed value, so these draws repeat from run to run and
    // the set of kinds is stable.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(catalogue.GetRandomColor(), BubbleColor::Blue);
        BubbleData d = catalogue.GetRandSpecialType();
        EXPECT_EQ(d.color, BubbleColor::None);
        kinds.insert(d.type);
    }
    EXPECT_EQ(kinds, (std::set<BubbleType>{BubbleType::Iron, BubbleType::Bomb, BubbleType::Fire, BubbleType::Flash}));
}

TEST_F(SmallCatalogueTest, RandomChoicesUseOnlyColoursOnTheBoard) {
    // Green is the one colour present, and Normal, Poison and AddStep all have a Green record to
    // be found.
    counts[static_cast<std::size_t>(BubbleColor::Green)] = 4;
    std::set<BubbleType> kinds;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(catalogue.GetRandomColor(), BubbleColor::Green);
        BubbleData d = catalogue.GetRandSpecialType();
        kinds.insert(d.type);
        if (MathUtils::IsColorBubble(d.type)) {
            EXPECT_EQ(d.color, BubbleColor::Green);
        } else {
            EXPECT_EQ(d.color, BubbleColor::None);
        }
    }
    // At most five kinds here are colourless, so seven means that kinds with a colour have joined
    // the draw.
    EXPECT_EQ(kinds.size(), 7u);
    // A pair without a record would be logged and answered with record 0, which is Blue.
    EXPECT_FALSE(log.Contains("Bug Select new Bubble"));
}

TEST(CatalogueReaderTest, BadRowsAreLeftOutAndNamed) {
    foundationtest::LogCapture log;
    // Rows are numbered from 0 in the messages, bad ones included. Only rows 0 and 6 are kept;
    // each of the others breaks one rule, so each message can be matched to its cause.
    auto rows = CatalogueReader::ReadBubbles(R"({"bubbleDatas": [
        {"ID": 0, "type": "Normal", "color": "Blue", "valueBad": 2.5, "allowForce": false},
        {"ID": 1, "type": "Purplish", "color": "Blue"},
        {"ID": 2, "type": "Normal", "colour": "Red"},
        {"ID": 3, "type": "Normal", "layer": "top"},
        {"type": "Normal"},
        7,
        {"ID": 4, "type": "Iron", "animObjectType": "BubbleFlash", "useAnimObject": true, "typeAudio": "Eff_IronBreak"}
    ]})",
                                             "Catalogue/test");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FLOAT_EQ(rows[0].valueBad, 2.5f);
    EXPECT_FALSE(rows[0].allowForce);
    // This is input row 6: the result closes up over the rows left out.
    EXPECT_EQ(rows[1].animObjectType, PoolItem::BubbleFlash);
    EXPECT_EQ(rows[1].typeAudio, TypeAudio::Eff_IronBreak);
    // Row 6 names no colour. A missing optional field keeps its default and does not reject the
    // row.
    EXPECT_EQ(rows[1].color, BubbleColor::None);
    EXPECT_TRUE(log.Contains("Catalogue/test row 1: field \"type\""));
    EXPECT_TRUE(log.Contains("Catalogue/test row 2: unknown field \"colour\""));
    EXPECT_TRUE(log.Contains("Catalogue/test row 3: field \"layer\""));
    EXPECT_TRUE(log.Contains("Catalogue/test row 4 has no \"ID\""));
    EXPECT_TRUE(log.Contains("Catalogue/test row 5 is not an object"));

    // Text that cannot be read at all, or that lacks the expected array, gives an empty list
    // rather than an exception.
    EXPECT_TRUE(CatalogueReader::ReadBubbles("not json", "Catalogue/test").empty());
    EXPECT_TRUE(CatalogueReader::ReadItems(R"({"items": []})", "Catalogue/test").empty());
    EXPECT_TRUE(log.Contains("no array \"itemDatas\""));
}

TEST(CatalogueLoadTest, AMissingCatalogueIsReportedButLookUpsStillWork) {
    foundationtest::FreshGame fresh;
    foundationtest::LogCapture log;
    // Has to follow FreshGame, whose constructor sets the root to the real resources. Its
    // destructor sets that root again for later tests.
    engine::Resources::SetRoot(HEXPOP_FIXTURES);
    BubbleManager catalogue;
    EXPECT_FALSE(catalogue.LoadFromResources());
    EXPECT_TRUE(log.Contains("missing record (Normal, Blue)"));
    // The answer is a default record, since nothing was loaded.
    EXPECT_EQ(catalogue.GetBubbleData(0).type, BubbleType::Normal);
}

}  // namespace

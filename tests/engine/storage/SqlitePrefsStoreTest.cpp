#include "engine/storage/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/MemoryPrefsStore.h"
#include "helpers/LogCapture.h"
#include "helpers/TempDir.h"

namespace {
using engine::PrefsStore;
using engine::SqlitePrefsStore;

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The same behaviour is asked of the file store and of the in-memory store.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefsStore>(const std::filesystem::path&)> make;
};

class PrefsStoreSemantics : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store = GetParam().make(dir / "prefs.sqlite"); ASSERT_TRUE(store); }
    test::TempDir dir;
    std::unique_ptr<PrefsStore> store;
};

TEST_P(PrefsStoreSemantics, IntAndStringUnderOneKeyReplaceEachOther) {
    int32_t i = 0;
    std::string s;
    store->SetInt("key", 5);
    store->SetString("key", "five");
    EXPECT_FALSE(store->GetInt("key", i));
    ASSERT_TRUE(store->GetString("key", s));
    EXPECT_EQ(s, "five");

    store->SetInt("key", 6);
    EXPECT_FALSE(store->GetString("key", s));
    ASSERT_TRUE(store->GetInt("key", i));
    EXPECT_EQ(i, 6);
}

TEST_P(PrefsStoreSemantics, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetString("b", "x");
    store->DeleteKey("a");
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
}

TEST_P(PrefsStoreSemantics, EmptyValuesAndKeysAreValues) {
    std::string s = "unchanged";
    store->SetString("empty", std::string_view{});
    ASSERT_TRUE(store->GetString("empty", s));
    EXPECT_EQ(s, "");
    store->SetInt("", 3);
    EXPECT_TRUE(store->HasKey(""));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsStoreSemantics,
    ::testing::Values(StoreKind{"Memory",
                                [](const std::filesystem::path&) -> std::unique_ptr<PrefsStore> {
                                    return std::make_unique<engine::MemoryPrefsStore>();
                                }},
                      StoreKind{"Sqlite",
                                [](const std::filesystem::path& file) -> std::unique_ptr<PrefsStore> {
                                    return SqlitePrefsStore::Open(file);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir / "prefs.sqlite"; }
    std::filesystem::path Aside(int n) const {
        auto p = File();
        p += ".corrupt-" + std::to_string(n);
        return p;
    }
    test::TempDir dir;
};

TEST_F(SqlitePrefsStoreTest, ValuesSurviveReopen) {
    const std::string withNul("a\0b", 3);
    {
        auto store = SqlitePrefsStore::Open(File());
        ASSERT_TRUE(store);
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetString("text", "héllo 'quoted'; DROP TABLE prefs; --");
        store->SetString("nul", withNul);
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        store->SetString("switched", "was text");
        store->SetInt("switched", 42);
    }
    auto store = SqlitePrefsStore::Open(File());
    ASSERT_TRUE(store);
    int32_t i = 0;
    std::string s;
    ASSERT_TRUE(store->GetInt("max", i));
    EXPECT_EQ(i, std::numeric_limits<int32_t>::max());
    ASSERT_TRUE(store->GetInt("min", i));
    EXPECT_EQ(i, std::numeric_limits<int32_t>::min());
    ASSERT_TRUE(store->GetString("text", s));
    EXPECT_EQ(s, "héllo 'quoted'; DROP TABLE prefs; --");
    ASSERT_TRUE(store->GetString("nul", s));
    EXPECT_EQ(s, withNul);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_FALSE(store->GetString("switched", s));
    ASSERT_TRUE(store->GetInt("switched", i));
    EXPECT_EQ(i, 42);
}

TEST_F(SqlitePrefsStoreTest, DeleteAllSurvivesReopen) {
    {
        auto store = SqlitePrefsStore::Open(File());
        store->SetInt("a", 1);
        store->DeleteAll();
    }
    EXPECT_FALSE(SqlitePrefsStore::Open(File())->HasKey("a"));
}

TEST_F(SqlitePrefsStoreTest, IntegerWiderThan32BitsIsNotTruncated) {
    {
        auto store = SqlitePrefsStore::Open(File());
        ASSERT_TRUE(store);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES ('wide', 4294967297)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    auto store = SqlitePrefsStore::Open(File());
    int32_t i = 7;
    EXPECT_FALSE(store->GetInt("wide", i));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(store->HasKey("wide"));
}

// Writes a store with one key, closes it, then damages the file.
std::string DamagedDatabase(const std::filesystem::path& file, size_t offset, const std::string& garbage) {
    {
        auto store = SqlitePrefsStore::Open(file);
        for (int i = 0; i < 50; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'x'));
    }
    std::string bytes = ReadBytes(file);
    bytes.replace(offset, garbage.size(), garbage);
    return bytes;
}

struct BadFileCase {
    const char* name;
    std::function<std::string(const std::filesystem::path&)> bytes;
};

class SqlitePrefsStoreBadFile : public ::testing::TestWithParam<BadFileCase> {
protected:
    test::TempDir dir;
};

TEST_P(SqlitePrefsStoreBadFile, IsMovedAsideWithItsBytesAndAFreshStoreStarts) {
    auto file = dir / "prefs.sqlite";
    std::string bad = GetParam().bytes(file);
    WriteBytes(file, bad);

    test::LogCapture log;
    auto store = SqlitePrefsStore::Open(file);
    ASSERT_TRUE(store);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("moved it to"), std::string::npos) << log.errors[0];

    auto aside = dir / "prefs.sqlite.corrupt-1";
    ASSERT_TRUE(std::filesystem::exists(aside));
    // Compared as a flag: printing two database images on failure helps nobody.
    EXPECT_TRUE(ReadBytes(aside) == bad) << "moved file differs from the original (" << bad.size() << " bytes)";

    EXPECT_FALSE(store->HasKey("key0"));
    store->SetInt("fresh", 1);
    store.reset();
    auto reopened = SqlitePrefsStore::Open(file);
    int32_t i = 0;
    ASSERT_TRUE(reopened->GetInt("fresh", i));
    EXPECT_EQ(i, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlitePrefsStoreBadFile,
    ::testing::Values(
        BadFileCase{"PlainText", [](const auto&) { return std::string(5000, 'z'); }},
        BadFileCase{"ShortGarbage", [](const auto&) { return std::string("not a db"); }},
        BadFileCase{"ZeroedHeader", [](const auto& f) { return DamagedDatabase(f, 0, std::string(100, '\0')); }},
        // Page 2 holds the table: scribbling over it leaves a database whose data is broken.
        BadFileCase{"DamagedTablePage", [](const auto& f) { return DamagedDatabase(f, 4096, std::string(64, '\xff')); }},
        BadFileCase{"SomeoneElsesTable",
                    [](const std::filesystem::path& f) {
                        sqlite3* db = nullptr;
                        sqlite3_open(f.c_str(), &db);
                        sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, number INTEGER)", nullptr, nullptr, nullptr);
                        sqlite3_close(db);
                        return ReadBytes(f);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsStoreTest, EachBadFileGetsItsOwnAsideName) {
    test::LogCapture log;
    WriteBytes(File(), "first bad file");
    ASSERT_TRUE(SqlitePrefsStore::Open(File()));
    WriteBytes(File(), "second bad file");
    ASSERT_TRUE(SqlitePrefsStore::Open(File()));
    EXPECT_EQ(ReadBytes(Aside(1)), "first bad file");
    EXPECT_EQ(ReadBytes(Aside(2)), "second bad file");
}

TEST_F(SqlitePrefsStoreTest, PathThatCannotHoldAStoreIsLeftAlone) {
    std::filesystem::create_directory(File());  // a folder where the file should be
    std::filesystem::path inside = File() / "keep";
    WriteBytes(inside, "keep me");

    test::LogCapture log;
    EXPECT_FALSE(SqlitePrefsStore::Open(File()));
    EXPECT_FALSE(log.errors.empty());
    EXPECT_EQ(ReadBytes(inside), "keep me");
    EXPECT_FALSE(std::filesystem::exists(Aside(1)));
}

TEST_F(SqlitePrefsStoreTest, CreatesMissingParentFolders) {
    auto nested = dir / "a" / "b" / "prefs.sqlite";
    auto store = SqlitePrefsStore::Open(nested);
    ASSERT_TRUE(store);
    store->SetInt("x", 1);
    EXPECT_TRUE(std::filesystem::exists(nested));
}

}  // namespace

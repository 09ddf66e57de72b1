/*
 * Checks the SQLite preferences store: its key-value behaviour, what survives a reopen, and how it
 * handles damaged files, foreign changes and a locked database. A first group of tests runs
 * against the in-memory store as well, so both must agree. Many tests write, close the store by
 * ending a scope or resetting the pointer, and open the file again, because only a fresh store
 * proves what reached the disk. Raw SQLite connections play the part of other programs. Files that
 * are not usable as a store are expected to be moved aside, not overwritten.
 */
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

// Binary mode and a whole-buffer copy keep zero bytes and line endings as they are, which the byte
// comparisons below depend on.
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
    // Builds the store under test behind the common interface. The path is passed to both kinds,
    // but the memory one ignores it.
    std::function<std::unique_ptr<PrefsStore>(const std::filesystem::path&)> make;
};

class PrefsStoreSemantics : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store = GetParam().make(dir / "prefs.sqlite"); ASSERT_TRUE(store); }
    // Declared before the store, so the store is destroyed, and its file closed, before the folder
    // object goes.
    test::TempDir dir;
    std::unique_ptr<PrefsStore> store;
};

TEST_P(PrefsStoreSemantics, IntAndStringUnderOneKeyReplaceEachOther) {
    int32_t i = 0;
    std::string s;
    store->SetInt("key", 5);
    store->SetString("key", "five");
    // A key has one value with one type: after the string is written, the integer is gone rather
    // than hidden behind it.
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
    // Deleting a key that was never set does nothing and must not disturb the others.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
}

TEST_P(PrefsStoreSemantics, EmptyValuesAndKeysAreValues) {
    std::string s = "unchanged";
    // A default string_view has a null data pointer. SQLite binds a null text pointer as NULL,
    // which is not an empty string, so this differs from passing "".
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
    // Name given to the n-th file moved aside. The += appends to the file name itself, giving
    // "prefs.sqlite.corrupt-1", where / would have made a subfolder path.
    std::filesystem::path Aside(int n) const {
        auto p = File();
        p += ".corrupt-" + std::to_string(n);
        return p;
    }
    test::TempDir dir;
};

TEST_F(SqlitePrefsStoreTest, ValuesSurviveReopen) {
    // The explicit length of 3 keeps the part after the zero byte; without it the string would end
    // at "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = SqlitePrefsStore::Open(File());
        ASSERT_TRUE(store);
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        // Quotes and SQL words would break a statement built by joining strings, so this value
        // comes back intact only if it is treated as data.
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
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would give 1. It is inserted with SQL
    // because SetInt cannot carry it.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES ('wide', 4294967297)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    auto store = SqlitePrefsStore::Open(File());
    int32_t i = 7;
    EXPECT_FALSE(store->GetInt("wide", i));
    // A failed read leaves the caller's variable alone, so a default put there beforehand stays in
    // force.
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(store->HasKey("wide"));
}

// Writes a store with one key, closes it, then damages the file.
std::string DamagedDatabase(const std::filesystem::path& file, size_t offset, const std::string& garbage) {
    {
        auto store = SqlitePrefsStore::Open(file);
        // Fifty values of 100 characters come to more than 4096 bytes, so the table has real
        // content at the offsets that get overwritten.
        for (int i = 0; i < 50; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'x'));
    }
    std::string bytes = ReadBytes(file);
    // Replaces as many bytes as it inserts, so the length stays the same. Only the returned copy
    // is damaged; the caller writes it back to the file.
    bytes.replace(offset, garbage.size(), garbage);
    return bytes;
}

// A database holding only a "prefs" table with the given columns and one row.
std::string SchemaOnly(const std::filesystem::path& file, const std::string& columns) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, ("CREATE TABLE prefs (" + columns + ")").c_str(), nullptr, nullptr, nullptr);
    // The key matches the one the bad-file test looks for afterwards. The result is not checked:
    // with an INTEGER PRIMARY KEY column SQLite refuses the text key, and the table stays empty.
    sqlite3_exec(db, "INSERT INTO prefs (key, value) VALUES ('key0', 1)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadBytes(file);
}

struct BadFileCase {
    const char* name;
    // Returns the contents to put in the file. It receives the path because several cases first
    // build a real database there and read it back.
    std::function<std::string(const std::filesystem::path&)> bytes;
};

class SqlitePrefsStoreBadFile : public ::testing::TestWithParam<BadFileCase> {
protected:
    test::TempDir dir;
};

TEST_P(SqlitePrefsStoreBadFile, IsMovedAsideWithItsBytesAndAFreshStoreStarts) {
    auto file = dir / "prefs.sqlite";
    std::string bad = GetParam().bytes(file);
    // Replaces whatever the case left at the path, so the store meets exactly the bytes that are
    // compared later.
    WriteBytes(file, bad);

    test::LogCapture log;
    auto store = SqlitePrefsStore::Open(file);
    ASSERT_TRUE(store);
    // One error covers the whole recovery, and it says where the old file went.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("moved it to"), std::string::npos) << log.errors[0];

    auto aside = dir / "prefs.sqlite.corrupt-1";
    ASSERT_TRUE(std::filesystem::exists(aside));
    // Compared as a flag: printing two database images on failure helps nobody.
    EXPECT_TRUE(ReadBytes(aside) == bad) << "moved file differs from the original (" << bad.size() << " bytes)";

    // The fresh store starts empty: rows from the bad file are not carried over, even where its
    // table held a row under this key.
    EXPECT_FALSE(store->HasKey("key0"));
    store->SetInt("fresh", 1);
    // Closes the store before the second opening, which must find the new file good and keep it.
    store.reset();
    auto reopened = SqlitePrefsStore::Open(file);
    int32_t i = 0;
    ASSERT_TRUE(reopened->GetInt("fresh", i));
    EXPECT_EQ(i, 1);
}

// The cases go from files that are not databases, through damaged ones, to sound databases whose
// table has the wrong layout. The last group matters because SQLite opens those without complaint,
// so the layout has to be checked separately.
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
                    }},
        // Our column names, but a typed value column turns ints into text, and a table without
        // a unique key keeps every old value beside the new one.
        BadFileCase{"TypedValueColumn", [](const auto& f) { return SchemaOnly(f, "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL"); }},
        BadFileCase{"NoUniqueKey", [](const auto& f) { return SchemaOnly(f, "key TEXT NOT NULL, value NOT NULL"); }},
        BadFileCase{"IntegerKey", [](const auto& f) { return SchemaOnly(f, "key INTEGER PRIMARY KEY NOT NULL, value NOT NULL"); }},
        BadFileCase{"NullableValue", [](const auto& f) { return SchemaOnly(f, "key TEXT PRIMARY KEY NOT NULL, value"); }},
        BadFileCase{"ExtraColumn",
                    [](const auto& f) { return SchemaOnly(f, "key TEXT PRIMARY KEY NOT NULL, value NOT NULL, note TEXT"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsStoreTest, EachBadFileGetsItsOwnAsideName) {
    test::LogCapture log;
    WriteBytes(File(), "first bad file");
    // The returned store is a temporary, so it is closed again at the end of this statement and
    // the file can be overwritten next.
    ASSERT_TRUE(SqlitePrefsStore::Open(File()));
    WriteBytes(File(), "second bad file");
    ASSERT_TRUE(SqlitePrefsStore::Open(File()));
    EXPECT_EQ(ReadBytes(Aside(1)), "first bad file");
    // The second file takes the next free number; reusing the first name would have destroyed the
    // earlier copy.
    EXPECT_EQ(ReadBytes(Aside(2)), "second bad file");
}

TEST_F(SqlitePrefsStoreTest, PathThatCannotHoldAStoreIsLeftAlone) {
    std::filesystem::create_directory(File());  // a folder where the file should be
    std::filesystem::path inside = File() / "keep";
    WriteBytes(inside, "keep me");

    test::LogCapture log;
    // Unlike a bad file, a folder is not moved aside: opening fails, an error is logged, and the
    // contents stay where they were.
    EXPECT_FALSE(SqlitePrefsStore::Open(File()));
    EXPECT_FALSE(log.errors.empty());
    EXPECT_EQ(ReadBytes(inside), "keep me");
    EXPECT_FALSE(std::filesystem::exists(Aside(1)));
}

TEST_F(SqlitePrefsStoreTest, CreatesMissingParentFolders) {
    auto nested = dir / "a" / "b" / "prefs.sqlite";
    // Neither "a" nor "b" exists yet, so opening has to create both before the file.
    auto store = SqlitePrefsStore::Open(nested);
    ASSERT_TRUE(store);
    store->SetInt("x", 1);
    EXPECT_TRUE(std::filesystem::exists(nested));
}

TEST_F(SqlitePrefsStoreTest, OurOwnTableIsKeptWithItsValues) {
    {
        auto store = SqlitePrefsStore::Open(File());
        // Created is true only for the opening that made the file; the second opening below must
        // report false.
        ASSERT_TRUE(store->Created());
        store->SetInt("kept", 4);
    }
    test::LogCapture log;
    auto store = SqlitePrefsStore::Open(File());
    EXPECT_TRUE(log.problems.empty());
    EXPECT_FALSE(store->Created());
    EXPECT_FALSE(std::filesystem::exists(Aside(1)));
    int32_t i = 0;
    ASSERT_TRUE(store->GetInt("kept", i));
    EXPECT_EQ(i, 4);
}

// Runs SQL on the store's file from a second connection, as another program would.
void Foreign(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(SqlitePrefsStoreTest, AWrongTypedValueIsLoggedOnceAndKeptUntilTheGameWritesIt) {
    { SqlitePrefsStore::Open(File()); }
    // Plants one mismatch of each sort: text where an integer is read, an integer where text is
    // read, and a fraction that is not a valid integer.
    Foreign(File(), "INSERT INTO prefs VALUES ('current_coin', 'lots'), ('time_stamp', 12), ('ratio', 0.5)");

    auto store = SqlitePrefsStore::Open(File());
    test::LogCapture log;
    int32_t i = 7;
    std::string text;
    EXPECT_FALSE(store->GetInt("current_coin", i));
    EXPECT_FALSE(store->GetInt("current_coin", i));
    EXPECT_FALSE(store->GetString("time_stamp", text));
    EXPECT_FALSE(store->GetInt("ratio", i));
    EXPECT_EQ(i, 7);
    // Four reads over three keys give three messages; the repeated read of current_coin adds none.
    ASSERT_EQ(log.problems.size(), 3u);  // once per key, however often it is read
    EXPECT_NE(log.problems[0].find("'current_coin' holds text"), std::string::npos) << log.problems[0];
    EXPECT_TRUE(store->HasKey("current_coin"));
    store.reset();

    store = SqlitePrefsStore::Open(File());  // still there on the next start
    // The value is still readable as the text it is, which shows that the failed integer reads did
    // not alter it.
    EXPECT_TRUE(store->GetString("current_coin", text));
    EXPECT_EQ(text, "lots");
    // Writing is what settles the mismatch: the integer replaces the text for good.
    store->SetInt("current_coin", 3);
    store.reset();
    store = SqlitePrefsStore::Open(File());
    ASSERT_TRUE(store->GetInt("current_coin", i));
    EXPECT_EQ(i, 3);
}

TEST_F(SqlitePrefsStoreTest, AddIntSaturatesOnDiskAndCountsAWrongTypedValueAsZero) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    {
        auto store = SqlitePrefsStore::Open(File());
        store->SetInt("rich", kMax - 1);
        store->SetInt("poor", kMin + 1);
        store->SetString("text", "x");
        // kMax - 1 + 2 does not fit in 32 bits, so the sum must be formed without wrapping and
        // then limited to kMax. The next line is the mirror image at the lower end.
        EXPECT_EQ(store->AddInt("rich", 2, kMin, kMax), kMax);
        EXPECT_EQ(store->AddInt("poor", -2, kMin, kMax), kMin);
        // Text counts as 0, so the result is 0 + 2 = 2 and the key holds an integer from then on.
        EXPECT_EQ(store->AddInt("text", 2, kMin, kMax), 2);
        // A missing key also counts as 0; 0 + 5 is then cut to the upper limit of 3.
        EXPECT_EQ(store->AddInt("absent", 5, 0, 3), 3);
    }
    auto store = SqlitePrefsStore::Open(File());
    for (auto [key, expected] : {std::pair{"rich", kMax}, {"poor", kMin}, {"text", 2}, {"absent", 3}}) {
        int32_t i = 0;
        ASSERT_TRUE(store->GetInt(key, i)) << key;
        EXPECT_EQ(i, expected) << key;
    }
}

// Another program holds the database's write lock until it is destroyed.
class ForeignWriter {
public:
    explicit ForeignWriter(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        // BEGIN IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait until the
        // first write.
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~ForeignWriter() { Release(); }
    void Release() {
        // Makes a second call harmless, since the destructor runs even after a test has released
        // the lock by hand.
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

int32_t ReadFromDisk(const std::filesystem::path& file, const std::string& key) {
    // Opens a new store, so the answer comes from the file and not from another store's queue. A
    // missing store or key gives -1, a value the tests using this do not write.
    auto store = SqlitePrefsStore::Open(file);
    int32_t i = -1;
    return store && store->GetInt(key, i) ? i : -1;
}

TEST_F(SqlitePrefsStoreTest, ABusyDatabaseQueuesWritesInOrderAndABatchLandsWhole) {
    auto store = SqlitePrefsStore::Open(File());
    // Written before the lock is taken, so it is on disk and the later delete has something to
    // remove.
    store->SetInt("before", 1);
    ForeignWriter foreign(File());
    test::LogCapture log;

    store->SetInt("coins", 10);
    store->BeginBatch();
    // Adds to the queued value, not to the one on disk: 10 + 2 = 12, although neither write has
    // been saved yet.
    store->AddInt("coins", 2, 0, 1000);
    store->SetInt("best", 4);
    store->CommitBatch();
    store->DeleteKey("before");

    // Nothing waited for the lock: the writes are queued and reads see them already.
    EXPECT_FALSE(store->AllSaved());
    int32_t i = 0;
    ASSERT_TRUE(store->GetInt("coins", i));
    EXPECT_EQ(i, 12);
    EXPECT_FALSE(store->HasKey("before"));
    EXPECT_EQ(log.errors.size(), 1u);  // said once, not once per write

    store->RetryPending(1);
    // A retry that meets the lock again must keep the queue, so that the next one can still save
    // it.
    EXPECT_FALSE(store->AllSaved());  // still held

    foreign.Release();
    store->RetryPending(1);
    EXPECT_TRUE(store->AllSaved());
    // Closed first, so that the reads below see the file as a later start would.
    store.reset();
    EXPECT_EQ(ReadFromDisk(File(), "coins"), 12);
    EXPECT_EQ(ReadFromDisk(File(), "best"), 4);
    // The delete was queued last and must land too; -1 means the key is gone.
    EXPECT_EQ(ReadFromDisk(File(), "before"), -1);
}

TEST_F(SqlitePrefsStoreTest, WritesStillQueuedAtCloseAreSavedOnceTheDatabaseIsFree) {
    auto store = SqlitePrefsStore::Open(File());
    {
        // The inner scope ends the foreign lock before the store closes, so the write is still
        // queued but the database is free by then.
        ForeignWriter foreign(File());
        store->SetInt("late", 5);
        EXPECT_FALSE(store->AllSaved());
    }
    store.reset();  // the close waits for the database as long as opening would
    EXPECT_EQ(ReadFromDisk(File(), "late"), 5);
}

}  // namespace

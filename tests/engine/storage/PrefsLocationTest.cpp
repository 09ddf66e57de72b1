#include "engine/storage/PrefsLocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "helpers/LogCapture.h"
#include "helpers/TempDir.h"

namespace {
using engine::PrefsLocation;

// Points the per-user data folder at a temporary one for the test's duration.
class ScopedDataHome {
public:
    explicit ScopedDataHome(const std::filesystem::path& home) {
        if (const char* old = std::getenv("XDG_DATA_HOME")) previous_ = old;
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    ~ScopedDataHome() {
        if (previous_) ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
    }

private:
    std::optional<std::string> previous_;
};

TEST(PrefsLocation, DataDirIsUsedAndCreated) {
    test::TempDir dir;
    auto wanted = dir / "nested" / "data";
    auto folder = PrefsLocation::DataFolder(wanted);
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    EXPECT_EQ(PrefsLocation::StoreFile(*folder), wanted / "prefs.sqlite");
}

TEST(PrefsLocation, DefaultIsThePerUserFolder) {
    test::TempDir home;
    ScopedDataHome scoped(home.Path());
    auto folder = PrefsLocation::DataFolder(std::nullopt);
    ASSERT_TRUE(folder);
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
    auto relative = std::filesystem::relative(*folder, home.Path()).string();
    EXPECT_FALSE(relative.starts_with("..")) << *folder;
    EXPECT_NE(relative.find("Hexpop"), std::string::npos) << *folder;
}

TEST(PrefsLocation, OpenStoreWritesToTheDataDir) {
    test::TempDir dir;
    {
        auto store = PrefsLocation::OpenStore(dir.Path());
        ASSERT_NE(dynamic_cast<engine::SqlitePrefsStore*>(store.get()), nullptr);
        store->SetInt("saved", 9);
    }
    auto again = engine::SqlitePrefsStore::Open(dir / "prefs.sqlite");
    int32_t value = 0;
    ASSERT_TRUE(again->GetInt("saved", value));
    EXPECT_EQ(value, 9);
}

TEST(PrefsLocation, UnusableDataDirFallsBackToMemoryAndTouchesNothing) {
    test::TempDir dir;
    auto notAFolder = dir / "file";
    std::ofstream(notAFolder) << "keep";
    test::LogCapture quiet;
    auto store = PrefsLocation::OpenStore(notAFolder);
    ASSERT_NE(dynamic_cast<engine::MemoryPrefsStore*>(store.get()), nullptr);
    store->SetInt("x", 1);
    EXPECT_TRUE(store->HasKey("x"));
    std::ifstream in(notAFolder);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "keep");
}

}  // namespace

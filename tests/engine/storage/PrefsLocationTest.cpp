/*
 * Checks where the preferences are kept and what opening them there returns. A folder given by the
 * caller wins; without one, the per-user folder is derived from the environment. Opening reports
 * one of three outcomes: a store on disk, a folder already held by another opener, or an in-memory
 * store when the folder cannot be used. The environment is process-wide, so tests that change it
 * do so through guards that put the old values back.
 */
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
        // The old value is copied into a string at once, because the pointer from getenv may
        // become invalid when setenv runs.
        if (const char* old = std::getenv("XDG_DATA_HOME")) previous_ = old;
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    ~ScopedDataHome() {
        if (previous_) ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
    }

private:
    // No value means the variable was not set, which differs from being set to an empty string:
    // the first is unset again, the second is written back.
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
    // Declared after the folder, so it is destroyed first and the variable is restored while the
    // folder object still exists.
    ScopedDataHome scoped(home.Path());
    auto folder = PrefsLocation::DataFolder(std::nullopt);
    ASSERT_TRUE(folder);
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
    // A relative path starting with ".." would mean that the chosen folder lies outside the
    // temporary home.
    auto relative = std::filesystem::relative(*folder, home.Path()).string();
    EXPECT_FALSE(relative.starts_with("..")) << *folder;
    EXPECT_NE(relative.find("Hexpop"), std::string::npos) << *folder;
}

TEST(PrefsLocation, OpenWritesToTheDataDirAndHoldsIt) {
    test::TempDir dir;
    {
        auto opened = PrefsLocation::Open(dir.Path());
        ASSERT_EQ(opened.status, PrefsLocation::Opened::Status::Saved);
        ASSERT_NE(dynamic_cast<engine::SqlitePrefsStore*>(opened.store.get()), nullptr);
        EXPECT_TRUE(opened.store->Created());
        opened.store->SetInt("saved", 9);

        // A second opener of the same folder is refused before it reads or writes anything.
        auto second = PrefsLocation::Open(dir.Path());
        EXPECT_EQ(second.status, PrefsLocation::Opened::Status::InUse);
        EXPECT_FALSE(second.store);
        EXPECT_NE(second.problem.find("in use"), std::string::npos) << second.problem;
    }
    auto again = PrefsLocation::Open(dir.Path());  // released with the first
    ASSERT_EQ(again.status, PrefsLocation::Opened::Status::Saved);
    EXPECT_FALSE(again.store->Created());
    int32_t value = 0;
    ASSERT_TRUE(again.store->GetInt("saved", value));
    EXPECT_EQ(value, 9);
}

TEST(PrefsLocation, UnusableDataDirFallsBackToMemoryAndTouchesNothing) {
    test::TempDir dir;
    // A plain file stands where a folder is needed, so nothing can be created beneath it.
    auto notAFolder = dir / "file";
    std::ofstream(notAFolder) << "keep";
    test::LogCapture quiet;
    auto opened = PrefsLocation::Open(notAFolder);
    EXPECT_EQ(opened.status, PrefsLocation::Opened::Status::NotSaved);
    ASSERT_NE(dynamic_cast<engine::MemoryPrefsStore*>(opened.store.get()), nullptr);
    EXPECT_FALSE(opened.store->Persistent());
    opened.store->SetInt("x", 1);
    // The fallback store still works within the session, although nothing reaches the disk.
    EXPECT_TRUE(opened.store->HasKey("x"));
    std::ifstream in(notAFolder);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "keep");
}

// Sets or clears an environment variable for the test's duration.
class ScopedVariable {
public:
    // A null value unsets the variable, while "" sets it to empty. The name is kept as a bare
    // pointer, so it must outlive the guard; the callers pass literals.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (previous_) ::setenv(name_, previous_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(PrefsLocation, EmptyOrRelativeHomesNeverPutTheProfileAtTheRoot) {
    struct Case {
        const char* xdg;
        const char* home;
    };
    // Covers empty, unset and relative values, none of which gives an absolute base folder. Two
    // outcomes are accepted: refusal with a logged error, or an absolute folder found by other
    // means.
    for (Case c : {Case{"", ""}, Case{nullptr, ""}, Case{"", nullptr}, Case{"relative/data", "also/relative"}}) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") + " HOME=" + (c.home ? c.home : "(unset)"));
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        ScopedVariable home("HOME", c.home);
        test::LogCapture quiet;
        auto folder = PrefsLocation::DataFolder(std::nullopt);
        if (!folder) {
            EXPECT_FALSE(quiet.errors.empty());  // refused with a reason
            continue;
        }
        // The account's own home folder, never "/" or the working folder.
        EXPECT_TRUE(folder->is_absolute()) << *folder;
        // An empty base would give a folder just two levels below the root, such as
        // /Hexpop/Hexpop, whose grandparent is the root itself.
        EXPECT_NE(folder->parent_path().parent_path(), folder->root_path()) << *folder;
        EXPECT_FALSE(std::filesystem::exists("/Hexpop/Hexpop"));
        EXPECT_FALSE(std::filesystem::exists("relative"));
    }
}

}  // namespace

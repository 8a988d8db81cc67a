/*
 * Tests SqliteSettingsStore against a real file inside a TempFolder. Values must come back byte
 * for byte after reopening, multi-value writes must land whole or not at all, and the store's path
 * and permissions must follow fixed rules. For a corrupt, foreign or locked file, the store must
 * stay unopened, explain itself in error(), serve defaults and leave the file's bytes unchanged.
 * Several tests hold a lock through a second, raw sqlite3 connection so that the store's writes
 * time out.
 */
#include "platform/settings/sqlite_settings_store.h"

#include "app/settings/app_options.h"
#include "store/saved_readings.h"
#include "tests/platform/settings/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>

namespace quenlark {
namespace {

using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;
using namespace std::chrono_literals;

// Keeps only the permission bits; if stat fails, info stays zeroed, the result is 0 and the
// comparisons fail.
mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(SqliteSettingsStore, ReturnsEveryValueByteForByteAcrossReopening)
{
    TempFolder folder;
    const std::string values[] = {
        std::string("a\0b\0", 4),       // NUL inside and at the end
        "\xC3\xBF\xC3\xBF",             // U+00FF, the saved readings' separator
        std::string("\xFF\x00\xFE", 3), // bytes that are no UTF-8 at all
        "",
        std::string(200000, 'x'),
    };
    {
        // The block closes the store before reopening, so the values checked below must come from
        // the file.
        SqliteSettingsStore store(folder.store());
        ASSERT_TRUE(store.isOpen()) << store.error();
        for (std::size_t i = 0; i < std::size(values); ++i)
            ASSERT_TRUE(store.Save("Quenlark", "App", "k" + std::to_string(i), values[i]));
    }
    SqliteSettingsStore store(folder.store());
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(store.Get("Quenlark", "App", "k" + std::to_string(i), "fallback"), values[i]) << i;
    // A missing key or a missing section both yield the caller's fallback, even an empty one.
    EXPECT_EQ(store.Get("Quenlark", "App", "missing", "fallback"), "fallback");
    EXPECT_EQ(store.Get("Quenlark", "Nowhere", "k0", ""), "");
}

TEST(SqliteSettingsStore, KeepsItsFolderAndFilePrivate)
{
    TempFolder folder;
    SqliteSettingsStore store(folder.store());
    ASSERT_TRUE(store.isOpen()) << store.error();
    // Folder 0700 and file 0600: only the owner may read or write.
    EXPECT_EQ(ModeOf(folder.store().parent_path()), 0700u);
    EXPECT_EQ(ModeOf(folder.store()), 0600u);
}

TEST(SqliteSettingsStore, DefaultPathFollowsXdgConfigHome)
{
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/some/where", 1);
    // The path is XDG_CONFIG_HOME followed by quenlark/settings.sqlite3.
    EXPECT_EQ(SqliteSettingsStore::DefaultPath(), "/some/where/quenlark/settings.sqlite3");
    // An empty XDG_CONFIG_HOME counts as unset, so the path falls back to HOME/.config.
    setenv("XDG_CONFIG_HOME", "", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(SqliteSettingsStore::DefaultPath(), "/home/someone/.config/quenlark/settings.sqlite3");
    // Restores the variable, or removes it if it was unset, so later tests see the environment
    // they started with.
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(SqliteSettingsStore, ClearRemovesTheThreeSectionsAndNothingElse)
{
    TempFolder folder;
    SqliteSettingsStore store(folder.store());
    // "Other" is written as a control that the clear must leave alone.
    for (const char* section : {"App", "Find", "Look", "Other"})
        store.Save("Quenlark", section, "Left", "1");
    store.Save("Quenlark", "App", "Answers", std::string("x\0", 2));
    store.Save("SomeoneElse", "App", "Left", "2");

    // "CLEARER" is refused, so the command must match the whole word, not just a prefix.
    EXPECT_FALSE(ApplyClearCommand(store, "CLEARER"));
    EXPECT_EQ(store.Get("Quenlark", "App", "Left", ""), "1");
    // Surrounding spaces and letter case are ignored.
    EXPECT_TRUE(ApplyClearCommand(store, "  cLeAr "));
    for (const char* section : {"App", "Find", "Look"})
        EXPECT_EQ(store.Get("Quenlark", section, "Left", "gone"), "gone") << section;
    EXPECT_EQ(store.Get("Quenlark", "App", "Answers", "gone"), "gone");
    EXPECT_EQ(store.Get("Quenlark", "Other", "Left", ""), "1");
    EXPECT_EQ(store.Get("SomeoneElse", "App", "Left", ""), "2");
    // Clearing an empty store is no error, and deleting a missing section says so.
    EXPECT_TRUE(ApplyClearCommand(store, "CLEAR"));
    // DeleteSection reports false when the section is already absent.
    EXPECT_FALSE(store.DeleteSection("Quenlark", "App"));
}

TEST(SqliteSettingsStore, UpdateReadsAndWritesInOneStep)
{
    TempFolder folder;
    SqliteSettingsStore store(folder.store());
    // With no value stored, the change receives an empty optional rather than an empty string.
    EXPECT_TRUE(store.Update("Quenlark", "App", "n", [](const std::optional<std::string>& current) {
        EXPECT_FALSE(current.has_value());
        return std::string("1");
    }));
    EXPECT_TRUE(store.Update("Quenlark", "App", "n",
                             [](const std::optional<std::string>& current) { return current.value_or("") + "2"; }));
    EXPECT_EQ(store.Get("Quenlark", "App", "n", ""), "12");
    // A change that throws leaves the value as it was and the store usable.
    EXPECT_THROW(store.Update("Quenlark", "App", "n",
                              [](const std::optional<std::string>&) -> std::string { throw std::runtime_error("no"); }),
                 std::runtime_error);
    EXPECT_EQ(store.Get("Quenlark", "App", "n", ""), "12");
    EXPECT_TRUE(store.Save("Quenlark", "App", "n", "3"));
}

// A file that is not ours to read must be reported, left exactly as it is,
// and the program must carry on with defaults.
TEST(SqliteSettingsStore, ACorruptFileIsReportedLeftUntouchedAndDefaultsApply)
{
    TempFolder folder;
    std::string garbage = "This is not a settings file at all.";
    // The text, padded with filler to 8192 bytes, is compared byte for byte at the end.
    garbage.resize(8192, '\x5A');
    WriteFileBytes(folder.store(), garbage);

    SqliteSettingsStore store(folder.store());
    EXPECT_FALSE(store.isOpen());
    // KeepsValues is false, marking a store whose writes will not reach the file.
    EXPECT_FALSE(store.KeepsValues());
    // The start message says what is off and how to recover.
    for (const std::string said : {folder.store().string(), std::string("Saving readings is off for this run"),
                                   std::string("left untouched"), std::string("move the file")})
        EXPECT_NE(store.error().find(said), std::string::npos) << said << "\n" << store.error();

    // Options read from the unopened store equal the defaults.
    EXPECT_EQ(ReadAppOptions(store, true), AppOptions{});
    EXPECT_TRUE(store.Save("Quenlark", "App", "Blank", "False"));
    EXPECT_EQ(store.Get("Quenlark", "App", "Blank", ""), "False"); // kept for this run only
    // A reading cannot be saved for good, and saying so is the caller's cue to tell the user.
    EXPECT_FALSE(AppendReading(store, 24, 2, "q", "", std::chrono::system_clock::now()));
    // Clearing must not touch the file either; the next lines check its bytes and that no
    // write-ahead log appeared beside it.
    ApplyClearCommand(store, "CLEAR");
    EXPECT_EQ(ReadFileBytes(folder.store()), garbage);
    EXPECT_FALSE(std::filesystem::exists(folder.store().string() + "-wal"));
}

TEST(SqliteSettingsStore, AFileLockedPastTheTimeoutIsReportedAndLeftAlone)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.store().parent_path());
    sqlite3* holder = nullptr;
    // The raw connection creates a minimal settings table, then holds an EXCLUSIVE transaction
    // open with an uncommitted update.
    ASSERT_EQ(sqlite3_open(folder.store().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder,
                           "CREATE TABLE settings(app TEXT, section TEXT, key TEXT, value BLOB,"
                           " PRIMARY KEY(app, section, key));"
                           "INSERT INTO settings VALUES('Quenlark','App','Method','1');"
                           "BEGIN EXCLUSIVE; UPDATE settings SET value='2';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        // With a 100 ms wait, the store gives up on the lock instead of blocking.
        SqliteSettingsStore store(folder.store(), 100ms);
        EXPECT_FALSE(store.isOpen());
        EXPECT_FALSE(store.error().empty());
        // Method falls back to its default of 0.
        EXPECT_EQ(ReadAppOptions(store, true).Method, 0);
    }
    // Rolling back drops the uncommitted '2', so a fresh store reads the committed '1'.
    ASSERT_EQ(sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);
    SqliteSettingsStore store(folder.store());
    ASSERT_TRUE(store.isOpen()) << store.error();
    EXPECT_EQ(store.Get("Quenlark", "App", "Method", ""), "1");
}

// Another program's database that happens to have a table of our name.
TEST(SqliteSettingsStore, AForeignSettingsTableIsReportedAndTheFileLeftExactlyAsItWas)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.store().parent_path());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.store().c_str(), &other), SQLITE_OK);
    // Apart from the extra owner column, the table matches the one in the lock test, and this
    // difference alone must make the store refuse the file.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE settings(app TEXT, section TEXT, key TEXT, value BLOB, owner TEXT,"
                           " PRIMARY KEY(app, section, key));"
                           "INSERT INTO settings VALUES('Quenlark','App','Method','1','them');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    // A raw snapshot taken after the other connection has closed, compared once the store has
    // tried the file.
    const std::string before = ReadFileBytes(folder.store());

    SqliteSettingsStore store(folder.store());
    EXPECT_FALSE(store.isOpen());
    EXPECT_NE(store.error().find(folder.store().string()), std::string::npos) << store.error();
    EXPECT_EQ(ReadAppOptions(store, 6).Method, 0);
    EXPECT_EQ(ReadFileBytes(folder.store()), before);
    EXPECT_FALSE(std::filesystem::exists(folder.store().string() + "-wal"));
}

TEST(SqliteSettingsStore, SaveAllWritesEveryValueOrNone)
{
    TempFolder folder;
    SqliteSettingsStore store(folder.store(), 100ms);
    // One call spans two sections and carries a value with a NUL byte.
    ASSERT_TRUE(store.SaveAll("Quenlark", {{"App", "a", "1"}, {"Find", "b", std::string("2\0", 2)}}));
    EXPECT_EQ(store.Get("Quenlark", "App", "a", ""), "1");
    EXPECT_EQ(store.Get("Quenlark", "Find", "b", ""), std::string("2\0", 2));

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(folder.store().c_str(), &holder), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock, so the store's SaveAll cannot commit and fails after
    // its 100 ms wait.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.SaveAll("Quenlark", {{"App", "a", "9"}, {"App", "c", "9"}}));
    ASSERT_EQ(sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);
    // Neither the changed "a" nor the new "c" is present, so the failed batch wrote nothing.
    EXPECT_EQ(store.Get("Quenlark", "App", "a", ""), "1");
    EXPECT_EQ(store.Get("Quenlark", "App", "c", "none"), "none");
}

// At exit every write shares one wait, however many there are.
TEST(SqliteSettingsStore, WritesUnderAHeldLockGiveUpTogetherWithinOneWait)
{
    TempFolder folder;
    constexpr auto kWait = 400ms;
    SqliteSettingsStore store(folder.store(), kWait);
    ASSERT_TRUE(store.isOpen()) << store.error();
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(folder.store().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto start = std::chrono::steady_clock::now();
    // One budget covers every write that follows, so three failing saves together must finish
    // within kWait plus a one-second margin, not three times kWait.
    store.LimitWaitsTo(kWait);
    EXPECT_FALSE(SaveWindowPosition(store, "Find", {1, 2}));
    EXPECT_FALSE(SaveWindowPosition(store, "Look", {3, 4}));
    EXPECT_FALSE(SaveMainSettings(store, AppOptions{}, {5, 6}, AnswerFont{}));
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(spent, kWait + 1s);

    ASSERT_EQ(sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);
    // Even after the lock is released, none of the failed saves left a "Left" value behind.
    EXPECT_EQ(store.Get("Quenlark", "App", "Left", "none"), "none");
}

} // namespace
} // namespace quenlark

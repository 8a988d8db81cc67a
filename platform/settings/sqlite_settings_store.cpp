/*
 * Keeps per-user settings in a SQLite table keyed by app, section and key, with each value stored
 * as a blob. The constructor runs Open, which makes the folder and file with owner-only rights,
 * opens the file without creating it, checks that it is writable, a database, and holds either no
 * settings table or one with the expected columns, then switches to WAL and makes the table. Any
 * failed step goes through Fail, which leaves db_ null. From then on Get, Save and DeleteSection
 * use the map memory_, and Update refuses. Writes first call ApplyWaitBudget, so a deadline set by
 * LimitWaitsTo caps SQLite's busy waits.
 */
#include "platform/settings/sqlite_settings_store.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace quenlark {

namespace fs = std::filesystem;

// Owns one prepared statement and finalizes it on destruction. A statement that failed to prepare
// holds null, which ok() reports and which callers check before binding.
class SqliteSettingsStore::Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }

    // Binds texts to the parameters 1, 2, ... in order.
    template <typename... Texts> bool BindTexts(Texts... texts)
    {
        int index = 0;
        // The fold binds left to right and stops at the first failure, so BindTexts(app, section,
        // key) binds parameters 1, 2 and 3. SQLITE_STATIC makes SQLite use the caller's bytes
        // without copying, so they must outlive Step; they do, since each statement lives within
        // one call.
        return (Bind(++index, texts) && ...);
    }

    bool BindBlob(int index, std::string_view bytes)
    {
        // A zero length blob still needs a non-null pointer, or SQLite stores NULL.
        static const char empty = 0;
        return sqlite3_bind_blob64(stmt_, index, bytes.empty() ? &empty : bytes.data(), bytes.size(), SQLITE_STATIC)
            == SQLITE_OK;
    }

    int Step() { return sqlite3_step(stmt_); }

    std::string ColumnBytes(int column)
    {
        // A zero-length blob comes back as a null pointer, which gives an empty string. Integer
        // columns are read as their text, so a pk of 1 gives "1".
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        const int size = sqlite3_column_bytes(stmt_, column);
        return data ? std::string(data, static_cast<std::size_t>(size)) : std::string();
    }

private:
    bool Bind(int index, std::string_view text)
    {
        return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
    }

    sqlite3_stmt* stmt_ = nullptr;
};

namespace {

// Creates the file with owner-only rights when it does not exist yet, so that
// SQLite (and its -wal and -shm files, which copy these rights) never makes it
// readable by others. An existing file is not touched.
bool CreatePrivateFile(const fs::path& path, std::string* why)
{
    // O_EXCL makes creation fail with EEXIST when anything already exists at the path. That case
    // is taken as success without opening or changing the file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EEXIST)
        return true;
    *why = std::strerror(errno);
    return false;
}

bool CreatePrivateFolder(const fs::path& folder, std::string* why)
{
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return true;
    // Errors here are ignored: if the parents could not be made, the mkdir below fails and its
    // errno gives the reason. Only the last folder gets 0700.
    fs::create_directories(folder.parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return true;
    *why = std::strerror(errno);
    return false;
}

} // namespace

SqliteSettingsStore::SqliteSettingsStore(fs::path path, std::chrono::milliseconds busyTimeout, const char* vfs)
    : path_(std::move(path))
{
    Open(busyTimeout, vfs);
}

SqliteSettingsStore::~SqliteSettingsStore()
{
    if (db_)
        sqlite3_close_v2(db_);
}

fs::path SqliteSettingsStore::DefaultPath()
{
    fs::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".config";
    else
        base = fs::current_path();
    return base / "quenlark" / "settings.sqlite3";
}

bool SqliteSettingsStore::Open(std::chrono::milliseconds busyTimeout, const char* vfs)
{
    std::string why;
    if (!CreatePrivateFolder(path_.parent_path(), &why) || !CreatePrivateFile(path_, &why)) {
        Fail(why);
        return false;
    }
    // No SQLITE_OPEN_CREATE: the file exists now, and SQLite must never start a
    // new database in place of one it cannot read.
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, vfs) != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle holding the message even when it fails, and Fail
        // closes that handle. A null handle means SQLite could not allocate one.
        Fail(db_ ? sqlite3_errmsg(db_) : "out of memory");
        return false;
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        Fail("the file is read-only");
        return false;
    }
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
    sqlite3_extended_result_codes(db_, 1);
    // Reading the schema first makes a file that is not a database fail here,
    // before anything could be written to it.
    if (!Exec("SELECT count(*) FROM sqlite_master")) {
        Fail(sqlite3_errmsg(db_));
        return false;
    }
    // Another program's table of the same name is not ours to read or change.
    if (!SchemaIsOurs()) {
        Fail("its settings table is not one Quenlark made");
        return false;
    }
    // These steps run only after the checks above, so the journal mode is changed and the table is
    // made only in a real database whose settings table, if any, has the expected layout.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL")
        || !Exec("CREATE TABLE IF NOT EXISTS settings(app TEXT, section TEXT, key TEXT, value BLOB,"
                 " PRIMARY KEY(app, section, key))")) {
        Fail(sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool SqliteSettingsStore::SchemaIsOurs()
{
    static constexpr const char* kColumns[] = {"app", "section", "key", "value"};
    // Gives one row per column in declaration order; pk is the column's place in the primary key,
    // or 0 if it is not part of the key.
    Statement stmt(db_, "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid");
    if (!stmt.ok())
        return false;
    std::size_t count = 0;
    int rc = SQLITE_ROW;
    while ((rc = stmt.Step()) == SQLITE_ROW) {
        const std::string name = stmt.ColumnBytes(0);
        const std::string pk = stmt.ColumnBytes(1);
        if (count >= std::size(kColumns) || name != kColumns[count])
            return false;
        // app, section and key make the primary key, in that order.
        if (pk != (count < 3 ? std::to_string(count + 1) : "0"))
            return false;
        ++count;
    }
    // No table yet is a new file; it is made below.
    return rc == SQLITE_DONE && (count == 0 || count == std::size(kColumns));
}

// With db_ null, every method takes its fallback branch. reason_ keeps the bare cause for a
// one-line message, and error_ keeps the full text for a dialog.
void SqliteSettingsStore::Fail(const std::string& reason)
{
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    reason_ = reason;
    error_ = "Quenlark could not open its settings file\n" + path_.string() + "\n(" + reason
        + ").\n\nSaving readings is off for this run, and Quenlark starts with its default options; "
          "changes to them will not be kept. The file has been left untouched.\n\n"
          "To start afresh, quit Quenlark and move the file to another folder (or rename it): "
          "the next start makes a new, empty settings file. Keep the old one if it holds readings "
          "you want to rescue.";
}

bool SqliteSettingsStore::Exec(const char* sql)
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<std::string> SqliteSettingsStore::Select(std::string_view app, std::string_view section,
                                                       std::string_view key, bool* ok)
{
    Statement stmt(db_, "SELECT value FROM settings WHERE app = ?1 AND section = ?2 AND key = ?3");
    *ok = stmt.ok() && stmt.BindTexts(app, section, key);
    if (!*ok)
        return std::nullopt;
    const int rc = stmt.Step();
    if (rc == SQLITE_ROW)
        return stmt.ColumnBytes(0);
    *ok = rc == SQLITE_DONE;
    return std::nullopt;
}

bool SqliteSettingsStore::Upsert(std::string_view app, std::string_view section, std::string_view key,
                                 std::string_view value)
{
    Statement stmt(db_,
                   "INSERT INTO settings(app, section, key, value) VALUES(?1, ?2, ?3, ?4)"
                   " ON CONFLICT(app, section, key) DO UPDATE SET value = excluded.value");
    // ON CONFLICT on the primary key replaces an existing row's value in the same statement, so a
    // save needs no prior read. The value is bound as a blob, so any bytes round-trip.
    return stmt.ok() && stmt.BindTexts(app, section, key) && stmt.BindBlob(4, value) && stmt.Step() == SQLITE_DONE;
}

std::string SqliteSettingsStore::Get(std::string_view app, std::string_view section, std::string_view key,
                                     std::string_view fallback)
{
    if (!db_) {
        const auto it = memory_.find({std::string(app), std::string(section), std::string(key)});
        return it != memory_.end() ? it->second : std::string(fallback);
    }
    bool ok = false;
    // ok is not checked, so a failed read gives the fallback just as a missing key does.
    auto value = Select(app, section, key, &ok);
    return value ? std::move(*value) : std::string(fallback);
}

bool SqliteSettingsStore::Save(std::string_view app, std::string_view section, std::string_view key,
                               std::string_view value)
{
    if (!db_) {
        memory_[{std::string(app), std::string(section), std::string(key)}] = std::string(value);
        return true;
    }
    ApplyWaitBudget();
    return Upsert(app, section, key, value);
}

bool SqliteSettingsStore::DeleteSection(std::string_view app, std::string_view section)
{
    if (!db_) {
        const auto erased = std::erase_if(memory_, [&](const auto& entry) {
            return std::get<0>(entry.first) == app && std::get<1>(entry.first) == section;
        });
        return erased > 0;
    }
    ApplyWaitBudget();
    Statement stmt(db_, "DELETE FROM settings WHERE app = ?1 AND section = ?2");
    // sqlite3_changes counts the rows this DELETE removed. A section with no rows therefore
    // returns false, as the memory branch does when it erases nothing.
    return stmt.ok() && stmt.BindTexts(app, section) && stmt.Step() == SQLITE_DONE && sqlite3_changes(db_) > 0;
}

bool SqliteSettingsStore::Update(std::string_view app, std::string_view section, std::string_view key,
                                 const Change& change)
{
    // Without the file, a change meant to be kept (a saved reading) is refused,
    // so the caller can say that it was not stored.
    if (!db_)
        return false;
    // The read and the write share one transaction, so no other writer can change the value
    // between change seeing it and the result being stored. change gets nullopt for an absent key.
    // If it returns nullopt, the row is left as it is and the transaction still commits.
    return InTransaction([&] {
        bool ok = false;
        const auto current = Select(app, section, key, &ok);
        if (!ok)
            return false;
        const auto changed = change(current);
        return !changed || Upsert(app, section, key, *changed);
    });
}

bool SqliteSettingsStore::SaveAll(std::string_view app, const std::vector<Entry>& entries)
{
    if (!db_)
        return SettingsStore::SaveAll(app, entries);
    return InTransaction([&] {
        for (const Entry& entry : entries) {
            if (!Upsert(app, entry.section, entry.key, entry.value))
                return false;
        }
        return true;
    });
}

void SqliteSettingsStore::LimitWaitsTo(std::chrono::milliseconds total)
{
    waitDeadline_ = std::chrono::steady_clock::now() + total;
}

void SqliteSettingsStore::ApplyWaitBudget()
{
    if (!waitDeadline_)
        return;
    // Example: LimitWaitsTo(500ms) followed by a save 300 ms later sets a 200 ms timeout. Once the
    // deadline has passed the timeout is 0, which turns busy waiting off, so a locked file fails
    // at once.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*waitDeadline_
                                                                            - std::chrono::steady_clock::now());
    sqlite3_busy_timeout(db_, static_cast<int>(std::max<std::int64_t>(0, left.count())));
}

bool SqliteSettingsStore::InTransaction(const std::function<bool()>& work)
{
    ApplyWaitBudget();
    // IMMEDIATE takes the write lock before reading, so a second copy of the
    // program writing at the same moment waits instead of losing our change.
    if (!Exec("BEGIN IMMEDIATE"))
        return false;
    bool ok = false;
    // A throw from work is rolled back before it is rethrown, so no transaction stays open. A
    // false from work, or a failed COMMIT, is rolled back below.
    try {
        ok = work() && Exec("COMMIT");
    } catch (...) {
        Exec("ROLLBACK");
        throw;
    }
    if (!ok)
        Exec("ROLLBACK");
    return ok;
}

} // namespace quenlark

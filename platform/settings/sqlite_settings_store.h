#pragma once

#include "core/settings_store.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

struct sqlite3;
struct sqlite3_stmt;

namespace quenlark {

// The per-user settings store: one SQLite file, written in WAL mode with full
// synchronisation so that a saved value is on disk when Save returns.
//
// A file that cannot be opened (unreadable, read-only, not a database, locked
// for longer than the busy timeout) is never written, truncated or deleted:
// the store then keeps its values in memory for this run and error() says why,
// and refuses Update, whose changes are the ones a user expects to be kept.
class SqliteSettingsStore final : public SettingsStore {
public:
    // `vfs` names the SQLite file layer to use; null is the default one (tests
    // pass a layer that injects faults).
    explicit SqliteSettingsStore(std::filesystem::path path, std::chrono::milliseconds busyTimeout = kStoreBusyTimeout,
                                 const char* vfs = nullptr);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    // ${XDG_CONFIG_HOME:-$HOME/.config}/quenlark/settings.sqlite3
    static std::filesystem::path DefaultPath();

    bool isOpen() const { return db_ != nullptr; }
    // Empty while the file is in use; otherwise a message fit to show the user.
    const std::string& error() const { return error_; }
    // Just why the file could not be opened, for a one-line message.
    const std::string& reason() const { return reason_; }
    const std::filesystem::path& path() const { return path_; }

    std::string Get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view fallback) override;
    bool Save(std::string_view app, std::string_view section, std::string_view key, std::string_view value) override;
    bool DeleteSection(std::string_view app, std::string_view section) override;
    bool Update(std::string_view app, std::string_view section, std::string_view key, const Change& change) override;
    bool SaveAll(std::string_view app, const std::vector<Entry>& entries) override;

    void LimitWaitsTo(std::chrono::milliseconds total) override;
    bool KeepsValues() const override { return isOpen(); }

private:
    class Statement;
    using MemoryKey = std::tuple<std::string, std::string, std::string>;

    bool Open(std::chrono::milliseconds busyTimeout, const char* vfs);
    bool SchemaIsOurs();
    void ApplyWaitBudget();
    bool InTransaction(const std::function<bool()>& work);
    void Fail(const std::string& reason);
    bool Exec(const char* sql);
    std::optional<std::string> Select(std::string_view app, std::string_view section, std::string_view key, bool* ok);
    bool Upsert(std::string_view app, std::string_view section, std::string_view key, std::string_view value);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    std::string error_;
    std::string reason_;
    std::optional<std::chrono::steady_clock::time_point> waitDeadline_;
    std::map<MemoryKey, std::string> memory_; // used only when the file could not be opened
};

} // namespace quenlark

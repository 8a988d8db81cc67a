/*
 * Gives a benchmark a real settings store on disk, in a temporary folder that mkdtemp makes
 * unique. The folder is removed with everything in it when the object goes away.
 */
#pragma once

#include "platform/settings/sqlite_settings_store.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace quenlark::bench {

// A real settings store in a temporary folder of its own, removed with it.
class StoreOnDisk {
public:
    StoreOnDisk()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenlark-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        store_ = std::make_unique<SqliteSettingsStore>(folder_ / "quenlark" / "settings.sqlite3");
    }
    ~StoreOnDisk()
    {
        // The store is released first, so its file is closed before the folder holding it is
        // deleted.
        store_.reset();
        std::filesystem::remove_all(folder_);
    }
    // Copying is forbidden, because two copies would both remove the same folder.
    StoreOnDisk(const StoreOnDisk&) = delete;
    StoreOnDisk& operator=(const StoreOnDisk&) = delete;

    SqliteSettingsStore& store() { return *store_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<SqliteSettingsStore> store_;
};

} // namespace quenlark::bench

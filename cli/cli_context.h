#pragma once

#include "core/counter.h"
#include "core/settings_store.h"
#include "text/hex_text.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace quenlark::cli {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// The store as a command gets it, or why it could not be had.
struct StoreAccess {
    std::unique_ptr<SettingsStore> store; // null with `failure` empty: there is no store yet
    std::string failure;                  // set when the store exists but cannot be opened
};

// What a command works with. The program hands in the real ones; tests their own.
struct CliContext {
    // `create` makes the store when there is none yet (a save); otherwise a
    // missing store is left missing, so that reading never writes a file.
    std::function<StoreAccess(bool create)> openStore;
    LineCounter* counter = nullptr;
    std::function<std::chrono::system_clock::time_point()> now;
    TextResourceLoader texts;
    int terminalWidth = 0; // columns of the terminal on stdout; 0 when it is none: nothing is wrapped

    // What the command prints; written out once it has ended.
    std::string out;
    std::string err;
};

} // namespace quenlark::cli

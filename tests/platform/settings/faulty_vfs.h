#pragma once

// A SQLite file layer over the default one that fails one chosen call, so a
// test can make every write, sync and size query of an operation fail in turn.
namespace quenlark::testing_support {

inline constexpr const char* kFaultyVfsName = "quenlark-faulty";

enum class FaultKind {
    IoError,  // the call fails as a broken disk would
    DiskFull, // writes fail as on a full disk; syncs and size queries as I/O errors
};

struct FaultPlan {
    int failAt = 0; // the 1-based call that fails; 0 for none
    FaultKind kind = FaultKind::IoError;
    int calls = 0; // write, sync, truncate and file-size calls so far
    bool triggered = false;
};

// Registers the layer once (not as the default) and returns the plan it follows.
FaultPlan& FaultyVfs();

} // namespace quenlark::testing_support

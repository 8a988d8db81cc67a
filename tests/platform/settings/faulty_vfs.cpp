/*
 * Wraps the process's default SQLite VFS so that one chosen I/O call fails on demand. FaultyVfs
 * registers the layer on its first call. Open places the real file object right after a FaultyFile
 * header, inside the space SQLite allocates, and installs kMethods. Every method forwards to that
 * inner file, but Write, Truncate, Sync and FileSize first ask Fails, which counts them in the
 * shared plan and fails the call numbered failAt. A test assigns a fresh FaultPlan through the
 * returned reference, which restarts the count, runs an operation, then reads triggered.
 */
#include "tests/platform/settings/faulty_vfs.h"

#include <sqlite3.h>

#include <cstring>

namespace quenlark::testing_support {

namespace {

// The single plan shared by every file this layer opens; FaultyVfs returns a reference to it.
FaultPlan plan;
// The default VFS found at registration; every forwarding function calls through it, so FaultyVfs
// must run before any file is opened with this layer's name.
sqlite3_vfs* real = nullptr;

// base must stay first, so that the sqlite3_file pointer SQLite passes in can be cast to
// FaultyFile.
struct FaultyFile {
    sqlite3_file base;
    sqlite3_file* inner; // lives right after this struct
};

// Valid only for files set up by Open, which stored the inner pointer.
sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file)->inner; }

// True when this call is the one planned to fail.
bool Fails()
{
    // Every checked call is counted, failing or not. With failAt 3, calls one and two pass, call
    // three fails, and later calls pass again because the count has moved past failAt.
    ++plan.calls;
    if (plan.failAt == 0 || plan.calls != plan.failAt)
        return false;
    // triggered stays set, so after the operation the test can tell that the planned call was
    // reached.
    plan.triggered = true;
    return true;
}

// Close, reads, locks and shared-memory calls are forwarded uncounted, so only writes, truncates,
// syncs and size queries move plan.calls.
int Close(sqlite3_file* file) { return Inner(file)->pMethods->xClose(Inner(file)); }
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return Inner(file)->pMethods->xRead(Inner(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    // Only writes depend on kind; truncate, sync and size failures below are always I/O errors.
    if (Fails())
        return plan.kind == FaultKind::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    return Inner(file)->pMethods->xWrite(Inner(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (Fails())
        return SQLITE_IOERR_TRUNCATE;
    return Inner(file)->pMethods->xTruncate(Inner(file), size);
}
int Sync(sqlite3_file* file, int flags)
{
    if (Fails())
        return SQLITE_IOERR_FSYNC;
    return Inner(file)->pMethods->xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    if (Fails())
        return SQLITE_IOERR_FSTAT;
    return Inner(file)->pMethods->xFileSize(Inner(file), size);
}
int Lock(sqlite3_file* file, int level) { return Inner(file)->pMethods->xLock(Inner(file), level); }
int Unlock(sqlite3_file* file, int level) { return Inner(file)->pMethods->xUnlock(Inner(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out)
{
    return Inner(file)->pMethods->xCheckReservedLock(Inner(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg)
{
    return Inner(file)->pMethods->xFileControl(Inner(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return Inner(file)->pMethods->xSectorSize(Inner(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file)); }
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out)
{
    return Inner(file)->pMethods->xShmMap(Inner(file), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return Inner(file)->pMethods->xShmLock(Inner(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Inner(file)->pMethods->xShmBarrier(Inner(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Inner(file)->pMethods->xShmUnmap(Inner(file), deleteFlag); }

// No memory-mapped reads: every page goes through Read.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out)
{
    *out = nullptr;
    // A null pointer with SQLITE_OK tells SQLite the page is not mapped, so it reads it through
    // xRead instead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// Version 3 of the table includes the shared-memory and fetch entries; entries must follow the
// field order of sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    // SQLite gives file szOsFile bytes, which FaultyVfs sized as FaultyFile plus the real layer's
    // file size, so faulty + 1 is where the inner file fits.
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    faulty->inner = reinterpret_cast<sqlite3_file*>(faulty + 1);
    // Zeroing leaves the inner pMethods null unless the real open sets it, which the check below
    // relies on.
    std::memset(faulty->inner, 0, static_cast<std::size_t>(real->szOsFile));
    const int rc = real->xOpen(real, name, faulty->inner, flags, outFlags);
    // SQLite closes a file only when it has methods, so a failed open has none.
    file->pMethods = faulty->inner->pMethods != nullptr ? &kMethods : nullptr;
    // The real layer's result is returned unchanged; opening itself is never made to fail.
    return rc;
}

// VFS-level calls pass straight to the real layer and are not counted.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return real->xDelete(real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return real->xFullPathname(real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) { return real->xRandomness(real, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return real->xSleep(real, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return real->xGetLastError(real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

} // namespace

FaultPlan& FaultyVfs()
{
    // The static initializer runs the lambda once per process; later calls only return the plan.
    static const bool registered = [] {
        real = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs vfs{};
        // Version 2 reaches xCurrentTimeInt64 but not the system-call override entries, which stay
        // null from the zeroed initializer.
        vfs.iVersion = 2;
        // Each file SQLite allocates for this layer holds the FaultyFile header followed by the
        // real file object.
        vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + real->szOsFile;
        vfs.mxPathname = real->mxPathname;
        vfs.zName = kFaultyVfsName;
        vfs.xOpen = Open;
        vfs.xDelete = Delete;
        vfs.xAccess = Access;
        vfs.xFullPathname = FullPathname;
        vfs.xDlOpen = real->xDlOpen;
        vfs.xDlError = real->xDlError;
        vfs.xDlSym = real->xDlSym;
        vfs.xDlClose = real->xDlClose;
        vfs.xRandomness = Randomness;
        vfs.xSleep = Sleep;
        vfs.xCurrentTime = CurrentTime;
        vfs.xGetLastError = GetLastError;
        vfs.xCurrentTimeInt64 = CurrentTimeInt64;
        // Passing 0 keeps the default VFS unchanged, so only stores opened with kFaultyVfsName go
        // through this layer.
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    }();
    (void)registered;
    return plan;
}

} // namespace quenlark::testing_support

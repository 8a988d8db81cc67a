#include "app/startup/windows_loader.h"

#include "app/startup/face_stand_ins.h"
#include "app/startup/windows_entry.h"

#include <dlfcn.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

namespace quenlark {

namespace {

// Reading fontconfig's configuration is the longest single step of the
// windows' start and needs nothing of theirs, so a thread of its own reads it
// while the windows library loads and the application object is made; the
// windows wait for it (FontsReady) before their first font, and Qt's own
// FcInit then finds the configuration loaded. The same thread then finds the
// faces that stand in for the designs' missing ones. The library itself is
// opened before the thread starts: the loader lets one dlopen run at a time,
// so a thread opening it would wait for the windows library to finish
// loading and gain nothing.
class FontWork {
public:
    FontWork() : fontconfig_(dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL)), thread_([this] { Run(); }) {}
    ~FontWork() { Finish(); }
    FontWork(const FontWork&) = delete;
    FontWork& operator=(const FontWork&) = delete;

    // Waits for the thread once; the stand-ins, if fontconfig could tell.
    const platform::FaceStandIns* Finish()
    {
        std::call_once(finished_, [this] { thread_.join(); });
        return standIns_ ? &*standIns_ : nullptr;
    }

private:
    void Run()
    {
        auto* init = fontconfig_ != nullptr ? reinterpret_cast<int (*)()>(dlsym(fontconfig_, "FcInit")) : nullptr;
        if (init != nullptr && init() != 0)
            standIns_ = FindFaceStandIns(fontconfig_);
    }

    void* fontconfig_;
    std::optional<platform::FaceStandIns> standIns_;
    std::once_flag finished_;
    std::thread thread_; // last: it starts once the rest is in place
};

FontWork* g_fontWork = nullptr;

extern "C" const platform::FaceStandIns* FontsReady() { return g_fontWork != nullptr ? g_fontWork->Finish() : nullptr; }

} // namespace

int StartWindows(int argc, char* argv[])
{
    // The start's worker threads each would get a malloc arena of their own,
    // whose pages stay in use after the thread is done; one arena serves them
    // all with less memory, and a start with an arena per thread measured no
    // quicker, though the threads do at times wait for the shared one.
    mallopt(M_ARENA_MAX, 1);
    FontWork fontWork;
    // A bare name: the loader looks in the program's RUNPATH, the private
    // folder that also holds the counter library. Never unloaded: Qt's
    // objects in it live until the process ends. Lazy binding resolves only
    // the functions the windows call, which keeps their start as quick as
    // when they were linked into the program.
    void* library = dlopen(QUENLARK_WINDOWS_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
    const char* why = nullptr;
    QuenlarkWindowsEntry entry = nullptr;
    if (library == nullptr) {
        why = dlerror();
    } else {
        entry = reinterpret_cast<QuenlarkWindowsEntry>(dlsym(library, QUENLARK_WINDOWS_ENTRY));
        if (entry == nullptr)
            why = dlerror();
    }
    if (entry == nullptr) {
        std::fprintf(stderr, "quenlark: the windows cannot be started: %s\n", why != nullptr ? why : "no entry");
        return EXIT_FAILURE;
    }
    // FontsReady reaches the thread only while the windows run.
    g_fontWork = &fontWork;
    const int code = entry(argc, argv, FontsReady);
    g_fontWork = nullptr;
    return code;
}

} // namespace quenlark

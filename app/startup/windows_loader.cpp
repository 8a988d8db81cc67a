#include "app/startup/windows_loader.h"

#include "app/startup/windows_entry.h"

#include <dlfcn.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace quenlark {

namespace {

// Reading fontconfig's configuration is the longest single step of the
// windows' start and needs nothing of theirs, so it runs while the windows
// library loads. Qt's own FcInit later finds the configuration loaded. The
// library itself is opened here, before the thread starts: the loader lets
// one dlopen run at a time, so a thread opening it would wait for the
// windows library to finish loading and gain nothing.
using FontConfigInit = int (*)();

FontConfigInit FindFontConfigInit()
{
    void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
    return fontconfig != nullptr ? reinterpret_cast<FontConfigInit>(dlsym(fontconfig, "FcInit")) : nullptr;
}

} // namespace

int StartWindows(int argc, char* argv[])
{
    // The start's worker threads each would get a malloc arena of their own,
    // whose pages stay in use after the thread is done; one arena serves them
    // all with less memory, and they seldom allocate at the same moment.
    mallopt(M_ARENA_MAX, 1);
    std::thread fontConfiguration([init = FindFontConfigInit()] {
        if (init != nullptr)
            init();
    });
    // A bare name: the loader looks in the program's RUNPATH, the private
    // folder that also holds the counter library. Never unloaded: Qt's
    // objects in it live until the process ends. Lazy binding resolves only
    // the functions the windows call, which keeps their start as quick as
    // when they were linked into the program.
    void* library = dlopen(QUENLARK_WINDOWS_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
    // Joined before the windows start: two threads loading the configuration
    // at once would each do all the work.
    fontConfiguration.join();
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
    return entry(argc, argv);
}

} // namespace quenlark

#include "app/startup/windows_loader.h"

#include "app/startup/windows_entry.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace quenlark {

int StartWindows(int argc, char* argv[])
{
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
    return entry(argc, argv);
}

} // namespace quenlark

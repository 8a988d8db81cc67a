// From process start to the main window on the screen, for Quenlark (Fade
// off, so no fade paces it) and for a bare Qt window, side by side in one
// run; and the peak memory of each process. Needs an X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/app/bench_startup

#include "core/settings_keys.h"
#include "platform/settings/sqlite_settings_store.h"
#include "tests/smoke/x11_windows.h"

#include <X11/Xlib.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string g_quenlark;
std::string g_bareWindow;
Display* g_display = nullptr;

struct Run {
    double secondsToShown = 0;
    double peakMiB = 0;
};

// A settings folder whose store has Fade off.
fs::path SettingsWithoutFade()
{
    std::string pattern = (fs::temp_directory_path() / "quenlark-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        std::abort();
    const fs::path folder(pattern);
    fs::create_directories(folder / "quenlark");
    quenlark::SqliteSettingsStore store(folder / "quenlark" / "settings.sqlite3");
    store.Save(quenlark::keys::kApp, quenlark::keys::kSectionApp, quenlark::keys::kFade, "False");
    return folder;
}

// The first top-level window at least `minWidth` wide that is mapped after now.
std::optional<Window> WaitForMap(int minWidth, std::chrono::steady_clock::time_point deadline)
{
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(g_display) > 0) {
            XEvent event;
            XNextEvent(g_display, &event);
            if (event.type != MapNotify)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(g_display, event.xmap.window, &attributes) != 0 && attributes.width >= minWidth)
                return event.xmap.window;
        }
        usleep(200);
    }
    return std::nullopt;
}

std::optional<Run> Measure(const std::string& program, const std::optional<fs::path>& configHome)
{
    XSync(g_display, True); // forget earlier maps
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (configHome)
            setenv("XDG_CONFIG_HOME", configHome->c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto window = WaitForMap(500, start + std::chrono::seconds(20));
    const auto shown = std::chrono::steady_clock::now();
    if (window)
        quenlark::smoke::RequestClose(g_display, *window);
    else
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!window || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Run{std::chrono::duration<double>(shown - start).count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void StartUp(benchmark::State& state, const std::string* program, bool quenlarkSettings)
{
    const std::optional<fs::path> config = quenlarkSettings ? std::optional(SettingsWithoutFade()) : std::nullopt;
    double peak = 0;
    for (auto _ : state) {
        const auto run = Measure(*program, config);
        if (!run) {
            state.SkipWithError("the window did not show, or the program did not end cleanly");
            break;
        }
        state.SetIterationTime(run->secondsToShown);
        peak = std::max(peak, run->peakMiB);
    }
    state.counters["peak_MiB"] = peak;
    if (config)
        fs::remove_all(*config);
}

void BM_BareQtWindow(benchmark::State& state) { StartUp(state, &g_bareWindow, false); }
void BM_QuenlarkMainWindow(benchmark::State& state) { StartUp(state, &g_quenlark, true); }

} // namespace

// Interleaved so that both see the same machine at the same time.
BENCHMARK(BM_BareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_QuenlarkMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

int main(int argc, char** argv)
{
    g_quenlark = QUENLARK_BINARY;
    g_bareWindow = BARE_WINDOW_BINARY;
    g_display = XOpenDisplay(nullptr);
    if (g_display == nullptr) {
        std::fprintf(stderr, "no X display: run this under xvfb-run -a -s \"-screen 0 1280x1024x24\"\n");
        return 2;
    }
    // A window that is gone by the time it is asked about is no error here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(g_display, DefaultRootWindow(g_display), SubstructureNotifyMask);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    XCloseDisplay(g_display);
    return 0;
}

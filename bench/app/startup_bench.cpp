// From process start to the main window on the screen, for Quenlark (Fade
// off, so no fade paces it), a bare Qt window and a bare window holding one
// text box; then from the close request to the process's end. The three run
// in turn, round after round, so that each sees the same load; medians,
// ratios and peak memory are printed at the end. A private session bus is
// started where none runs, since a desktop always has one and Qt's
// accessibility bridge talks to it. Needs an X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/app/bench_startup
// QUENLARK_BENCH_ROUNDS sets the number of rounds (default 15);
// QUENLARK_BENCH_EARLIER names an earlier build of the program to run in the
// same rounds, so that a change is measured under the same load.

#include "core/settings_keys.h"
#include "platform/settings/sqlite_settings_store.h"
#include "tests/smoke/x11_windows.h"

#include <X11/Xlib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

Display* g_display = nullptr;

struct Run {
    double msToShown = 0;
    // CPU time of the main thread, and of all threads, up to the showing: what
    // the start costs, much less at the mercy of the machine's load.
    double mainCpuMs = 0;
    double allCpuMs = 0;
    double msToExit = 0;
    double peakMiB = 0;
    // The peak reached by the time the window showed.
    double peakAtShownMiB = 0;
};

struct Program {
    const char* label;
    std::string path;
    std::vector<std::string> arguments;
    std::optional<fs::path> configHome;
    std::vector<Run> runs;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Nanoseconds a thread has run, from the scheduler's statistics; 0 when unknown.
double RunMs(const fs::path& schedstat)
{
    FILE* file = std::fopen(schedstat.c_str(), "r");
    if (file == nullptr)
        return 0;
    unsigned long long ns = 0;
    const bool read = std::fscanf(file, "%llu", &ns) == 1;
    std::fclose(file);
    return read ? static_cast<double>(ns) / 1e6 : 0;
}

// The process's peak resident memory so far, from its status.
double PeakSoFarMiB(pid_t pid)
{
    FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (file == nullptr)
        return 0;
    char line[256];
    double kib = 0;
    while (std::fgets(line, sizeof line, file) != nullptr)
        if (std::sscanf(line, "VmHWM: %lf kB", &kib) == 1)
            break;
    std::fclose(file);
    return kib / 1024.0;
}

// The CPU time of the process's main thread and of all its threads.
std::pair<double, double> CpuMs(pid_t pid)
{
    const fs::path proc = fs::path("/proc") / std::to_string(pid);
    double all = 0;
    std::error_code error;
    for (const auto& task : fs::directory_iterator(proc / "task", error))
        all += RunMs(task.path() / "schedstat");
    return {RunMs(proc / "schedstat"), all};
}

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
std::optional<Window> WaitForMap(int minWidth, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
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

std::optional<Run> Measure(const Program& program)
{
    XSync(g_display, True); // forget earlier maps
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (program.configHome)
            setenv("XDG_CONFIG_HOME", program.configHome->c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        std::vector<char*> argv{const_cast<char*>(program.path.c_str())};
        for (const std::string& argument : program.arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.path.c_str(), argv.data());
        _exit(127);
    }
    const auto window = WaitForMap(500, start + std::chrono::seconds(20));
    const auto shown = Clock::now();
    const auto [mainCpu, allCpu] = CpuMs(pid);
    const double peakAtShown = PeakSoFarMiB(pid);
    Clock::time_point asked = shown;
    if (window) {
        // A user reaches for Exit well after the window shows.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        asked = Clock::now();
        quenlark::smoke::RequestClose(g_display, *window);
    } else {
        kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto ended = Clock::now();
    if (!window || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Run{Ms(shown - start), mainCpu, allCpu, Ms(ended - asked), static_cast<double>(usage.ru_maxrss) / 1024.0,
               peakAtShown};
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

template <typename Field> double MedianOf(const Program& program, Field field)
{
    std::vector<double> values;
    for (const Run& run : program.runs)
        values.push_back(run.*field);
    return Median(values);
}

double LoadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void BM_StartupInterleaved(benchmark::State& state)
{
    const fs::path config = SettingsWithoutFade();
    std::vector<Program> programs{
        Program{"bare window", BARE_WINDOW_BINARY, {}, std::nullopt, {}},
        Program{"bare window with one text box", BARE_WINDOW_BINARY, {"--text-box"}, std::nullopt, {}},
        Program{"Quenlark, Fade off", QUENLARK_BINARY, {}, config, {}},
    };
    if (const char* earlier = std::getenv("QUENLARK_BENCH_EARLIER"))
        programs.push_back(Program{"earlier Quenlark, Fade off", earlier, {}, config, {}});
    const char* roundsText = std::getenv("QUENLARK_BENCH_ROUNDS");
    const int rounds = roundsText != nullptr ? std::max(1, std::atoi(roundsText)) : 15;
    const double loadBefore = LoadAverage();
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            // Each takes every place in the order in turn.
            for (std::size_t k = 0; k < programs.size(); ++k) {
                Program& program = programs[(k + static_cast<std::size_t>(round)) % programs.size()];
                const auto run = Measure(program);
                if (!run) {
                    state.SkipWithError("a window did not show, or a program did not end cleanly");
                    fs::remove_all(config);
                    return;
                }
                program.runs.push_back(*run);
            }
        }
        state.SetIterationTime(MedianOf(programs[2], &Run::msToShown) / 1000.0);
    }
    fs::remove_all(config);

    const double bare = MedianOf(programs[0], &Run::msToShown);
    const double textBox = MedianOf(programs[1], &Run::msToShown);
    const double quenlark = MedianOf(programs[2], &Run::msToShown);
    std::printf("\n%-32s %10s %12s %12s %10s %10s %14s\n", "", "shown ms", "main CPU ms", "all CPU ms", "exit ms",
                "peak MiB", "peak shown MiB");
    for (const Program& program : programs)
        std::printf("%-32s %10.1f %12.1f %12.1f %10.1f %10.1f %14.1f\n", program.label,
                    MedianOf(program, &Run::msToShown), MedianOf(program, &Run::mainCpuMs),
                    MedianOf(program, &Run::allCpuMs), MedianOf(program, &Run::msToExit),
                    MedianOf(program, &Run::peakMiB), MedianOf(program, &Run::peakAtShownMiB));
    std::printf("Main-thread CPU to the showing, Quenlark / bare window with one text box: %.2fx\n",
                MedianOf(programs[2], &Run::mainCpuMs) / MedianOf(programs[1], &Run::mainCpuMs));
    std::printf("Quenlark / bare window: %.2fx; / bare window with one text box: %.2fx; peak memory %.2fx and "
                "%.2fx (%d rounds, medians; load average %.2f before, %.2f after)\n\n",
                quenlark / bare, quenlark / textBox,
                MedianOf(programs[2], &Run::peakMiB) / MedianOf(programs[0], &Run::peakMiB),
                MedianOf(programs[2], &Run::peakMiB) / MedianOf(programs[1], &Run::peakMiB), rounds, loadBefore,
                LoadAverage());
    state.counters["bare_ms"] = bare;
    state.counters["text_box_ms"] = textBox;
    state.counters["ratio_bare"] = quenlark / bare;
    state.counters["ratio_text_box"] = quenlark / textBox;
    state.counters["ratio_text_box_main_cpu"] = MedianOf(programs[2], &Run::mainCpuMs)
        / MedianOf(programs[1], &Run::mainCpuMs);
    state.counters["exit_ms"] = MedianOf(programs[2], &Run::msToExit);
    state.counters["peak_MiB"] = MedianOf(programs[2], &Run::peakMiB);
    state.counters["bare_peak_MiB"] = MedianOf(programs[0], &Run::peakMiB);
}

// A desktop session always has a bus; without one Qt skips work a user's
// start does not. Returns the daemon's process to end afterwards.
std::optional<pid_t> EnsureSessionBus()
{
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr)
        return std::nullopt;
    FILE* daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (daemon == nullptr)
        return std::nullopt;
    char address[512] = {};
    long pid = 0;
    const bool read = std::fgets(address, sizeof address, daemon) != nullptr && std::fscanf(daemon, "%ld", &pid) == 1;
    pclose(daemon);
    if (!read || pid <= 0) {
        std::fprintf(stderr, "no session bus could be started; measuring without one\n");
        return std::nullopt;
    }
    address[std::strcspn(address, "\n")] = '\0';
    setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
    return static_cast<pid_t>(pid);
}

} // namespace

BENCHMARK(BM_StartupInterleaved)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    g_display = XOpenDisplay(nullptr);
    if (g_display == nullptr) {
        std::fprintf(stderr, "no X display: run this under xvfb-run -a -s \"-screen 0 1280x1024x24\"\n");
        return 2;
    }
    // A desktop session has its runtime folder, where the bus and Qt look.
    std::string runtime = (fs::temp_directory_path() / "quenlark-bench-runtime-XXXXXX").string();
    const bool ownRuntime = std::getenv("XDG_RUNTIME_DIR") == nullptr && mkdtemp(runtime.data()) != nullptr;
    if (ownRuntime)
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const std::optional<pid_t> bus = EnsureSessionBus();
    // A window that is gone by the time it is asked about is no error here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(g_display, DefaultRootWindow(g_display), SubstructureNotifyMask);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    XCloseDisplay(g_display);
    if (bus)
        kill(*bus, SIGTERM);
    if (ownRuntime)
        fs::remove_all(runtime);
    return 0;
}

// `quenlark show 1` as a whole process, from fork to exit, against a bare
// QCoreApplication program that prints one line; both with their output going
// to /dev/null and no display. Target: at most 1.5 times the bare program.
//   build/bench/cli/bench_cli

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Seconds from fork to the end of the process; negative when it failed.
double RunOnce(const char* program, const char* const* arguments)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        execv(program, const_cast<char* const*>(arguments));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

void Measure(benchmark::State& state, const char* program, const char* const* arguments)
{
    for (auto _ : state) {
        const double seconds = RunOnce(program, arguments);
        if (seconds < 0) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_BareQCoreApplication(benchmark::State& state)
{
    static const char* const arguments[] = {BARE_CORE_BINARY, nullptr};
    Measure(state, BARE_CORE_BINARY, arguments);
}

void BM_QuenlarkShow1(benchmark::State& state)
{
    static const char* const arguments[] = {QUENLARK_BINARY, "show", "1", nullptr};
    Measure(state, QUENLARK_BINARY, arguments);
}

} // namespace

// Interleaved repetitions, so that both see the same machine.
BENCHMARK(BM_BareQCoreApplication)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(3);
BENCHMARK(BM_QuenlarkShow1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(3);
BENCHMARK_MAIN();

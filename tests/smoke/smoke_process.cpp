/*
 * Starts and ends processes and tallies failed checks for the smoke tests. Check counts failures
 * in a file-level counter that Failures reads, so a test can report every failed check and decide
 * its exit status at the end. StartProgram and StartHelper fork and exec; in the child, a failed
 * exec prints the reason and exits with 127. ExitStatus polls without blocking, and WaitForExit
 * repeats it every 20 ms until a deadline, then kills and reaps the child.
 */
#include "tests/smoke/smoke_process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace quenlark::smoke {

namespace {
int failures = 0;
} // namespace

void Check(bool condition, const std::string& what)
{
    if (!condition) {
        std::cerr << "FAILED: " << what << '\n';
        ++failures;
    }
}

int Failures() { return failures; }

std::filesystem::path MakeTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quenlark-smoke-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so the string becomes the created folder's
    // path; failure ends the whole test run with status 2.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return pattern;
}

pid_t StartProgram(const std::string& program, const std::filesystem::path& configHome)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // Set in the child after fork, so the test's own environment is left as it was.
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::perror("execl");
        // _exit leaves the stdio buffers and exit handlers copied from the parent untouched.
        _exit(127);
    }
    return pid;
}

pid_t StartHelper(const std::string& program, const std::vector<std::string>& arguments)
{
    // execv takes non-const char pointers, hence the casts; argv[0] is the program path and the
    // list ends with a null pointer.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(program.c_str(), argv.data());
        std::perror("execv");
        _exit(127);
    }
    return pid;
}

std::optional<int> ExitStatus(pid_t pid)
{
    int status = 0;
    // With WNOHANG, 0 means still running and -1 an error; both give nothing. Once reaped, a
    // process's status cannot be asked for again.
    if (waitpid(pid, &status, WNOHANG) != pid)
        return std::nullopt;
    // A process ended by a signal reports 128 plus the signal number; SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int WaitForExit(pid_t pid, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto status = ExitStatus(pid))
            return *status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The blocking waitpid reaps the killed child. -1 cannot be confused with a real status, since
    // those are never negative.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return -1;
}

} // namespace quenlark::smoke

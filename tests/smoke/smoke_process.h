#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quenlark::smoke {

// Reports a failed check and counts it.
void Check(bool condition, const std::string& what);
// The number of failed checks so far.
int Failures();

// A new, empty folder under the temporary directory.
std::filesystem::path MakeTempFolder();

// Starts the program with its own settings folder, on X11 whatever the caller's
// environment chose for Qt.
pid_t StartProgram(const std::string& program, const std::filesystem::path& configHome);

// Starts a helper program with the caller's environment.
pid_t StartHelper(const std::string& program, const std::vector<std::string>& arguments = {});

// The exit status once the process has ended, nothing while it runs.
std::optional<int> ExitStatus(pid_t pid);

// The exit status, or -1 when the program is still running after `timeout`
// (it is then killed).
int WaitForExit(pid_t pid, std::chrono::milliseconds timeout);

} // namespace quenlark::smoke

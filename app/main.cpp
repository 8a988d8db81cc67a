#include "app/startup/windows_loader.h"
#include "cli/command_line.h"

// A command, --help or --version runs on QtCore alone; anything else starts
// the windows, whose library is loaded only then.
int main(int argc, char* argv[])
{
    if (quenlark::cli::IsCommandLineRequest(argc, argv))
        return quenlark::cli::RunCommandLine(argc, argv);
    return quenlark::StartWindows(argc, argv);
}

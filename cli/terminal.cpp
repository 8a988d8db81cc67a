/*
 * Reports the column count of standard output's terminal: 0 when it is not a terminal, 80 when the
 * size query fails or reports zero.
 */
#include "cli/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace quenlark::cli {

int TerminalWidth()
{
    if (isatty(kStandardOutput) == 0)
        return 0;
    winsize size{};
    if (ioctl(kStandardOutput, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return 80;
    return size.ws_col;
}

} // namespace quenlark::cli

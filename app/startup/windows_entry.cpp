#include "app/startup/windows_entry.h"

#include "app/startup/main_entry.h"

extern "C" __attribute__((visibility("default"))) int quenlark_windows_main(int argc, char* argv[],
                                                                            QuenlarkFontsReady fontsReady)
{
    // A null function pointer makes an empty FontsReady.
    return quenlark::Main(argc, argv, fontsReady);
}

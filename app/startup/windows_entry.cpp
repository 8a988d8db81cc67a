#include "app/startup/windows_entry.h"

#include "app/startup/main_entry.h"

extern "C" __attribute__((visibility("default"))) int quenlark_windows_main(int argc, char* argv[],
                                                                            QuenlarkFontsReady fontsReady)
{
    return quenlark::Main(argc, argv, [fontsReady]() -> std::optional<quenlark::platform::FaceStandIns> {
        const char* const* names = fontsReady != nullptr ? fontsReady() : nullptr;
        if (names == nullptr)
            return std::nullopt;
        quenlark::platform::FaceStandIns standIns;
        for (const char* const* pair = names; pair[0] != nullptr && pair[1] != nullptr; pair += 2)
            standIns.push_back({pair[0], pair[1]});
        return standIns;
    });
}

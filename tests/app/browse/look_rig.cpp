/*
 * Sets up the browse-window rig. It builds a work area that holds pixels and twips side by side,
 * and it keys settings under the app and Look section. It creates the window on demand, recording
 * the calls the window makes back to its owner. Tests seed values with Put before Load and read
 * them back with Stored.
 */
#include "tests/app/browse/look_rig.h"

#include "core/settings_keys.h"
#include "tests/fakes/without_fade.h"

namespace quenlark::testing {

using testing_support::WithoutFade;

platform::WorkArea WorkAreaOf(int left, int top, int width, int height)
{
    // Each pixel value is paired with its twip conversion. For example, WorkAreaOf(0, 0, 1280,
    // 1024) keeps 0, 0, 1280, 1024 and the four converted values.
    return platform::WorkArea{left,
                              top,
                              width,
                              height,
                              platform::PixelsToTwips(left),
                              platform::PixelsToTwips(top),
                              platform::PixelsToTwips(width),
                              platform::PixelsToTwips(height)};
}

// Members initialise in declaration order, not in the order written here. options precedes
// effects, which is built from it, and effects and background both precede look, which is given
// them.
LookRig::LookRig(platform::WorkArea workArea) : options(WithoutFade()), look(effects, background, workArea)
{
    main.setWindowTitle(QStringLiteral(" Quenlark"));
}

LookRig::~LookRig() = default;

void LookRig::Put(std::string_view key, std::string_view value)
{
    store.values[testing_support::MemorySettingsStore::MakeKey(keys::kApp, keys::kSectionLook, key)] = std::string(
        value);
}

std::string LookRig::Stored(std::string_view key) const
{
    const auto found = store.values.find(
        testing_support::MemorySettingsStore::MakeKey(keys::kApp, keys::kSectionLook, key));
    // An absent key reads back as "<missing>", so a test can tell a value that was never stored
    // from one stored empty.
    return found != store.values.end() ? found->second : std::string("<missing>");
}

frmLook& LookRig::Load()
{
    // Calling Load again destroys the previous window and makes a new one. The lambdas capture
    // this, and window is the last member, so it is destroyed before the store, look and main it
    // was handed.
    window = std::make_unique<frmLook>(
        &main, store, look, frmLook::MainCalls{[this](int number) { shown.push_back(number); }, [this] { ++resets; }});
    return *window;
}

} // namespace quenlark::testing

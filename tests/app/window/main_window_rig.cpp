/*
 * Assembles the test rig for the main window. It builds a work area whose twip fields are
 * converted from its pixel fields, and a run context wired to the rig's own in-memory store,
 * recording counter, options, background picture and effects. It adds small helpers to seed that
 * store before loading and read it back afterwards.
 */
#include "tests/app/window/main_window_rig.h"

#include "core/settings_keys.h"
#include "tests/fakes/fixed_desktop.h"

namespace quenlark::testing {

platform::WorkArea WorkAreaOf(int left, int top, int width, int height)
{
    // The pixel fields come straight from the arguments; the four twip fields start at zero and
    // are filled from those pixels just below.
    platform::WorkArea area{left, top, width, height, 0, 0, 0, 0};
    area.leftTwips = platform::PixelsToTwips(left);
    area.topTwips = platform::PixelsToTwips(top);
    area.widthTwips = platform::PixelsToTwips(width);
    area.heightTwips = platform::PixelsToTwips(height);
    return area;
}

// The context is built from fields that the header declares before it, so they already exist when
// it is initialised; moving context above any of them in the struct would hand it unconstructed
// members.
MainWindowRig::MainWindowRig()
    : context{store,      counter, testing_support::FixedWorkArea(), testing_support::FixedOsVersion(), "", options,
              background, effects}
{
    // Fade is stored off before any test runs, so a test that wants fades must call Put after
    // construction to overwrite it.
    Put(keys::kSectionApp, keys::kFade, "False");
}

void MainWindowRig::Put(std::string_view section, std::string_view key, std::string_view value)
{
    store.values[testing_support::MemorySettingsStore::MakeKey(keys::kApp, section, key)] = std::string(value);
}

std::string MainWindowRig::Stored(std::string_view section, std::string_view key) const
{
    const auto found = store.values.find(testing_support::MemorySettingsStore::MakeKey(keys::kApp, section, key));
    // An absent key reads as "<missing>" rather than an empty string, so a test can tell a key
    // never written from one written empty.
    return found != store.values.end() ? found->second : std::string("<missing>");
}

frmMain& MainWindowRig::Load(FormFactory forms)
{
    // A second Load replaces and destroys the previous window; the returned reference stays valid
    // only while the rig and this window live.
    window = std::make_unique<frmMain>(context, std::move(forms));
    window->Load();
    return *window;
}

} // namespace quenlark::testing

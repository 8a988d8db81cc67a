// Watches the fades of the real program the way a user sees them: on an X
// server (under xvfb-run) with a window manager and a compositing manager,
// following each window's _NET_WM_WINDOW_OPACITY as the server carries it out.
//   quenlark_fade_smoke <quenlark> <openbox> <xcompmgr>
// With Fade on, the splash and then the main window fade in over 1000 ms, the
// saved-readings and search windows over 400 ms, and at Exit the main
// window and the splash fade out. A fade-in must show at least ten rising
// values spread over at least 70 % of its duration; a fade-out at least ten
// falling ones. Only the order and spread of the server's own timestamps are
// compared, so a busy machine slows the fades without failing them.

#include "app/logic/main_controls.h"
#include "app/logic/main_layout.h"
#include "core/settings_keys.h"
#include "platform/settings/sqlite_settings_store.h"
#include "store/saved_readings.h"
#include "tests/smoke/opacity_watch.h"
#include "tests/smoke/smoke_process.h"
#include "tests/smoke/x11_windows.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace quenlark::smoke;

namespace {

constexpr int kMainFadeInMs = 1000;
constexpr int kSecondaryFadeInMs = 400;
constexpr int kMinimumChanges = 10;
constexpr int kMinimumSpreadPercent = 70;

// Handles X events until `done` answers true or `timeout` has passed.
bool PumpUntil(OpacityWatch& watch, const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        watch.Pump(50ms);
    }
    return true;
}

// A fade-in as the user sees it: enough distinct steps, spread over most of
// its duration.
void CheckFadeIn(const std::vector<OpacityChange>& rises, int durationMs, const std::string& what)
{
    const std::uint32_t spread = SpreadMs(rises);
    std::cout << what << ": " << rises.size() << " rising values over " << spread << " ms\n";
    Check(rises.size() >= kMinimumChanges,
          what + " rises through at least ten values, not " + std::to_string(rises.size()));
    Check(spread * 100 >= static_cast<std::uint32_t>(durationMs * kMinimumSpreadPercent),
          what + " rises over at least 70 % of " + std::to_string(durationMs) + " ms, not " + std::to_string(spread)
              + " ms");
}

void CheckFadeOut(const std::vector<OpacityChange>& falls, const std::string& what)
{
    std::cout << what << ": " << falls.size() << " falling values over " << SpreadMs(falls) << " ms\n";
    Check(falls.size() >= kMinimumChanges,
          what + " falls through at least ten values, not " + std::to_string(falls.size()));
}

// The first window of `program` other than `except` whose opacity changes
// from `changes[from]` on and that is (or is not) a splash screen. The window
// manager's frames, which copy their windows' opacity, are passed over.
Window FirstOtherWindow(const OpacityWatch& watch, pid_t program, std::size_t from, Window except, bool splash)
{
    const auto& changes = watch.Changes();
    for (std::size_t i = from; i < changes.size(); ++i) {
        const Window window = changes[i].window;
        if (window != except && watch.ProcessOf(window) == program && watch.IsSplash(window) == splash)
            return window;
    }
    return 0;
}

// A store with Fade on and one saved reading, so that Reload opens the list.
fs::path SettingsWithOneReading()
{
    const fs::path configHome = MakeTempFolder();
    const fs::path storeFile = configHome / "quenlark" / "settings.sqlite3";
    fs::create_directories(storeFile.parent_path());
    quenlark::SqliteSettingsStore store(storeFile);
    store.Save(quenlark::keys::kApp, quenlark::keys::kSectionApp, quenlark::keys::kFade, "True");
    quenlark::SaveAnswers(store, {quenlark::SavedReading{"2024/03/01 10:00:00", 1, 2, "A question", "A comment"}});
    return configHome;
}

// Clicks a toolbar button of the main window, as the pointer would.
void ClickToolbarButton(Display* display, Window main, quenlark::ToolbarCommand command)
{
    const quenlark::MainLayout layout = quenlark::ComputeMainLayout(0);
    const quenlark::platform::Rect strip = quenlark::ToPixelRect(layout.toolbar);
    const quenlark::platform::Rect button = quenlark::ToPixelRect(
        layout.toolbarButtons.at(quenlark::ToolbarIndex(command)));
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, main, DefaultRootWindow(display), strip.left + (button.left + button.right) / 2,
                          strip.top + (button.top + button.bottom) / 2, &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

// Whether a manager owns the screen's selection of that name: WM_S for
// window managers, _NET_WM_CM_S for compositing managers.
bool ManagerRuns(Display* display, const std::string& selectionPrefix)
{
    const std::string selection = selectionPrefix + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None;
}

// Starts a manager and waits until it has taken over the screen.
pid_t StartManager(Display* display, const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& selectionPrefix)
{
    const pid_t pid = StartHelper(program, arguments);
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!ManagerRuns(display, selectionPrefix) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    return pid;
}

// Handles what the server still sends for a while, so that a watch lagging
// behind a busy program has all of a fade.
void Settle(OpacityWatch& watch)
{
    PumpUntil(
        watch, [] { return false; }, 300ms);
}

// Opens a secondary window with its toolbar button, follows its fade-in and
// closes it with its close box.
void CheckSecondaryFadeIn(Display* display, OpacityWatch& watch, pid_t program, Window main,
                          quenlark::ToolbarCommand command, const std::string& what)
{
    const std::size_t before = watch.Changes().size();
    ClickToolbarButton(display, main, command);
    Window window = 0;
    const bool shown = PumpUntil(
        watch,
        [&] {
            window = FirstOtherWindow(watch, program, before, main, false);
            return window != 0 && watch.Latest(window) == 255;
        },
        60s);
    Check(shown, what + " opens and becomes opaque");
    if (!shown)
        return;
    Settle(watch);
    CheckFadeIn(Rises(watch.Changes(), window, before), kSecondaryFadeInMs, what);
    RequestClose(display, window);
    Check(PumpUntil(
              watch, [&] { return !IsShown(display, window); }, 30s),
          what + " closes");
}

int WatchFades(Display* display, const std::string& program)
{
    const fs::path configHome = SettingsWithOneReading();
    OpacityWatch watch(display);
    const pid_t pid = StartProgram(program, configHome);

    // Start: the splash fades in, then the main window around it.
    std::optional<TopLevel> main;
    const bool started = PumpUntil(
        watch,
        [&] {
            if (!main)
                main = FindWindow(display, "Quenlark", 520);
            return main && watch.Latest(main->id) == 255;
        },
        90s);
    Check(started, "the main window appears and becomes opaque");
    if (!main) {
        WaitForExit(pid, 0ms);
        return 1;
    }
    Settle(watch);
    const auto mainRises = Rises(watch.Changes(), main->id);
    CheckFadeIn(mainRises, kMainFadeInMs, "the main window at start");
    const Window splash = FirstOtherWindow(watch, pid, 0, main->id, true);
    Check(splash != 0, "the splash shows before the main window");
    const auto splashRises = Rises(watch.Changes(), splash);
    CheckFadeIn(splashRises, kMainFadeInMs, "the splash at start");
    if (!splashRises.empty() && !mainRises.empty())
        Check(static_cast<std::int32_t>(mainRises.front().serverMs - splashRises.back().serverMs) >= 0,
              "the splash has faded in before the main window starts to");

    // The secondary windows fade in over 400 ms. Each is closed again before
    // the next is opened, as a window that is open disables the toolbar.
    CheckSecondaryFadeIn(display, watch, pid, main->id, quenlark::ToolbarCommand::Reload, "the saved-readings window");
    CheckSecondaryFadeIn(display, watch, pid, main->id, quenlark::ToolbarCommand::Search, "the search window");

    // Exit: the main window fades out around the splash, then the splash.
    const std::size_t beforeExit = watch.Changes().size();
    RequestClose(display, main->id);
    std::optional<int> status;
    PumpUntil(
        watch, [&] { return (status = ExitStatus(pid)).has_value(); }, 90s);
    if (!status)
        status = WaitForExit(pid, 0ms);
    Settle(watch);
    Check(status == 0, "the program ends cleanly (status " + std::to_string(*status) + ")");
    CheckFadeOut(Falls(watch.Changes(), main->id, beforeExit), "the main window at Exit");
    const Window exitSplash = FirstOtherWindow(watch, pid, beforeExit, main->id, true);
    Check(exitSplash != 0, "the splash shows at Exit");
    CheckFadeOut(Falls(watch.Changes(), exitSplash, beforeExit), "the splash at Exit");

    fs::remove_all(configHome);
    return Failures() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::cerr << "usage: quenlark_fade_smoke <quenlark> <openbox> <xcompmgr>\n";
        return 2;
    }
    Display* display = quenlark::smoke::OpenDisplay();
    if (display == nullptr)
        return 2;

    // A window manager maps the program's windows some time after the program
    // shows them, as on a desktop.
    const pid_t windowManager = StartManager(display, argv[2], {"--sm-disable"}, "WM_S");
    const pid_t compositor = StartManager(display, argv[3], {}, "_NET_WM_CM_S");
    int result = 2;
    if (!ManagerRuns(display, "WM_S"))
        std::cerr << "the window manager did not start\n";
    else if (!ManagerRuns(display, "_NET_WM_CM_S"))
        std::cerr << "the compositing manager did not start\n";
    else
        result = WatchFades(display, argv[1]);

    for (const pid_t helper : {compositor, windowManager}) {
        kill(helper, SIGTERM);
        WaitForExit(helper, 10s);
    }
    XCloseDisplay(display);
    return result;
}

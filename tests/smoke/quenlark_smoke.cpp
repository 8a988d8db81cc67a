// Runs the real program on an X server (under xvfb-run) the way a user would:
//   quenlark_smoke start-and-close <quenlark>   fresh settings; the window
//       "Quenlark" appears without the printing library loaded, a close
//       request ends the program cleanly, and the store then holds the
//       options and the window's position.
//   quenlark_smoke refuse-screen <quenlark>     on a screen too low the program
//       shows its refusal, ends when that is closed, and writes nothing.
//   quenlark_smoke unreadable-store <quenlark>  a settings file that is not a
//       database is reported, the program runs on, and the file is kept as it was.

#include "core/settings_keys.h"
#include "platform/settings/sqlite_settings_store.h"
#include "tests/smoke/smoke_process.h"
#include "tests/smoke/x11_windows.h"

#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quenlark::smoke::Check;
using quenlark::smoke::Failures;
using quenlark::smoke::MakeTempFolder;
using quenlark::smoke::RequestClose;
using quenlark::smoke::StandInCompositor;
using quenlark::smoke::WaitForExit;
using quenlark::smoke::WaitForWindow;

namespace {

std::string Setting(quenlark::SqliteSettingsStore& store, std::string_view key)
{
    return store.Get(quenlark::keys::kApp, quenlark::keys::kSectionApp, key, "<missing>");
}

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int StartAndClose(Display* display, const std::string& program)
{
    const fs::path configHome = MakeTempFolder();
    const fs::path storeFile = configHome / "quenlark" / "settings.sqlite3";
    // Fades need a compositing manager; the virtual server has none of its own.
    const StandInCompositor compositor(display);
    Check(compositor.Owned(), "the compositing manager's selection is owned");
    const pid_t pid = quenlark::smoke::StartProgram(program, configHome);

    // The splash (500 pixels wide) may come first; the main window is wider.
    const auto window = WaitForWindow(display, "Quenlark", 520, 20s);
    Check(window.has_value(), "the main window appears");
    if (!window) {
        WaitForExit(pid, 0ms);
        return 1;
    }
    Check(window->width == 533, "the client area is 533 pixels wide, not " + std::to_string(window->width));
    // Printing is loaded on the first print, not at the start.
    const std::string maps = ReadAll("/proc/" + std::to_string(pid) + "/maps");
    Check(maps.find("quenlark-windows") != std::string::npos, "the program's maps are read");
    for (const char* library : {"libQt6PrintSupport", "quenlark-printing"})
        Check(maps.find(library) == std::string::npos, std::string(library) + " is not loaded at the start");

    XWindowAttributes attributes;
    XGetWindowAttributes(display, window->id, &attributes);
    Window child = 0;
    int screenX = 0;
    int screenY = 0;
    XTranslateCoordinates(display, window->id, DefaultRootWindow(display), 0, 0, &screenX, &screenY, &child);

    Check(RequestClose(display, window->id), "the close request is sent");
    const int status = WaitForExit(pid, 30s);
    Check(status == 0, "the program ends cleanly after a close request (status " + std::to_string(status) + ")");

    Check(fs::exists(storeFile), "the settings store exists");
    quenlark::SqliteSettingsStore store(storeFile);
    Check(store.isOpen(), "the settings store opens: " + store.error());
    const std::vector<std::pair<std::string_view, std::string>> expected{
        {"Blank", "True"},       {"Fade", "True"},
        {"ToolTips", "True"},    {"Method", "0"},
        {"FontName", "Verdana"}, {"FontSize", "9.75"},
        {"FontBold", "False"},   {"FontItalic", "False"},
        {"FontColor", "0"},      {"FontColorChosen", "False"}};
    for (const auto& [key, value] : expected)
        Check(Setting(store, key) == value, std::string(key) + " is " + value + ", not " + Setting(store, key));
    // Without a window manager the client area is where the window was put.
    Check(Setting(store, "Left") == std::to_string(screenX * 15),
          "Left is the window's left edge in twips, not " + Setting(store, "Left"));
    Check(Setting(store, "Top") == std::to_string(screenY * 15),
          "Top is the window's top edge in twips, not " + Setting(store, "Top"));
    fs::remove_all(configHome);
    return Failures() == 0 ? 0 : 1;
}

int RefuseScreen(Display* display, const std::string& program)
{
    const fs::path configHome = MakeTempFolder();
    const pid_t pid = quenlark::smoke::StartProgram(program, configHome);
    const auto box = WaitForWindow(display, "Quenlark", 1, 20s);
    Check(box.has_value(), "the refusal is shown");
    if (box)
        Check(RequestClose(display, box->id), "the refusal is closed");
    const int status = WaitForExit(pid, 20s);
    Check(status > 0, "the program ends with a failure status (status " + std::to_string(status) + ")");
    Check(!fs::exists(configHome / "quenlark"), "nothing is written to the settings folder");
    fs::remove_all(configHome);
    return Failures() == 0 ? 0 : 1;
}

int UnreadableStore(Display* display, const std::string& program)
{
    const fs::path configHome = MakeTempFolder();
    const fs::path storeFile = configHome / "quenlark" / "settings.sqlite3";
    fs::create_directories(storeFile.parent_path());
    const std::string garbage = "These are not the settings you are looking for.\n";
    std::ofstream(storeFile, std::ios::binary) << garbage;

    const pid_t pid = quenlark::smoke::StartProgram(program, configHome);
    // The report comes before the main window is made.
    const auto report = WaitForWindow(display, "Quenlark", 1, 20s);
    Check(report.has_value(), "the unreadable store is reported");
    if (report)
        Check(RequestClose(display, report->id), "the report is closed");
    const auto window = WaitForWindow(display, "Quenlark", 520, 20s);
    Check(window.has_value(), "the main window appears after the report");
    if (window)
        Check(RequestClose(display, window->id), "the close request is sent");
    const int status = WaitForExit(pid, 30s);
    Check(status == 0, "the program ends cleanly (status " + std::to_string(status) + ")");
    Check(ReadAll(storeFile) == garbage, "the unreadable file is left exactly as it was");
    fs::remove_all(configHome);
    return Failures() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: quenlark_smoke start-and-close|refuse-screen|unreadable-store <quenlark>\n";
        return 2;
    }
    Display* display = quenlark::smoke::OpenDisplay();
    if (display == nullptr)
        return 2;
    const std::string mode = argv[1];
    const int result = mode == "start-and-close" ? StartAndClose(display, argv[2])
        : mode == "refuse-screen"                ? RefuseScreen(display, argv[2])
        : mode == "unreadable-store"             ? UnreadableStore(display, argv[2])
                                                 : 2;
    XCloseDisplay(display);
    return result;
}

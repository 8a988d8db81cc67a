#include "app/startup/main_entry.h"

#include "app/effects/background_picture.h"
#include "app/effects/window_effects.h"
#include "app/logic/display_checks.h"
#include "app/logic/platform_choice.h"
#include "app/main_window/frm_main.h"
#include "app/main_window/help_form.h"
#include "app/main_window/search_form.h"
#include "app/options/options_form.h"
#include "app/startup/run_context.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/os_version.h"
#include "platform/settings/sqlite_settings_store.h"
#include "platform/window_opacity.h"

#include <QApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace quenlark {

namespace {

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// Must run before the application object exists, which picks the platform.
void ChooseWindowingPlatform()
{
    const SessionEnvironment session{Environment("QT_QPA_PLATFORM"), Environment("XDG_SESSION_TYPE"),
                                     Environment("WAYLAND_DISPLAY"), Environment("DISPLAY")};
    if (const auto platform = PreferredQpaPlatform(session))
        ::setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
}

void ShowError(const std::string& text)
{
    platform::ShowMessageBox(nullptr, text, "Quenlark", platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

std::string CommandLine() { return QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).toStdString(); }

} // namespace

int Main(int argc, char* argv[], const FontsReady& fontsReady)
{
    ChooseWindowingPlatform();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenlark"));
    QApplication::setApplicationVersion(QStringLiteral(QUENLARK_VERSION));
    // Lets the desktop match the windows to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("io.github.quenlark.Quenlark"));
    // The main window ends the run itself once its shutdown is over; the
    // fades hide windows on the way there.
    QApplication::setQuitOnLastWindowClosed(false);
    if (const platform::FaceStandIns* standIns = fontsReady ? fontsReady() : nullptr)
        platform::UseFaceStandIns(*standIns);
    frmMain::PrepareLoad();

    if (const auto refusal = StartupDisplayRefusal(platform::DisplayBitsPerPixel(), platform::DisplayHeight())) {
        ShowError(*refusal);
        return EXIT_FAILURE;
    }

    // Asked on a worker while the store opens; the context below takes the
    // answer, before the application object could go.
    platform::PrepareWindowOpacityCheck();
    AppOptions options;
    BackgroundPicture background;
    WindowEffects effects(options);

    SqliteSettingsStore store(SqliteSettingsStore::DefaultPath());
    if (!store.isOpen())
        platform::ShowMessageBox(nullptr, store.error(), "Quenlark", platform::MessageButtons::Ok,
                                 platform::MessageIcon::Warning);

    LibraryCounter counter;
    RunContext context{
        store,      counter, platform::MeasureWorkArea(),       platform::ReadOsVersion(), CommandLine(), options,
        background, effects, platform::CanChangeWindowOpacity()};
    // The secondary windows, asked for in the order the main window loads them.
    const FormFactory forms = [](FormRole role, frmMain& owner) -> std::unique_ptr<SecondaryForm> {
        switch (role) {
        case FormRole::Look: return frmMain::MakeLookForm(role, owner);
        case FormRole::Options: return MakeOptionsForm(owner);
        case FormRole::Find: return MakeSearchForm(owner);
        case FormRole::Help: return MakeHelpForm(owner);
        default: return frmMain::MakeSavedReadingsForm(role, owner);
        }
    };
    frmMain main(context, forms);
    QObject::connect(&main, &frmMain::Unloaded, &application, &QCoreApplication::quit, Qt::QueuedConnection);
    main.Load();
    return QApplication::exec();
}

} // namespace quenlark

/*
 * Builds the saved-readings rig and the helpers that drive its modal windows. A rig either owns a
 * SQLite store or borrows one, then builds the main widget, options, look, comment dialog and load
 * window in member order, since later members take earlier ones. ShowLoad and WhenCommentOpens put
 * their steps on a zero-delay timer, which fires once the modal loop is running, and then click
 * Cancel so the blocking ShowMe returns.
 */
#include "tests/store/windows/saved_readings_rig.h"

#include "core/settings_keys.h"
#include "tests/fakes/without_fade.h"
#include "ui/button/button.h"

#include <QTimer>

#include <cstdio>

namespace quenlark::testing {

namespace {

// A fixed 1280 x 1024 work area at the origin, so window placement does not depend on the display
// the tests run on.
platform::WorkArea TestWorkArea()
{
    return platform::WorkArea{0, 0, 1280, 1024, 0, 0, platform::PixelsToTwips(1280), platform::PixelsToTwips(1024)};
}

using testing_support::WithoutFade;

} // namespace

// The store reference binds to *ownStore, so ownStore must stay declared before store, because
// members are built in declaration order.
SavedReadingsRig::SavedReadingsRig(const std::filesystem::path& folder)
    : ownStore(std::make_unique<SqliteSettingsStore>(folder / "settings.sqlite3"))
    , store(*ownStore)
    , options(WithoutFade())
    , look(effects, background, TestWorkArea())
    , comment(&main, look)
    , load(&main, store, look, comment)
{
    main.setWindowTitle(QStringLiteral(" Quenlark"));
}

// With a borrowed store, ownStore stays empty, and the caller must keep the store alive for as
// long as the rig exists.
SavedReadingsRig::SavedReadingsRig(SettingsStore& other)
    : store(other)
    , options(WithoutFade())
    , look(effects, background, TestWorkArea())
    , comment(&main, look)
    , load(&main, store, look, comment)
{
    main.setWindowTitle(QStringLiteral(" Quenlark"));
}

SavedReadingsRig::~SavedReadingsRig() = default;

std::string SavedReadingsRig::Stored() const
{
    return store.Get(keys::kApp, keys::kSectionApp, keys::kAnswers, "<absent>");
}

void SavedReadingsRig::Store(std::string_view value)
{
    store.Save(keys::kApp, keys::kSectionApp, keys::kAnswers, value);
}

Choice ShowLoad(frmLoad& window, const std::function<void()>& whileOpen)
{
    // whileOpen is copied into the timer lambda, and the window is captured by reference, which
    // holds because ShowMe only returns after the Cancel click inside that lambda.
    QTimer::singleShot(0, &window, [&window, whileOpen] {
        whileOpen();
        emit window.cmdCancel()->Click();
    });
    Choice choice;
    choice.chosen = window.ShowMe(choice.question, choice.first, choice.final);
    return choice;
}

bool ShowComment(frmComment& dialog, bool add, std::string_view text, const std::function<void()>& whileOpen)
{
    WhenCommentOpens(dialog, whileOpen);
    return dialog.ShowMe(add, text);
}

void WhenCommentOpens(frmComment& dialog, std::function<void()> steps)
{
    QTimer::singleShot(0, &dialog, [&dialog, steps = std::move(steps)] {
        steps();
        emit dialog.cmdCancel()->Click();
    });
}

std::string DateOf(int n)
{
    char text[32];
    // The day moves on every 3600 readings, so minutes and seconds stay in range; for example, n =
    // 3725 gives "2024/03/02 10:02:05".
    std::snprintf(text, sizeof text, "2024/03/%02d 10:%02d:%02d", 1 + n / 3600, n / 60 % 60, n % 60);
    return text;
}

} // namespace quenlark::testing

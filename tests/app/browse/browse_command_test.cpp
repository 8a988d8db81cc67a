// The Browse command of the main window and the browse window together,
// over a store in memory, Fade off.
#include "tests/fakes/memory_run.h"
#include "tests/fakes/toolbar_row.h"
#include "tests/support/headless_session.h"

#include "app/browse/frm_look.h"
#include "app/main_window/frm_main.h"
#include "core/hexagram_tables.h"
#include "core/settings_keys.h"
#include "ui/button/button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <array>
#include <memory>

namespace quenlark::testing {
namespace {

using Row = std::array<bool, 10>; // Cast, Reset, Reload, Save, Search, Browse, Options, Help, Exit, question
constexpr bool on = true;
constexpr bool off = false;
// In the order of Row, idle leaves only Reset and Save disabled, while browsing leaves only Reset,
// Help and Exit enabled.
constexpr Row kIdle{on, off, on, off, on, on, on, on, on, on};
constexpr Row kBrowsing{off, on, off, off, off, off, off, on, on, off};

class BrowseCommand : public HeadlessWindowTest {
protected:
    BrowseCommand()
    {
        // The main window is built with the factory that makes the real browse form, so Look()
        // finds a frmLook.
        main = std::make_unique<frmMain>(run.context, &frmMain::MakeLookForm);
        main->Load();
    }

    // Finds the browse window through the main window's Look role and casts it to frmLook.
    frmLook& Look() const { return *qobject_cast<frmLook*>(main->Form(FormRole::Look)->Window()); }
    void Press(ToolbarCommand command) { emit main->cmdTlb(command)->Click(); }

    Row Toolbar() const { return testing_support::ToolbarRowOf(*main); }

    // The hexagram on the figure, or 0 when the main window shows none.
    int Shown() const
    {
        // An answer box that is not visible within the main window means no hexagram is shown;
        // otherwise the first hexagram's row is mapped through HexTable to its number.
        if (!main->txtAnswer()->isVisibleTo(main.get()))
            return 0;
        return HexTable.at(static_cast<std::size_t>(main->CurrentReading().hexRow(Reading::kFirst))).number;
    }

    testing_support::MemoryRun run;
    std::unique_ptr<frmMain> main;
};

TEST_F(BrowseCommand, OpensTheWindowWithOnlyResetHelpAndExitLeft)
{
    // A half-typed question does not keep Browse from opening.
    main->txtQuestion()->setText(QStringLiteral("half typed"));
    Press(ToolbarCommand::Browse);
    EXPECT_TRUE(Look().isVisible());
    EXPECT_EQ(Look().windowTitle(), main->windowTitle());
    EXPECT_EQ(Toolbar(), kBrowsing);
}

TEST_F(BrowseCommand, ClosingWithoutAClickResetsTheMainWindowToIdle)
{
    Press(ToolbarCommand::Browse);
    Look().close();
    EXPECT_FALSE(Look().isVisible());
    EXPECT_EQ(Toolbar(), kIdle);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(BrowseCommand, EachClickShowsItsHexagramAndTheLastStaysAfterClosing)
{
    Press(ToolbarCommand::Browse);
    for (const int number : {1, 30, 54}) {
        Look().ItemClick(number);
        EXPECT_EQ(Shown(), number);
        EXPECT_EQ(Toolbar(), kBrowsing) << number;
        // Each click clears the question box.
        EXPECT_TRUE(main->txtQuestion()->text().isEmpty());
    }
    // Clicking an earlier hexagram again after 54 makes it the one kept after closing.
    Look().ItemClick(1);
    Look().close();
    EXPECT_FALSE(Look().isVisible());
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Toolbar(), kBrowsing);
    EXPECT_FALSE(main->picZen()->isVisibleTo(main.get()));
}

TEST_F(BrowseCommand, ResetWhileOpenClosesTheWindow)
{
    Press(ToolbarCommand::Browse);
    Look().ItemClick(12);
    Press(ToolbarCommand::Reset);
    EXPECT_FALSE(Look().isVisible());
    EXPECT_EQ(Toolbar(), kIdle);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(BrowseCommand, TheWindowsPlaceIsStoredWhenTheProgramEnds)
{
    Press(ToolbarCommand::Browse);
    Look().move(30, 45);
    main->close();
    // Polls with events processed until the main window has hidden, since ending the program is
    // not immediate.
    QTRY_COMPARE(main->isVisible(), false);
    const auto stored = [&](std::string_view key) {
        return run.store.Get(keys::kApp, keys::kSectionLook, key, "<missing>");
    };
    // Positions are stored in twips, 15 to a pixel here: 30 * 15 = 450 and 45 * 15 = 675.
    EXPECT_EQ(stored(keys::kLeft), "450");
    EXPECT_EQ(stored(keys::kTop), "675");
}

} // namespace
} // namespace quenlark::testing

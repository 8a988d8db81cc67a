/*
 * Tests the saved-readings list's action-based context menu. The list must carry one action per
 * LoadMenuEntries entry, and the first is Journal Statistics on Ctrl+I. That command must reach
 * the callback set with SetShowStatistics through the shortcut, the action and RunMenuCommand
 * alike, and it must do nothing once the callback is cleared.
 */
#include "tests/store/windows/saved_readings_rig.h"
#include "tests/support/headless_session.h"

#include "store/windows/load_menu.h"
#include "store/windows/saved_readings_view.h"

#include <QAction>
#include <QTest>

namespace quenlark::testing {
namespace {

class SavedReadingsMenu : public HeadlessWindowTest {
protected:
    SavedReadingsRig rig{SettingsFolder()};
};

TEST_F(SavedReadingsMenu, TheListOffersJournalStatisticsWithCtrlI)
{
    const auto actions = rig.load.lv()->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(LoadMenuEntries().size()));
    EXPECT_EQ(actions.front()->text(), QStringLiteral("Journal &Statistics"));
    EXPECT_EQ(actions.front()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    // ActionsContextMenu builds the right-click menu from the list's own actions, so the menu item
    // and the shortcut come from the same action.
    EXPECT_EQ(rig.load.lv()->contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST_F(SavedReadingsMenu, CtrlIOpensTheStatisticsWhileTheListIsOpen)
{
    int opened = 0;
    rig.load.SetShowStatistics([&opened] { ++opened; });
    rig.Store({SavedReading{DateOf(1), 11, 11, "q", ""}});
    ShowLoad(rig.load, [this] {
        // Shortcuts go to the active window.
        rig.load.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.load));
        QTest::keyClick(rig.load.lv(), Qt::Key_I, Qt::ControlModifier);
    });
    EXPECT_EQ(opened, 1);

    // From the menu as well, and nothing happens where nothing was set.
    rig.load.lv()->actions().front()->trigger();
    EXPECT_EQ(opened, 2);
    rig.load.SetShowStatistics({});
    rig.load.RunMenuCommand(LoadMenuCommand::JournalStatistics);
    EXPECT_EQ(opened, 2);
}

} // namespace
} // namespace quenlark::testing

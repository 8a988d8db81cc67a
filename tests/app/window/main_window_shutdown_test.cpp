/*
 * Drives the main window through its ways of ending, using MainWindowRig and a factory of fake
 * secondary windows that log their showing, hiding and destruction. The tests check which settings
 * keys exiting writes and in what order, the counter's start and end calls, and that secondary
 * windows are destroyed in reverse order. They also check how browsing reshapes the toolbar and
 * that a close asked for before Load is held until loading has finished.
 */
#include "tests/app/window/main_window_rig.h"
#include "tests/support/headless_session.h"

#include "ui/button/button.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace quenlark::testing {
namespace {

using MainWindowShutdown = HeadlessWindowTest;

// The exact sequence of keys the exit path is expected to write, compared against the store's
// write log.
const std::vector<std::string> kMainKeysInOrder{
    "App/Blank",    "App/Fade",     "App/ToolTips", "App/Method",     "App/Left",      "App/Top",
    "App/FontName", "App/FontSize", "App/FontBold", "App/FontItalic", "App/FontColor", "App/FontColorChosen"};

// A secondary window that reports what happens to it.
class FakeForm final : public SecondaryForm {
public:
    FakeForm(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    // Destruction is what logs "unload", so the log shows the order in which the main window
    // releases its secondary windows.
    ~FakeForm() override { log_.push_back("unload " + name_); }
    QWidget* Window() override { return &window_; }
    void ShowMe() override { log_.push_back("show " + name_); }
    void HideMe() override { log_.push_back("hide " + name_); }

private:
    std::string name_;
    std::vector<std::string>& log_;
    QWidget window_;
};

// Roles are copied into the factory but the log is captured by reference, so the log must outlive
// the window; roles not listed get no window at all.
FormFactory FakeForms(std::vector<std::string>& log, std::vector<FormRole> roles)
{
    return [&log, roles](FormRole role, frmMain&) -> std::unique_ptr<SecondaryForm> {
        if (std::find(roles.begin(), roles.end(), role) == roles.end())
            return nullptr;
        // The fake's name is the role's enum value as a number, which is what the log entries
        // carry.
        return std::make_unique<FakeForm>(std::to_string(static_cast<int>(role)), log);
    };
}

TEST_F(MainWindowShutdown, ExitStopsTheCounterAndSavesEveryKeyInOrder)
{
    MainWindowRig rig;
    // A method stored before loading must come back unchanged after exit.
    rig.Put("App", "Method", "2");
    frmMain& main = rig.Load();
    main.move(300, 120);
    QSignalSpy unloaded(&main, &frmMain::Unloaded);
    // Load may already have written keys; clearing here leaves only the writes made by exiting.
    rig.store.writes.clear();

    emit main.cmdTlb(ToolbarCommand::Exit)->Click();

    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(main.isVisible());
    // Load started the counter and exit ended it, with no reads in between.
    EXPECT_EQ(rig.counter.calls, (std::vector<std::string>{"Start", "End"}));
    EXPECT_EQ(rig.store.writes, kMainKeysInOrder);
    EXPECT_EQ(rig.Stored("App", "Method"), "2");
    EXPECT_EQ(rig.Stored("App", "Fade"), "False");
    // The window was moved to 300, 120 pixels and these values are stored as 4500 and 1800,
    // fifteen per pixel.
    EXPECT_EQ(rig.Stored("App", "Left"), "4500");
    EXPECT_EQ(rig.Stored("App", "Top"), "1800");
    EXPECT_EQ(rig.Stored("App", "FontName"), "Verdana");
    EXPECT_EQ(rig.Stored("App", "FontSize"), "9.75");
    EXPECT_EQ(main.Figure(), nullptr);
}

TEST_F(MainWindowShutdown, WithFadeTheSplashComesAndGoesAndTheRunStillEnds)
{
    MainWindowRig rig;
    rig.Put("App", "Fade", "True");
    frmMain& main = rig.Load();
    // The splash shown at start already ran a fade and so took the calibration.
    EXPECT_TRUE(rig.effects.Calibration().taken); // taken by the splash at start
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isEnabled());
    // Once loading is over, no splash screen other than the main window may still be showing.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top != &main && top->isVisible() && top->windowType() == Qt::SplashScreen);

    QSignalSpy unloaded(&main, &frmMain::Unloaded);
    main.close();
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_EQ(rig.Stored("App", "Fade"), "True");
    // After the close, every top-level window, splash included, must be hidden.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible()) << top->metaObject()->className();
}

TEST_F(MainWindowShutdown, SecondaryWindowsLoadInOrderAndUnloadInReverse)
{
    // Declared before the rig so it is still alive when the rig destroys the window and the fakes
    // write their unload lines.
    std::vector<std::string> log;
    MainWindowRig rig;
    frmMain& main = rig.Load(FakeForms(log, {FormRole::Find, FormRole::Look, FormRole::Help}));
    ASSERT_NE(main.Form(FormRole::Find), nullptr);
    // Comment was not among the listed roles, so the factory returned null for it.
    EXPECT_EQ(main.Form(FormRole::Comment), nullptr);
    log.clear();
    main.close();
    // Find is 1, Look 3, Help 5.
    EXPECT_EQ(log, (std::vector<std::string>{"unload 5", "unload 3", "unload 1"}));
}

// Only the Look role has a window here, so Search has nothing to show while Browse does.
TEST_F(MainWindowShutdown, SearchAndBrowseLeaveOnlyResetHelpAndExit)
{
    std::vector<std::string> log;
    MainWindowRig rig;
    frmMain& main = rig.Load(FakeForms(log, {FormRole::Look}));
    log.clear();

    emit main.cmdTlb(ToolbarCommand::Search)->Click(); // no search window yet: nothing happens
    EXPECT_EQ(main.Toolbar().enabled, (std::array<bool, 9>{true, false, true, false, true, true, true, true, true}));
    EXPECT_TRUE(log.empty());

    emit main.cmdTlb(ToolbarCommand::Browse)->Click();
    // After Browse only three of the nine toolbar buttons stay enabled, and the question box is
    // disabled too.
    EXPECT_EQ(main.Toolbar().enabled,
              (std::array<bool, 9>{false, true, false, false, false, false, false, true, true}));
    EXPECT_FALSE(main.txtQuestion()->isEnabled());
    EXPECT_EQ(log, std::vector<std::string>{"show 3"});

    // Reset hides the browse window and brings back the question box and the Cast button.
    emit main.cmdTlb(ToolbarCommand::Reset)->Click();
    EXPECT_EQ(log, (std::vector<std::string>{"show 3", "hide 3"}));
    EXPECT_TRUE(main.txtQuestion()->isEnabled());
    EXPECT_TRUE(main.cmdTlb(ToolbarCommand::Cast)->Enabled());
    main.close();
}

// The window is built without the rig's Load, so a close can be asked for before loading starts.
TEST_F(MainWindowShutdown, ACloseAskedForWhileLoadingWaitsForTheLoad)
{
    MainWindowRig rig;
    frmMain main(rig.context);
    QSignalSpy unloaded(&main, &frmMain::Unloaded);
    // Before loading, the close is refused and nothing unloads yet.
    EXPECT_FALSE(main.close());
    EXPECT_EQ(unloaded.count(), 0);
    main.Load();
    // The held close arrives once Load has finished; the wait allows up to two seconds for it.
    EXPECT_TRUE(unloaded.wait(2000));
    EXPECT_EQ(rig.counter.calls, (std::vector<std::string>{"Start", "End"}));
}

} // namespace
} // namespace quenlark::testing

/*
 * Drives the help window from a loaded main window. Each test builds its own MainWindowRig and
 * loads it with a form factory that makes only the help form, then fetches the frmHelp behind that
 * form. The first test opens help with the toolbar command and checks the window's caption, the
 * page shown and the width limit. The second reads the version line on the contact page. The third
 * checks that the help text takes the answer box's font, text colour and background.
 */
#include "tests/app/window/main_window_rig.h"
#include "tests/support/headless_session.h"

#include "app/help/frm_help.h"
#include "app/main_window/help_form.h"
#include "platform/window_appearance.h"
#include "platform/window_services.h"
#include "ui/button/button.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace quenlark::testing {
namespace {

using HelpCommand = HeadlessWindowTest;

// The factory answers an empty pointer for every role but Help, so the loaded main window holds a
// help form and nothing else.
FormFactory HelpOnly()
{
    return [](FormRole role, frmMain& main) {
        return role == FormRole::Help ? MakeHelpForm(main) : std::unique_ptr<SecondaryForm>();
    };
}

frmHelp& HelpWindowOf(frmMain& main)
{
    // Form(FormRole::Help) exists because HelpOnly builds it; qobject_cast gives null if its
    // window is not a frmHelp, which the next line reports.
    auto* help = qobject_cast<frmHelp*>(main.Form(FormRole::Help)->Window());
    EXPECT_NE(help, nullptr);
    return *help;
}

TEST_F(HelpCommand, TheHelpButtonOpensTheHelpWindowLoadedHiddenWithTheMainWindow)
{
    MainWindowRig rig;
    frmMain& main = rig.Load(HelpOnly());
    frmHelp& help = HelpWindowOf(main);
    // Loading creates the help window hidden and leaves its text empty; a page is loaded only once
    // it is opened.
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(help.txtHelp()->document()->isEmpty());

    // Emitting Click runs the toolbar command the way a press of the button would.
    emit main.cmdTlb(ToolbarCommand::Help)->Click();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), main.windowTitle());
    // Opening the window presses the welcome page's button.
    EXPECT_TRUE(help.cmdHelp(kWelcomePage)->Value());
    EXPECT_FALSE(help.txtHelp()->document()->isEmpty());
    // The minimum tracking width equals the main window's pixel width, so the help window can't be
    // narrowed below it.
    EXPECT_EQ(help.SizeLimits().minTrackSize.x, platform::GetWindowRect(&main).Width());
}

TEST_F(HelpCommand, TheContactPageReportsTheProjectsVersion)
{
    MainWindowRig rig;
    frmMain& main = rig.Load(HelpOnly());
    frmHelp& help = HelpWindowOf(main);
    // The window is opened before its contact button is clicked, as it would be in use.
    help.ShowMe();
    emit help.cmdHelp(kContactPage)->Click();
    const QString text = help.txtHelp()->toPlainText();
    const QString label = QStringLiteral("  Version:   \t");
    const qsizetype at = text.indexOf(label);
    ASSERT_GE(at, 0) << text.toStdString();
    // Takes the rest of the label's line and splits it at the dots; the second part must have two
    // digits and the third four, so 1.2.65 would read "1.02.0065".
    const QStringList parts = text.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char('.'));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[1].size(), 2);
    EXPECT_EQ(parts[2].size(), 4);
    // toInt drops the zero padding, so "1.02.0065" becomes "1.2.65", which must match the build's
    // QUENLARK_VERSION.
    const QString unpadded = QString::number(parts[0].toInt()) + QLatin1Char('.') + QString::number(parts[1].toInt())
        + QLatin1Char('.') + QString::number(parts[2].toInt());
    EXPECT_EQ(unpadded, QStringLiteral(QUENLARK_VERSION));
}

TEST_F(HelpCommand, TheHelpTextFollowsTheAnswerFont)
{
    MainWindowRig rig;
    // The font setting is stored before Load, so the help text takes it when it is created.
    rig.Put("App", "FontName", "DejaVu Serif");
    frmMain& main = rig.Load(HelpOnly());
    frmHelp& help = HelpWindowOf(main);
    EXPECT_EQ(platform::GetWindowFont(help.txtHelp()).faceName, "DejaVu Serif");

    AnswerFont chosen;
    chosen.name = "DejaVu Sans Mono";
    chosen.size = 13.5;
    chosen.italic = true;
    chosen.color = 0x336699;
    chosen.colorChosen = true;
    // Setting the answer font on the main window restyles the open help text at once; colorChosen
    // makes the chosen colour apply as well.
    main.SetAnswerFont(chosen);
    const platform::WindowFont font = platform::GetWindowFont(help.txtHelp());
    EXPECT_EQ(font.faceName, "DejaVu Sans Mono");
    EXPECT_EQ(font.pointSize, 13.5);
    EXPECT_TRUE(font.italic);
    EXPECT_EQ(platform::GetWindowTextColor(help.txtHelp()), platform::ColorRef{0x336699});
    // The background is not part of AnswerFont; it follows the answer box's.
    EXPECT_EQ(platform::GetWindowBackColor(help.txtHelp()), platform::GetWindowBackColor(main.txtAnswer()));
}

} // namespace
} // namespace quenlark::testing

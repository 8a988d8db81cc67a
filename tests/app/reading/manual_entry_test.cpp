/*
 * Checks the manual entry panel that Method 2 opens on Cast: its place over the figure, its
 * picture buttons for the values 6 to 9, the delete button, and the flow of entering and taking
 * back lines. Hovering a button writes a tip into the window title. The tests read that title back
 * and compare it with the button's tag, and leaving the button restores the plain title. A
 * completed hand entry closes the panel and shows the reading as a cast one would, without further
 * counter reads.
 */
#include "tests/app/reading/reading_rig.h"
#include "tests/support/headless_session.h"

#include "app/main_window/control_tag.h"
#include "core/hexagram_tables.h"
#include "platform/resources.h"
#include "platform/system_colors.h"
#include "ui/button/button.h"
#include "ui/button/button_type.h"
#include "ui/colors.h"
#include "ui/picture_box.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quenlark::testing {
namespace {

using ManualEntry = HeadlessWindowTest;

constexpr platform::ColorRef kBlack = platform::Rgb(0, 0, 0);
constexpr platform::ColorRef kEmptyTop = platform::Rgb(64, 224, 64);

TEST_F(ManualEntry, ThePanelSitsOverTheFigureWithItsPicturesAndColours)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    const ui::PictureBox* figure = main.picHex();
    const QRect panel = main.picManual()->geometry();
    // The panel starts 134 pixels in from the figure's border and ends 8 pixels above the bottom
    // of its inner area.
    EXPECT_EQ(panel.left(), figure->Border() + 134);
    EXPECT_EQ(panel.top() + panel.height(), figure->Border() + figure->ScaleHeight() - 8);
    EXPECT_FALSE(main.picManual()->isVisible());

    // The hover colour is the resolved system button face shifted by -40.
    const ui::OleColor hover = ui::ShiftColor(ui::ResolveColor(ui::SystemColor(platform::COLOR_BTNFACE)), -40);
    for (int value = 6; value <= 9; ++value) {
        SCOPED_TRACE(value);
        EXPECT_EQ(main.cmdMan(value)->PictureNormal(), platform::LoadBitmapResource("LINE_" + std::to_string(value)));
        EXPECT_EQ(main.cmdMan(value)->BackOver(), hover);
        EXPECT_EQ(main.cmdMan(value)->ButtonType(), ui::button::kHoverBevelType);
        if (value < 9) {
            EXPECT_GT(main.cmdMan(value)->y(), main.cmdMan(value + 1)->y()); // nine at the top
        }
    }
    // Delete shares the text buttons' hover colour.
    EXPECT_EQ(main.cmdDelete()->BackOver(), main.cmdText(0)->BackOver());
    EXPECT_EQ(main.cmdDelete()->Caption(), QStringLiteral("r"));
    EXPECT_EQ(main.cmdDelete()->FontName(), QStringLiteral("Webdings"));
}

TEST_F(ManualEntry, EnterTakeBackAndFinish)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    rig.options.Method = 2;
    rig.PressCast();
    // Cast under Method 2 reads the counter once and takes no line from it. The count is still 1
    // after all six manual lines.
    EXPECT_EQ(rig.counter.reads, 1);
    EXPECT_TRUE(main.picManual()->isVisible());
    EXPECT_FALSE(main.cmdDelete()->isVisible());
    EXPECT_EQ(main.CurrentReading().nextLine(), 1);
    EXPECT_EQ(rig.FigureAt(40, rig.RowTop(1)), kEmptyTop);

    // The pointer on "nine" names the place it enters, before and after a click.
    emit main.cmdMan(9)->MouseEnter();
    // The tip names the place a click would fill. After the click it moves on to the next place
    // while the pointer is still over the button, and the tag follows it.
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Add a nine at the begining"));
    emit main.cmdMan(9)->Click();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Add a nine in the second place"));
    EXPECT_EQ(Tag(main.cmdMan(9)), main.windowTitle());
    emit main.cmdMan(9)->MouseLeave();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Quenlark"));
    // Shown at once, with its value, although Blank is on.
    EXPECT_TRUE(rig.FigureHas(kBlack, 102, rig.RowTop(1) - 1, 122, rig.RowTop(1) + 11));
    EXPECT_TRUE(main.cmdDelete()->isVisible());
    EXPECT_EQ(main.CurrentReading().nextLine(), 2);

    emit main.cmdMan(6)->Click();
    emit main.cmdDelete()->MouseEnter();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Delete line 2"));
    emit main.cmdDelete()->Click();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Delete line 1"));
    EXPECT_EQ(rig.FigureAt(40, rig.RowTop(2)), kEmptyTop);
    EXPECT_TRUE(main.cmdDelete()->isVisible());
    emit main.cmdDelete()->Click();
    // Everything taken back: six empty places, the panel still open.
    EXPECT_EQ(main.CurrentReading().nextLine(), 1);
    // Taking back the last line hides delete again but leaves the panel open.
    EXPECT_FALSE(main.cmdDelete()->isVisible());
    EXPECT_TRUE(main.picManual()->isVisible());
    for (int position = 1; position <= 6; ++position) {
        EXPECT_EQ(rig.FigureAt(40, rig.RowTop(position)), kEmptyTop) << position;
        // A band 130 pixels wide on each row finds no black, so neither a place number nor a value
        // is left.
        EXPECT_FALSE(rig.FigureHas(kBlack, 0, rig.RowTop(position) - 1, 130, rig.RowTop(position) + 11)) << position;
    }

    // Six lines: 6 then 7 7 7 7 7 make hexagram 44's first and 1 as final.
    for (const int value : {6, 7, 7, 7, 7, 7})
        emit main.cmdMan(value)->Click();
    EXPECT_FALSE(main.picManual()->isVisible());
    EXPECT_FALSE(main.cmdDelete()->isVisible());
    // The hand-entered reading starts over at the first place at once; its
    // six lines and both hexagrams stay.
    EXPECT_EQ(main.CurrentReading().nextLine(), 1);
    // Place 6 holds the last 7 entered, so the lines outlive the place counter going back to 1.
    EXPECT_EQ(main.CurrentReading().line(Reading::kFirst, 6), 7);
    EXPECT_EQ(HexByRow(main.CurrentReading().hexRow(Reading::kFirst)).number, 44);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Quenlark"));
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(44, 1));
    // The last entry is false because the question box is disabled once the manual reading is
    // complete.
    EXPECT_EQ(rig.ToolbarRow(),
              (std::array<bool, 10>{false, true, false, true, false, false, false, true, true, false}));
    EXPECT_EQ(rig.counter.reads, 1);
}

TEST_F(ManualEntry, ResetMidwayForgetsTheLinesAndClosesThePanel)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    rig.options.Method = 2;
    main.txtQuestion()->setText(QStringLiteral("Shall we?"));
    rig.PressCast();
    emit main.cmdMan(8)->Click();
    emit main.cmdMan(7)->Click();
    // Reset mid-entry discards both lines and closes the panel. It also clears and focuses the
    // question box and returns the toolbar to its reset row, where the question box is enabled.
    rig.PressReset();
    EXPECT_FALSE(main.picManual()->isVisible());
    EXPECT_FALSE(main.cmdDelete()->isVisible());
    EXPECT_EQ(main.CurrentReading().nextLine(), 1);
    EXPECT_EQ(rig.ToolbarRow(), (std::array<bool, 10>{true, false, true, false, true, true, true, true, true, true}));
    EXPECT_TRUE(main.txtQuestion()->text().isEmpty());
    EXPECT_EQ(main.focusWidget(), main.txtQuestion());
    EXPECT_EQ(rig.FigureAt(40, rig.RowTop(1)), kEmptyTop);

    // A new manual reading starts again at the bottom.
    rig.PressCast();
    EXPECT_TRUE(main.picManual()->isVisible());
    EXPECT_FALSE(main.cmdDelete()->isVisible());
    emit main.cmdMan(6)->MouseEnter();
    // Hovering six names the first place, so the discarded lines left no trace.
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Add a six at the begining"));
}

TEST_F(ManualEntry, WithToolTipsOffTheCaptionNeverChanges)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    rig.options.Method = 2;
    rig.options.ToolTips = false;
    rig.PressCast();
    emit main.cmdMan(7)->MouseEnter();
    emit main.cmdMan(7)->Click();
    emit main.cmdDelete()->MouseEnter();
    // The title keeps its leading space, unlike the "Quenlark" that leaving a button restores with
    // tips on, so any tip write would show here.
    EXPECT_EQ(main.windowTitle(), QStringLiteral(" Quenlark"));
    for (int i = 0; i < 5; ++i)
        emit main.cmdMan(7)->Click();
    // Completing the reading with five more sevens leaves the title unchanged too.
    EXPECT_EQ(main.windowTitle(), QStringLiteral(" Quenlark"));
}

} // namespace
} // namespace quenlark::testing

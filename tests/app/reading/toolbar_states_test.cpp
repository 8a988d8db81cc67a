#include "tests/app/reading/reading_rig.h"
#include "tests/support/headless_session.h"

#include "ui/button/button.h"

#include <QLineEdit>

#include <functional>

namespace quenlark::testing {
namespace {

using ToolbarStates = HeadlessWindowTest;
using Row = std::array<bool, 10>; // Cast, Reset, Reload, Save, Search, Browse, Options, Help, Exit, question

constexpr bool on = true;
constexpr bool off = false;

using RedrawCounts = std::array<int, kToolbarButtonCount>;

// How often each toolbar button has drawn its picture so far.
RedrawCounts RedrawsOf(const frmMain& main)
{
    RedrawCounts counts{};
    for (const ToolbarCommand button : kToolbarCommands)
        counts[ToolbarIndex(button)] = main.cmdTlb(button)->RedrawCount();
    return counts;
}

// Each row of the table of states, reached by the action that leads to it,
// from the state the previous row left. A button is drawn again only when its
// own state changes.
TEST_F(ToolbarStates, EveryRowFollowsTheActionThatLeadsToIt)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    struct Step {
        const char* state;
        std::function<void()> action;
        Row row;
    };
    const Step steps[] = {
        {"idle after loading", [] {}, {on, off, on, off, on, on, on, on, on, on}},
        {"casting by odds, one line", [&] { rig.CastLines({7}); }, {on, on, off, off, off, off, off, on, on, off}},
        {"casting by odds, five lines",
         [&] {
             rig.CastLines({8, 9, 6, 7});
         },
         {on, on, off, off, off, off, off, on, on, off}},
        {"complete by odds", [&] { rig.CastLines({8}); }, {off, on, off, on, off, off, off, on, on, off}},
        {"complete, final hexagram shown",
         [&] { emit main.cmdHex(1)->Click(); },
         {off, on, off, on, off, off, off, on, on, off}},
        {"complete, first hexagram again",
         [&] { emit main.cmdHex(0)->Click(); },
         {off, on, off, on, off, off, off, on, on, off}},
        {"idle after reset", [&] { rig.PressReset(); }, {on, off, on, off, on, on, on, on, on, on}},
        {"manual entry",
         [&] {
             rig.options.Method = 2;
             rig.PressCast();
         },
         {off, on, off, off, off, off, off, on, on, off}},
        {"manual entry, lines in",
         [&] {
             for (int i = 0; i < 5; ++i)
                 emit main.cmdMan(7)->Click();
         },
         {off, on, off, off, off, off, off, on, on, off}},
        {"complete by hand", [&] { emit main.cmdMan(9)->Click(); }, {off, on, off, on, off, off, off, on, on, off}},
        {"idle again", [&] { rig.PressReset(); }, {on, off, on, off, on, on, on, on, on, on}},
        {"search or browse open", [&] { main.DisableForFinder(); }, {off, on, off, off, off, off, off, on, on, off}},
        {"browsed", [&] { main.LookCallback(12); }, {off, on, off, off, off, off, off, on, on, off}},
        {"browsed another", [&] { main.LookCallback(1); }, {off, on, off, off, off, off, off, on, on, off}},
        {"idle after browsing", [&] { rig.PressReset(); }, {on, off, on, off, on, on, on, on, on, on}},
    };
    Row before = rig.ToolbarRow();
    for (const Step& step : steps) {
        const RedrawCounts drawn = RedrawsOf(main);
        step.action();
        const Row row = rig.ToolbarRow();
        EXPECT_EQ(row, step.row) << step.state;
        const RedrawCounts drawnNow = RedrawsOf(main);
        for (const ToolbarCommand button : kToolbarCommands) {
            const std::size_t i = ToolbarIndex(button);
            EXPECT_EQ(drawnNow[i] != drawn[i], row[i] != before[i]) << step.state << ", button " << i;
        }
        before = row;
    }
    EXPECT_TRUE(main.txtQuestion()->text().isEmpty());
}

// Each toolbar redraw draws a whole picture again: the sixth Cast redraws
// Cast, which goes off, and Save, which comes on, and no other button.
TEST_F(ToolbarStates, TheSixthCastRedrawsOnlyTheButtonsThatChange)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    rig.CastLines({7, 8, 9, 6, 7});
    const RedrawCounts before = RedrawsOf(main);

    rig.CastLines({8});

    RedrawCounts redraws = RedrawsOf(main);
    for (std::size_t i = 0; i < redraws.size(); ++i)
        redraws[i] -= before[i];
    RedrawCounts expected{};
    expected[ToolbarIndex(ToolbarCommand::Cast)] = 1;
    expected[ToolbarIndex(ToolbarCommand::Save)] = 1;
    EXPECT_EQ(redraws, expected);
}

// The first Cast after a reset starts at the bottom again, however far the
// last reading had gone.
TEST_F(ToolbarStates, ResetMidwayStartsTheNextCastAtLineOne)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    rig.CastLines({9, 9, 9});
    rig.PressReset();
    EXPECT_EQ(main.CurrentReading().nextLine(), 1);
    rig.CastLines({6});
    EXPECT_EQ(main.CurrentReading().nextLine(), 2);
    EXPECT_EQ(main.CurrentReading().line(Reading::kFirst, 1), 6);
    EXPECT_EQ(rig.FigureAt(40, rig.RowTop(2)), platform::Rgb(64, 224, 64));
}

} // namespace
} // namespace quenlark::testing

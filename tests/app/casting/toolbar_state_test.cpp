/*
 * Table-driven checks of ToolbarState. Each case starts from Idle and replays the calls that reach
 * a state. It then compares the nine toolbar enable flags and the question flag with the expected
 * row. PrintTo prints the name and both expectations of a failing case, and the name becomes the
 * test's suffix.
 */
#include "app/casting/toolbar_state.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

using Row = std::array<bool, kToolbarButtonCount>;
// Short aliases keep each nine-entry row readable column by column.
constexpr bool on = true;
constexpr bool off = false;

struct StateCase {
    const char* name;
    void (*reach)(ToolbarState&); // the actions that lead to the state, from Idle
    Row toolbar;                  // Cast Reset Reload Save Search Browse Options Help Exit
    bool question;
};

void PrintTo(const StateCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("toolbar", c.toolbar)("question", c.question);
}

class ToolbarStates : public testing::TestWithParam<StateCase> {};

TEST_P(ToolbarStates, FollowTheActionsThatLeadThere)
{
    ToolbarState state;
    state.enabled.fill(true); // whatever came before, Idle sets every button
    state.Idle();
    // reach runs only after Idle, so every row below describes what those calls do starting from
    // the Idle row.
    GetParam().reach(state);
    EXPECT_EQ(state.enabled, GetParam().toolbar);
    EXPECT_EQ(state.questionEnabled, GetParam().question);
}

// The name callback uses each case's name as the test suffix, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolbarStates,
    testing::Values(
        StateCase{"Idle", [](ToolbarState&) {}, {on, off, on, off, on, on, on, on, on}, on},
        StateCase{"CastingByOdds",
                  [](ToolbarState& s) { s.CastingStarted(); },
                  {on, on, off, off, off, off, off, on, on},
                  off},
        StateCase{
            "ManualEntry", [](ToolbarState& s) { s.ManualEntry(); }, {off, on, off, off, off, off, off, on, on}, off},
        StateCase{"CompleteByOdds",
                  [](ToolbarState& s) {
                      // Casting, then showing a hexagram, then completion leaves on only Reset,
                      // Save, Help and Exit, and the question flag off.
                      s.CastingStarted();
                      s.HexagramShown();
                      s.ReadingCompleted();
                  },
                  {off, on, off, on, off, off, off, on, on},
                  off},
        StateCase{"CompleteByHand",
                  [](ToolbarState& s) {
                      // The manual route ends in the same row as the odds route, so completion
                      // does not depend on how the lines were entered.
                      s.ManualEntry();
                      s.HexagramShown();
                      s.ReadingCompleted();
                  },
                  {off, on, off, on, off, off, off, on, on},
                  off},
        StateCase{"CompleteAfterSaving",
                  [](ToolbarState& s) {
                      s.CastingStarted();
                      s.HexagramShown();
                      s.ReadingCompleted();
                      // ReadingSaved is what turns Save off. Compared with CompleteByOdds, only
                      // the fourth entry differs.
                      s.ReadingSaved();
                      s.HexagramShown(); // switching to the final hexagram keeps Save off
                  },
                  {off, on, off, off, off, off, off, on, on},
                  off},
        StateCase{
            "Reloaded", [](ToolbarState& s) { s.HexagramShown(); }, {off, on, off, off, off, off, off, on, on}, off},
        StateCase{"SearchOrBrowseOpen",
                  [](ToolbarState& s) { s.SearchOrBrowseOpened(); },
                  {off, on, off, off, off, off, off, on, on},
                  off},
        StateCase{"Browsed",
                  [](ToolbarState& s) {
                      // Showing several hexagrams after opening search or browse leaves the same
                      // row as opening alone, with Reset, Help and Exit on.
                      s.SearchOrBrowseOpened();
                      s.HexagramShown();
                      s.HexagramShown();
                  },
                  {off, on, off, off, off, off, off, on, on},
                  off},
        StateCase{"ResetFromAnywhere",
                  [](ToolbarState& s) {
                      // Idle after ManualEntry brings back the full Idle row and the question
                      // flag.
                      s.ManualEntry();
                      s.Idle();
                  },
                  {on, off, on, off, on, on, on, on, on},
                  on}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quenlark

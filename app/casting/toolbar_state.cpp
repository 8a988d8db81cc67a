/*
 * Each method sets one toolbar state by passing the first seven buttons and the question flag to
 * Set, which also forces Help and Exit on.
 */
#include "app/casting/toolbar_state.h"

namespace quenlark {

namespace {

// Help and Exit are never disabled; every state sets the others.
void Set(ToolbarState& state, std::array<bool, 7> firstSeven, bool question)
{
    // Copies into the first seven places in toolbar order, as the column labels below show.
    for (std::size_t i = 0; i < firstSeven.size(); ++i)
        state.enabled[i] = firstSeven[i];
    state.SetEnabled(ToolbarCommand::Help, true);
    state.SetEnabled(ToolbarCommand::Exit, true);
    state.questionEnabled = question;
}

} // namespace

void ToolbarState::AllOn()
{
    enabled.fill(true);
    questionEnabled = true;
}

//                                         Cast   Reset  Reload Save   Search Browse Options
void ToolbarState::Idle() { Set(*this, {true, false, true, false, true, true, true}, true); }

void ToolbarState::CastingStarted() { Set(*this, {true, true, false, false, false, false, false}, false); }

void ToolbarState::ManualEntry() { Set(*this, {false, true, false, false, false, false, false}, false); }

void ToolbarState::SearchOrBrowseOpened() { Set(*this, {false, true, false, false, false, false, false}, false); }

void ToolbarState::HexagramShown()
{
    // Enabled is read as an argument before Set runs, so Save keeps its current value.
    Set(*this, {false, true, false, Enabled(ToolbarCommand::Save), false, false, false}, false);
}

} // namespace quenlark

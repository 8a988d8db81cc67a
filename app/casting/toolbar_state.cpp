#include "app/casting/toolbar_state.h"

namespace quenlark {

namespace {

// Help and Exit are never disabled; every state sets the others.
void Set(ToolbarState& state, std::array<bool, 7> firstSeven, bool question)
{
    for (std::size_t i = 0; i < firstSeven.size(); ++i)
        state.enabled[i] = firstSeven[i];
    state.enabled[ToolbarState::kHelp] = true;
    state.enabled[ToolbarState::kExit] = true;
    state.questionEnabled = question;
}

} // namespace

//                                         Cast   Reset  Reload Save   Search Browse Options
void ToolbarState::Idle() { Set(*this, {true, false, true, false, true, true, true}, true); }

void ToolbarState::CastingStarted() { Set(*this, {true, true, false, false, false, false, false}, false); }

void ToolbarState::ManualEntry() { Set(*this, {false, true, false, false, false, false, false}, false); }

void ToolbarState::SearchOrBrowseOpened() { Set(*this, {false, true, false, false, false, false, false}, false); }

void ToolbarState::HexagramShown()
{
    Set(*this, {false, true, false, enabled[kSave], false, false, false}, false);
}

} // namespace quenlark

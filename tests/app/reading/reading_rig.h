#pragma once

#include "app/effects/background_picture.h"
#include "app/effects/window_effects.h"
#include "app/main_window/frm_main.h"
#include "app/startup/run_context.h"
#include "core/line_value.h"
#include "platform/color_ref.h"
#include "tests/fakes/memory_settings_store.h"

#include <QString>

#include <array>
#include <deque>
#include <vector>

namespace quenlark::testing {

// Gives the values the test queued, then 0; counts every read.
class ScriptedCounter final : public LineCounter {
public:
    void Start() override {}
    std::int32_t Read() override;
    void End() override {}

    std::deque<std::int32_t> values;
    int reads = 0;
};

using Lines = std::array<LineValue, 6>;

// The main window loaded in memory: Fade off, tips on, the coin odds and
// Blank on unless a test changes the options (they are read at each Cast).
struct ReadingRig {
    ReadingRig();

    frmMain& Load();
    // Queues counter values that the coin odds turn into these lines.
    void QueueCoins(const std::vector<LineValue>& lines);
    // Queues `lines` and presses Cast once for each.
    void CastLines(const std::vector<LineValue>& lines);
    void PressCast();
    void PressReset();

    // The figure's kept image, in its inner coordinates.
    platform::ColorRef FigureAt(int x, int y) const;
    bool FigureHas(platform::ColorRef colour, int left, int top, int right, int bottom) const;
    // Top of the row of line place `position`.
    int RowTop(int position) const;

    // The toolbar as a row of the state table: nine buttons, then the question box.
    std::array<bool, 10> ToolbarRow() const;

    testing_support::MemorySettingsStore store;
    ScriptedCounter counter;
    AppOptions options;
    BackgroundPicture background;
    WindowEffects effects{options};
    RunContext context;
    std::unique_ptr<frmMain> window;
};

// Section k of hexagram `number` as the answer box shows it.
QString SectionText(int number, int k);

} // namespace quenlark::testing

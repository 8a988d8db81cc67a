/*
 * Backs ReadingRig: a counter that hands out queued values, a window built on an in-memory
 * settings store, and helpers that press toolbar buttons and sample the figure's kept image.
 * CastLines needs QueueCoins before the presses, since each press consumes one queued value.
 */
#include "tests/app/reading/reading_rig.h"
#include "tests/fakes/toolbar_row.h"

#include "core/settings_keys.h"
#include "platform/resources.h"
#include "tests/fakes/fixed_desktop.h"
#include "tests/support/pixels.h"
#include "text/hex_text.h"
#include "ui/button/button.h"
#include "ui/picture_box.h"

#include <QLineEdit>

namespace quenlark::testing {

std::int32_t ScriptedCounter::Read()
{
    ++reads;
    // An empty queue reads as 0, which the coin odds turn into a 7, so extra presses still cast.
    if (values.empty())
        return 0;
    const std::int32_t value = values.front();
    values.pop_front();
    return value;
}

// The members passed here are declared before context, so they exist when it is built; effects is
// itself built from options.
ReadingRig::ReadingRig()
    : context{store,      counter, testing_support::FixedWorkArea(), testing_support::FixedOsVersion(), "", options,
              background, effects}
{
    // Fade is stored as off before any window reads the settings.
    store.values[testing_support::MemorySettingsStore::MakeKey(keys::kApp, keys::kSectionApp, keys::kFade)] = "False";
}

frmMain& ReadingRig::Load()
{
    window = std::make_unique<frmMain>(context);
    window->Load();
    // Set after window->Load(), so whatever Load read for Method is overridden and every test
    // starts on the coin odds.
    options.Method = 1;
    return *window;
}

void ReadingRig::QueueCoins(const std::vector<LineValue>& lines)
{
    // The low four bits: 0 gives 7, 6 gives 9, 8 gives 8, 14 gives 6.
    for (const LineValue line : lines)
        counter.values.push_back(line == 7 ? 0 : line == 9 ? 6 : line == 8 ? 8 : 14);
}

void ReadingRig::CastLines(const std::vector<LineValue>& lines)
{
    QueueCoins(lines);
    // One press per queued line: with all values queued first, press i consumes value i.
    for (std::size_t i = 0; i < lines.size(); ++i)
        PressCast();
}

void ReadingRig::PressCast() { emit window->cmdTlb(ToolbarCommand::Cast)->Click(); }

void ReadingRig::PressReset() { emit window->cmdTlb(ToolbarCommand::Reset)->Click(); }

platform::ColorRef ReadingRig::FigureAt(int x, int y) const { return window->picHex()->hDC().GetPixel(x, y); }

bool ReadingRig::FigureHas(platform::ColorRef colour, int left, int top, int right, int bottom) const
{
    return BoundsOf(window->picHex()->hDC(), colour, platform::Rect{left, top, right, bottom}).has_value();
}

// Rows are 16 pixels apart, counted up from the bottom. Place 1 tops at ScaleHeight - 16 and place
// 6 at ScaleHeight - 96.
int ReadingRig::RowTop(int position) const { return window->picHex()->ScaleHeight() - 16 * position; }

std::array<bool, 10> ReadingRig::ToolbarRow() const { return testing_support::ToolbarRowOf(*window); }

QString SectionText(int number, int k)
{
    HexText text([](int resource) { return platform::LoadTextResource(resource); });
    text.LoadHexText(number);
    // The answer box keeps paragraphs, not the resource's line ends.
    return QString::fromStdU16String(text.section(k)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace quenlark::testing

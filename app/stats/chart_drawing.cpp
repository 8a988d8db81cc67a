/*
 * Draws a journal chart into a device context: a legend of the distinct series along the top, then
 * the chart's panels side by side, each with a title, a scale from zero, grid lines, one slot per
 * category and as many category labels as fit. DrawJournalChart fills and frames the whole area,
 * selects the font, takes a line height from measured digits, draws the legend and uses its bottom
 * as the top of every panel. It then divides the width among the panels by their category counts.
 * DrawPanel maps values linearly from zero to a rounded-up top that ScaleStep's step divides. The
 * colours come from PaletteChartColours, which reads the system colours at each call.
 */
#include "app/stats/chart_drawing.h"

#include "platform/device_context.h"
#include "platform/system_colors.h"
#include "ui/log_font.h"

#include <algorithm>
#include <cmath>

namespace quenlark {

namespace {

using platform::ColorRef;
using platform::DeviceContext;
using platform::Rect;

constexpr int kPad = 6;
constexpr int kSwatch = 14;
constexpr int kMarkThickness = 2;
constexpr int kDash = 4;

// Mixes each channel with integer arithmetic, truncating; for example, a channel of 255 mixed 18
// percent toward 0 gives (255 * 82 + 0) / 100 = 209.
ColorRef Blend(ColorRef from, ColorRef to, int percentOfTo)
{
    const auto mix = [percentOfTo](int a, int b) { return (a * (100 - percentOfTo) + b * percentOfTo) / 100; };
    return platform::Rgb(mix(platform::RedOf(from), platform::RedOf(to)),
                         mix(platform::GreenOf(from), platform::GreenOf(to)),
                         mix(platform::BlueOf(from), platform::BlueOf(to)));
}

struct TextSize {
    int width;
    int height;
};

// Relies on the calculate-rectangle flag filling `rect` with the text's extent, starting from an
// empty rectangle at the origin, so the width and height read back are the text's size.
TextSize Measure(DeviceContext& dc, const std::string& text)
{
    Rect rect{0, 0, 0, 0};
    dc.DrawText(text, rect, platform::DT_CALCRECT | platform::DT_SINGLELINE | platform::DT_NOPREFIX);
    return {rect.Width(), rect.Height()};
}

void Text(DeviceContext& dc, const std::string& text, Rect rect, std::uint32_t align)
{
    dc.DrawText(text, rect, align | platform::DT_SINGLELINE | platform::DT_NOPREFIX | platform::DT_VCENTER);
}

// Draws a bar kMarkThickness high, centred on `y`. A dashed mark steps 8 and fills 4, so for left
// 0 and right 14 it draws 0–4 and 8–12. A solid mark steps by the whole span and draws once.
// Nothing is drawn when right is not past left.
void HorizontalMark(DeviceContext& dc, int left, int right, int y, ColorRef colour, bool dashed)
{
    for (int x = left; x < right; x += dashed ? 2 * kDash : right - left) {
        const int end = dashed ? std::min(right, x + kDash) : right;
        dc.FillRect(Rect{x, y - kMarkThickness / 2, end, y - kMarkThickness / 2 + kMarkThickness}, colour);
    }
}

// Rounds to the nearest whole count, with halves away from zero, so 2.5 shows as 3.
std::string ScaleLabel(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }

// The legend: one entry per series name, in the order they first appear.
int DrawLegend(DeviceContext& dc, const JournalChart& chart, const ChartColours& colours, int width, int lineHeight)
{
    // Series are told apart by name and mark together, so one name drawn with two marks gets two
    // entries; the pointers stay valid for this call only.
    std::vector<const ChartSeries*> entries;
    for (const ChartPanel& panel : chart.panels) {
        for (const ChartSeries& series : panel.series) {
            const bool known = std::any_of(entries.begin(), entries.end(), [&series](const ChartSeries* entry) {
                return entry->name == series.name && entry->mark == series.mark;
            });
            if (!known)
                entries.push_back(&series);
        }
    }
    int x = kPad;
    int y = kPad;
    for (const ChartSeries* series : entries) {
        const int textWidth = Measure(dc, series->name).width;
        // Wraps when the entry would cross the right margin, but never for the first entry of a
        // row, so a name too long for any row still gets a row of its own; for example, width 200,
        // x 150 and text 40 give 150 + 14 + 6 + 40 = 210 > 194, so the entry wraps.
        if (x > kPad && x + kSwatch + kPad + textWidth > width - kPad) {
            x = kPad;
            y += lineHeight;
        }
        const int middle = y + lineHeight / 2;
        // A bar swatch is 4 shorter than kSwatch (14 - 4 = 10 high), so it sits inside the row.
        if (series->mark == SeriesMark::Bars)
            dc.FillRect(Rect{x, middle - kSwatch / 2 + 2, x + kSwatch, middle + kSwatch / 2 - 2}, colours.bars);
        else
            HorizontalMark(dc, x, x + kSwatch, middle, colours.text, series->mark == SeriesMark::DashedMarks);
        Text(dc, series->name, Rect{x + kSwatch + kPad / 2, y, x + kSwatch + kPad / 2 + textWidth, y + lineHeight},
             platform::DT_LEFT);
        x += kSwatch + kPad / 2 + textWidth + 2 * kPad;
    }
    // The bottom of the last row becomes the top of the panels; with no series at all it is still
    // one row down.
    return y + lineHeight;
}

void DrawPanel(DeviceContext& dc, const ChartPanel& panel, const ChartColours& colours, Rect area, int lineHeight)
{
    Text(dc, panel.title, Rect{area.left, area.top, area.right, area.top + lineHeight}, platform::DT_LEFT);
    // Starting at zero keeps the scale anchored at zero whatever the values are.
    double highest = 0;
    for (const ChartSeries& series : panel.series) {
        for (const double value : series.values)
            highest = std::max(highest, value);
    }

    const int plotTop = area.top + lineHeight + kPad;
    const int plotBottom = area.bottom - lineHeight - kPad / 2;
    const int plotHeight = plotBottom - plotTop;
    // A panel too short for a scale, or with no categories, keeps only its title; the later
    // divisions by the category count depend on this early return.
    if (plotHeight < lineHeight || panel.categories.empty())
        return;
    const double step = ScaleStep(highest, std::max(1, plotHeight / (2 * lineHeight)));
    // The highest value is rounded up to a whole number of steps, and the top is never less than
    // one step: highest 23 with step 5 gives ceil(4.6) * 5 = 25, and an all-zero panel still gets
    // a scale one step high.
    const double top = std::max(step, std::ceil(highest / step) * step);
    const int scaleWidth = Measure(dc, ScaleLabel(top)).width + kPad;
    const int plotLeft = area.left + scaleWidth;
    const int plotWidth = area.right - plotLeft;
    if (plotWidth <= 0)
        return;
    // Zero lands on plotBottom and `top` on plotTop; with top 25 and a plot 100 high, the value 10
    // sits 40 above the bottom.
    const auto yOf = [&](double value) { return plotBottom - static_cast<int>(std::lround(value / top * plotHeight)); };

    // The half-step slack keeps the top tick when repeated adding of a fractional step falls just
    // short of `top`.
    for (double tick = 0; tick <= top + step / 2; tick += step) {
        const int y = yOf(tick);
        dc.FillRect(Rect{plotLeft, y, area.right, y + 1}, tick == 0 ? colours.text : colours.grid);
        Text(dc, ScaleLabel(tick), Rect{area.left, y - lineHeight / 2, plotLeft - kPad / 2, y + lineHeight / 2},
             platform::DT_RIGHT);
    }

    const int count = static_cast<int>(panel.categories.size());
    const auto slotLeft = [&](int i) {
        // Slot edges are computed in long long and scaled as a proportion, so the leftover pixels
        // spread out and the last edge meets the right edge exactly; a width of 100 over 3 slots
        // gives 0, 33, 66 and 100.
        return plotLeft + static_cast<int>(static_cast<long long>(plotWidth) * i / count);
    };
    int widest = 0;
    for (const std::string& category : panel.categories)
        widest = std::max(widest, Measure(dc, category).width);
    const int slot = std::max(1, plotWidth / count);
    int labelEvery = 1;
    // Only every labelEvery-th slot is labelled, with the gap growing 1, 2, 4, 8; slots 10 wide
    // and a widest label of 30 need 36, so 1 and 2 fall short and 4 is used.
    while (labelEvery < count && labelEvery * slot < widest + kPad)
        labelEvery = labelEvery < 2 ? labelEvery + 1 : labelEvery * 2;

    for (int i = 0; i < count; ++i) {
        const int left = slotLeft(i);
        const int right = slotLeft(i + 1);
        // Bars leave a sixth of the slot on each side (5 for a slot 33 wide), and none when the
        // slot is under 4 wide.
        const int inset = (right - left) >= 4 ? std::max(1, (right - left) / 6) : 0;
        for (const ChartSeries& series : panel.series) {
            // Each series needs a value for every category of its panel; at() throws
            // std::out_of_range when one is short.
            const double value = series.values.at(static_cast<std::size_t>(i));
            const int y = yOf(value);
            switch (series.mark) {
            case SeriesMark::Bars:
                if (value > 0)
                    dc.FillRect(Rect{left + inset, y, right - inset, plotBottom}, colours.bars);
                break;
            case SeriesMark::Level: {
                HorizontalMark(dc, left, right, y, colours.text, false);
                // A step line: the levels of neighbouring bars are joined.
                if (i + 1 < count) {
                    const int next = yOf(series.values.at(static_cast<std::size_t>(i + 1)));
                    // Joins this level to the next with a 2-wide upright at the slot's right edge,
                    // lengthened by 1 at each end so that it meets both marks.
                    dc.FillRect(Rect{right - 1, std::min(y, next) - 1, right + 1, std::max(y, next) + 1}, colours.text);
                }
                break;
            }
            case SeriesMark::SolidMarks:
            case SeriesMark::DashedMarks:
                HorizontalMark(dc, left + inset / 2, right - inset / 2, y, colours.text,
                               series.mark == SeriesMark::DashedMarks);
                break;
            }
        }
        // The label box is twice the widest label and centred on the slot, so no label is cut off;
        // the thinning keeps neighbouring labels from overlapping.
        if (i % labelEvery == 0)
            Text(dc, panel.categories[static_cast<std::size_t>(i)],
                 Rect{(left + right) / 2 - widest, plotBottom + kPad / 2, (left + right) / 2 + widest, area.bottom},
                 platform::DT_CENTER);
    }
}

} // namespace

ChartColours PaletteChartColours()
{
    ChartColours colours{};
    colours.background = platform::GetSysColor(platform::COLOR_WINDOW);
    colours.text = platform::GetSysColor(platform::COLOR_WINDOWTEXT);
    // The grid is the background tinted 18 percent toward the text colour.
    colours.grid = Blend(colours.background, colours.text, 18);
    colours.bars = platform::GetSysColor(platform::COLOR_HIGHLIGHT);
    colours.frame = platform::GetSysColor(platform::COLOR_BTNSHADOW);
    return colours;
}

void DrawJournalChart(DeviceContext& dc, const JournalChart& chart, const ui::cLogFont& font,
                      const ChartColours& colours, int width, int height)
{
    dc.FillRect(Rect{0, 0, width, height}, colours.background);
    dc.FrameRect(Rect{0, 0, width, height}, colours.frame);
    font.SelectFont(dc);
    dc.SetTextColor(colours.text);
    // Measuring the digits gives the height of the scale labels; the 2 added leaves a little room
    // between rows.
    const int lineHeight = Measure(dc, "0123456789").height + 2;

    const int legendBottom = DrawLegend(dc, chart, colours, width, lineHeight);
    // Panels share the width by their number of categories, the small one never squeezed out.
    int categories = 0;
    // Each panel weighs as its category count, but never less than 6: with 3 and 12 categories the
    // weights are 6 and 12, and 400 usable pixels give 133 and 266.
    for (const ChartPanel& panel : chart.panels)
        categories += std::max<int>(6, static_cast<int>(panel.categories.size()));
    int left = kPad;
    // One kPad is kept before, between and after the panels.
    const int usable = width - kPad * (static_cast<int>(chart.panels.size()) + 1);
    for (const ChartPanel& panel : chart.panels) {
        const int share = categories > 0
            ? usable * std::max<int>(6, static_cast<int>(panel.categories.size())) / categories
            : usable;
        DrawPanel(dc, panel, colours, Rect{left, legendBottom + kPad / 2, left + share, height - kPad}, lineHeight);
        left += share + kPad;
    }
}

} // namespace quenlark

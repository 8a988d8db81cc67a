/*
 * Draws the picture area of a reading. DrawReadingFigure paints the background and the lines cast
 * so far. Once all six lines are there, it looks up the hexagram record by its row and passes it
 * to DrawHexagramHeading. That function draws the title, the table of both trigrams and the ruler
 * marks, and then refreshes the area once. Every place is a fixed pixel constant, and the table's
 * constants are built from one another so that cells, dividing lines and texts stay aligned.
 */
#include "text/reading_display.h"

#include "platform/color_ref.h"
#include "text/figure_words.h"
#include "ui/drawing.h"
#include "ui/figure.h"

#include <string>
#include <string_view>

namespace quenlark {

namespace {

using platform::kBlack;
using ui::OleColor;

constexpr OleColor kDarkBlue = platform::Rgb(0, 0, 144);
constexpr OleColor kTableFill = platform::Rgb(255, 255, 208);
constexpr OleColor kHeaderTop = platform::Rgb(224, 224, 255);
constexpr OleColor kHeaderBottom = platform::Rgb(144, 144, 255);

// The table: a header band over two rows, with the row labels to its left.
constexpr int kTableLeft = 160;
constexpr int kTableTop = 41;
constexpr int kTableWidth = 342;
constexpr int kTableHeight = 51;
constexpr int kTableRight = kTableLeft + kTableWidth;
// The table is 41..92 from top to bottom and 160..502 from left to right; its height of 51 is
// exactly three rows of 17, the header band and two trigram rows.
constexpr int kTableBottom = kTableTop + kTableHeight;
constexpr int kRowHeight = 17;
// The upper row starts at 58 and the lower row at 75.
constexpr int kUpperRowTop = kTableTop + kRowHeight;
constexpr int kLowerRowTop = kUpperRowTop + kRowHeight;
constexpr int kLabelLeft = 124;
constexpr int kLabelWidth = 36;
// Dividers of the four columns. Each column's text starts 3 pixels right of its divider: 258 to
// 261, 321 to 324, 413 to 416, and the table's left edge 160 to 163.
constexpr int kColumnLines[] = {258, 321, 413};

// Texts sit 2 pixels inside their cells; the columns start 3 pixels right of
// their dividing lines.
constexpr int kHeadTextTop = 43;
// Text tops are each row's top plus 2: 41 to 43, 58 to 60, 75 to 77.
constexpr int kUpperTextTop = 60;
constexpr int kLowerTextTop = 77;
constexpr int kLabelTextLeft = 127;
constexpr int kNameLeft = 163;
constexpr int kImageLeft = 261;
constexpr int kAttributeLeft = 324;
constexpr int kFamilyLeft = 416;

constexpr int kTitleLeft = 7;
constexpr int kTitleTop = 5;

// The mark font draws these bytes as a white circle and a white square.
constexpr std::string_view kGoverningMark = "\xA1";
constexpr std::string_view kConstitutingMark = "p";
// The legend mark shares its left edge with the label column, and the legend text starts 12 pixels
// to its right.
constexpr int kLegendMarkLeft = 124;
constexpr int kLegendTextLeft = 136;
constexpr int kLineMarkLeft = 7;

// Where each kind of ruler shows its mark in the legend.
struct RulerMark {
    std::string_view mark;
    int top;
    // Refers to a RulerLegend defined at namespace scope, so the reference stays valid for the
    // whole run.
    const RulerLegend& legend;
};

// The constituting legend sits at 100, above the governing one at 112. Each is drawn only when the
// record has rulers of that kind.
const RulerMark kGoverning{kGoverningMark, 112, kGoverningRuler};
const RulerMark kConstituting{kConstitutingMark, 100, kConstitutingRuler};

// Puts a trigram's four texts at the four column lefts on one text line.
void DrawTrigramRow(platform::DeviceContext& dc, const ui::cLogFont& font, const TrigramRecord& trigram, int top)
{
    ui::DrawTextAt(dc, TrigramSymbolAndName(trigram), font, kNameLeft, top, kDarkBlue);
    ui::DrawTextAt(dc, trigram.image, font, kImageLeft, top, kDarkBlue);
    ui::DrawTextAt(dc, trigram.attribute, font, kAttributeLeft, top, kDarkBlue);
    ui::DrawTextAt(dc, trigram.family, font, kFamilyLeft, top, kDarkBlue);
}

void DrawTrigramTable(platform::DeviceContext& dc, const ui::cLogFont& font, int lowerTrigram, int upperTrigram)
{
    // The fill and gradients go first and the frames and lines after them, so the gradients cannot
    // paint over any border.
    ui::DrawBox(dc, kTableLeft, kTableTop, kTableWidth, kTableHeight, kTableFill, false);
    ui::FillGradient(dc, kTableLeft, kTableTop, kTableWidth, kRowHeight, kHeaderTop, kHeaderBottom, true);
    ui::FillGradient(dc, kLabelLeft, kUpperRowTop, kLabelWidth, kRowHeight, kHeaderTop, kHeaderBottom, true);
    ui::FillGradient(dc, kLabelLeft, kLowerRowTop, kLabelWidth, kRowHeight, kHeaderTop, kHeaderBottom, true);

    // The label column's frame is one pixel wider than its cells, so that its
    // right edge falls on the table's left edge.
    ui::DrawBox(dc, kTableLeft, kTableTop, kTableWidth, kTableHeight, kBlack, true);
    ui::DrawBox(dc, kLabelLeft, kUpperRowTop, kLabelWidth + 1, 2 * kRowHeight, kBlack, true);
    // The upper row's line starts at the table's left edge. The lower row's line starts at the
    // label column, so it also splits "above" from "below".
    ui::DrawLine(dc, kTableLeft, kUpperRowTop, kTableRight, kUpperRowTop, kBlack);
    ui::DrawLine(dc, kLabelLeft, kLowerRowTop, kTableRight, kLowerRowTop, kBlack);
    for (const int x : kColumnLines)
        ui::DrawLine(dc, x, kTableTop, x, kTableBottom, kBlack);

    ui::DrawTextAt(dc, "above", font, kLabelTextLeft, kUpperTextTop, kBlack);
    ui::DrawTextAt(dc, "below", font, kLabelTextLeft, kLowerTextTop, kBlack);
    ui::DrawTextAt(dc, "Symbol, name", font, kNameLeft, kHeadTextTop, kBlack);
    ui::DrawTextAt(dc, "Image", font, kImageLeft, kHeadTextTop, kBlack);
    ui::DrawTextAt(dc, "Attribute", font, kAttributeLeft, kHeadTextTop, kBlack);
    ui::DrawTextAt(dc, "Family", font, kFamilyLeft, kHeadTextTop, kBlack);

    // The trigram numbers are used straight as indices, so callers must pass valid positions in
    // TrigramTable.
    DrawTrigramRow(dc, font, TrigramTable[static_cast<std::size_t>(upperTrigram)], kUpperTextTop);
    DrawTrigramRow(dc, font, TrigramTable[static_cast<std::size_t>(lowerTrigram)], kLowerTextTop);
}

// The legend beside the table, and the mark at the left end of each ruling line.
void DrawRulers(ui::PictureBox& area, const ui::FigureResources& resources, std::string_view rulers,
                const RulerMark& legend)
{
    // A hexagram with no rulers of this kind gets neither a legend nor any marks.
    if (rulers.empty())
        return;
    platform::DeviceContext& dc = area.hDC();
    ui::DrawTextAt(dc, legend.mark, resources.markFont, kLegendMarkLeft, legend.top, kBlack);
    // The legend text is drawn one pixel higher than its mark, and the number of ruling lines is
    // passed to choose its wording.
    ui::DrawTextAt(dc, RulerLegendText(legend.legend, rulers.size()), resources.legendFont, kLegendTextLeft,
                   legend.top - 1, kDarkBlue);
    for (const char digit : rulers) {
        const int top = ui::FigureRowTop(area.ScaleHeight(), digit - '0');
        ui::DrawTextAt(dc, legend.mark, resources.markFont, kLineMarkLeft, top, kBlack);
    }
}

} // namespace

const HexRecord* DrawReadingFigure(ui::PictureBox& area, const ui::FigureResources& resources, const Reading& reading,
                                   int which, int count)
{
    ui::PaintFigureBackground(area);
    for (int position = 1; position <= count; ++position)
        ui::DrawFigureLine(area, resources, position, reading.line(which, position), ui::kShownLine);
    // A figure still being cast shows its remaining places empty and gets no heading.
    if (count < kLineCount) {
        for (int position = count + 1; position <= kLineCount; ++position)
            ui::DrawFigureLine(area, resources, position, 0, ui::kEmptyPlace);
        return nullptr;
    }
    // The row gives the record and both trigrams.
    const int row = reading.hexRow(which);
    const HexRecord& record = HexByRow(row);
    DrawHexagramHeading(area, resources, record, LowerTrigram(row), UpperTrigram(row));
    return &record;
}

void DrawHexagramHeading(ui::PictureBox& area, const ui::FigureResources& resources, const HexRecord& record,
                         int lowerTrigram, int upperTrigram)
{
    platform::DeviceContext& dc = area.hDC();
    ui::DrawTextAt(dc, HexagramTitle(record), resources.titleFont, kTitleLeft, kTitleTop, kBlack);
    DrawTrigramTable(dc, resources.tableFont, lowerTrigram, upperTrigram);
    DrawRulers(area, resources, record.governingRulers, kGoverning);
    DrawRulers(area, resources, record.constitutingRulers, kConstituting);
    area.Refresh();
}

} // namespace quenlark

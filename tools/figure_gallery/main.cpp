// Renders the hexagram figure in each of its states onto one sheet:
//   figure_gallery <output.png>
// Uses the program's own pictures and fonts, on the offscreen platform.

#include "platform/device_context.h"
#include "platform/resources.h"
#include "ui/drawing.h"
#include "ui/figure.h"

#include <QApplication>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace quenlark;

// One row of the sheet: the caption printed above it and the function that paints that figure
// state into the shared picture box.
struct State {
    const char* caption;
    std::function<void(ui::PictureBox&, const ui::FigureResources&)> draw;
};

// Paints the background, then shows values[i] at position i + 1 and leaves the rest empty. For
// example, {6, 7, 8, 9} shows positions 1 to 4 and leaves 5 and 6 as empty places, and any values
// past kLineCount are ignored.
void ShowLines(ui::PictureBox& area, const ui::FigureResources& resources, const std::vector<LineValue>& values)
{
    ui::PaintFigureBackground(area);
    for (int position = 1; position <= kLineCount; ++position) {
        if (position <= static_cast<int>(values.size()))
            ui::DrawFigureLine(area, resources, position, values[static_cast<std::size_t>(position - 1)],
                               ui::kShownLine);
        else
            ui::DrawFigureLine(area, resources, position, 0, ui::kEmptyPlace);
    }
}

std::vector<State> States()
{
    // The order here is the top-to-bottom order of the sheet.
    return {
        {"Reset", [](ui::PictureBox& a, const ui::FigureResources& r) { ui::ResetFigure(a, r); }},
        {"Covered lines 1-3 (Blank on)",
         [](ui::PictureBox& a, const ui::FigureResources& r) {
             // The figure is reset first, so the covered lines are drawn over a fresh figure.
             ui::ResetFigure(a, r);
             for (int p = 1; p <= 3; ++p)
                 ui::DrawFigureLine(a, r, p, 0, ui::kCoveredLine);
         }},
        {"Shown lines 1-4: 6, 7, 8, 9",
         [](ui::PictureBox& a, const ui::FigureResources& r) {
             ShowLines(a, r, {6, 7, 8, 9});
         }},
        {"Complete: 9, 8, 7, 6, 7, 8",
         [](ui::PictureBox& a, const ui::FigureResources& r) {
             ShowLines(a, r, {9, 8, 7, 6, 7, 8});
         }},
        {"Complete: all old yang (9)",
         [](ui::PictureBox& a, const ui::FigureResources& r) {
             ShowLines(a, r, {9, 9, 9, 9, 9, 9});
         }},
        {"Complete: all old yin (6)",
         [](ui::PictureBox& a, const ui::FigureResources& r) {
             ShowLines(a, r, {6, 6, 6, 6, 6, 6});
         }},
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: figure_gallery <output.png>\n");
        return 2;
    }

    // One box serves every state, so each state's draw function must repaint all of it.
    ui::PictureBox area;
    area.SetSunkenBorder(true);
    area.resize(513, 132);
    ui::FigureResources resources;
    // A failed load is reported but is not fatal, and the sheet is still drawn.
    if (!ui::LoadFigureResources(resources, area.hDC()))
        std::fprintf(stderr, "figure_gallery: some pictures are missing from the resources; drawn without them\n");

    const std::vector<State> states = States();
    constexpr int kCaption = 20;
    constexpr int kGap = 10;
    // With the box at 513 x 132, cells are 20 + 132 + 10 = 162 high, and the sheet is 513 + 20 =
    // 533 wide and 6 * 162 + 10 = 982 high.
    const int cellHeight = kCaption + area.height() + kGap;
    auto sheet = platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr));
    sheet->SelectBitmap(
        sheet->CreateCompatibleBitmap(area.width() + 2 * kGap, static_cast<int>(states.size()) * cellHeight + kGap));
    sheet->FillRect(platform::Rect{0, 0, sheet->Extent().width, sheet->Extent().height}, platform::Rgb(255, 255, 255));

    int top = kGap;
    for (const State& state : states) {
        state.draw(area, resources);
        // The caption sits 3 pixels below the cell top, and the picture starts 20 below it.
        ui::DrawTextAt(*sheet, state.caption, resources.tableFont, kGap, top + 3, platform::Rgb(0, 0, 0));
        const platform::Bitmap shown = area.grab().toImage();
        // A fresh context per cell holds the captured image as the source of the copy.
        auto cell = platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr));
        cell->SelectBitmap(shown);
        sheet->BitBlt(kGap, top + kCaption, area.width(), area.height(), *cell, 0, 0);
        top += cellHeight;
    }

    // The sheet is written as PNG whatever the file's extension.
    if (!sheet->Bitmap().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "figure_gallery: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

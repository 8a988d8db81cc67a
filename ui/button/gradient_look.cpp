/*
 * The gradient look: a vertical gradient from the palette's raised colour, a fixed dark border
 * with softened corners, and inner edges chosen by state. Up runs the gradient downwards, then
 * draws the caption and border, then one of three edge sets. Down reverses the gradient on a base
 * 32 darker. Disabled is a flat fill with a border derived from the raised colour.
 */
#include "ui/button/button_looks.h"

#include <cmath>

namespace quenlark::ui::button {

namespace {

using platform::Rgb;

const ColorRef kBorder = Rgb(0, 60, 115);
const ColorRef kBorderCorner = Rgb(16, 77, 123);

struct EdgeSet {
    // ColouredEdges draws c1 as the inner ring, c2 as the bottom line, c3 and c4 as the two top
    // lines, and c5 as both side lines.
    ColorRef c1, c2, c3, c4, c5;
};
const EdgeSet kHotEdges{Rgb(255, 178, 49), Rgb(231, 150, 0), Rgb(255, 243, 206), Rgb(255, 219, 140),
                        Rgb(255, 203, 107)};
const EdgeSet kFocusEdges{Rgb(140, 174, 231), Rgb(107, 130, 239), Rgb(206, 231, 255), Rgb(189, 215, 247),
                          Rgb(181, 209, 240)};

// The step of row i of the gradient: 25 levels over the height, the ratio
// kept in single precision and halves rounded to even, as it always was.
int GradientStep(int i, int h)
{
    // With h = 50 the step is 0.5: row 1 gives -0.5, which rounds to even 0; row 3 gives -1.5,
    // which rounds to -2; row 50 gives -25.
    const float step = 25.0f / static_cast<float>(h);
    return static_cast<int>(std::nearbyint(-static_cast<double>(step) * i));
}

void BorderAndCorners(ButtonDrawing& d, ColorRef border, ColorRef corner)
{
    const int w = d.W();
    const int h = d.H();
    d.Frame(0, 0, w, h, border);
    d.Pixel(1, 1, corner);
    d.Pixel(1, h - 2, corner);
    d.Pixel(w - 2, 1, corner);
    d.Pixel(w - 2, h - 2, corner);
}

void ColouredEdges(ButtonDrawing& d, const EdgeSet& e)
{
    const int w = d.W();
    const int h = d.H();
    d.Frame(1, 2, w - 2, h - 4, e.c1);
    d.Line(2, h - 2, w - 2, h - 2, e.c2);
    d.Line(2, 1, w - 2, 1, e.c3);
    d.Line(1, 2, w - 1, 2, e.c4);
    d.Line(2, 3, 2, h - 3, e.c5);
    d.Line(w - 3, 3, w - 3, h - 3, e.c5);
}

void PlainEdges(ButtonDrawing& d)
{
    const int w = d.W();
    const int h = d.H();
    const ColorRef raised = d.Pal().raised;
    const auto c = [&](int n) { return d.Off(raised, n, true); };
    d.Line(2, h - 2, w - 2, h - 2, c(-48));
    d.Line(1, h - 3, w - 2, h - 3, c(-32));
    d.Line(w - 2, 2, w - 2, h - 2, c(-36));
    d.Line(w - 3, 3, w - 3, h - 3, c(-24));
    d.Line(2, 1, w - 2, 1, c(16));
    d.Line(1, 2, w - 2, 2, c(10));
    d.Line(1, 2, 1, h - 2, c(-5));
    d.Line(2, 3, 2, h - 3, c(-10));
}

void Up(ButtonDrawing& d)
{
    const int w = d.W();
    const int h = d.H();
    const ColorRef raised = d.Pal().raised;
    // Rows run from 1 to h, leaving row 0 to the border frame drawn afterwards; with h = 0 the
    // loop does nothing.
    for (int i = 1; i <= h; ++i)
        d.Line(0, i, w, i, d.Off(raised, GradientStep(i, h), true));
    d.CaptionUp();
    BorderAndCorners(d, kBorder, kBorderCorner);
    const ButtonPaint& p = d.Paint();
    // Hover wins over focus. The focus edges also mark the default button, but only when
    // showFocusRect is set.
    if (p.hovered)
        ColouredEdges(d, kHotEdges);
    else if (p.showFocusRect && (p.hasFocus || p.shownAsDefault))
        ColouredEdges(d, kFocusEdges);
    else
        PlainEdges(d);
}

void Down(ButtonDrawing& d)
{
    const int w = d.W();
    const int h = d.H();
    const ColorRef base = d.Off(d.Pal().raised, -32, true);
    for (int i = 1; i <= h; ++i)
        d.Line(0, h - i, w, h - i, d.Off(base, GradientStep(i, h), true));
    d.Caption(kCaptionPressed);
    BorderAndCorners(d, kBorder, kBorderCorner);
    const auto c = [&](int n) { return d.Off(base, n, true); };
    d.Line(2, h - 2, w - 2, h - 2, c(16));
    d.Line(1, h - 3, w - 2, h - 3, c(10));
    d.Line(w - 2, 2, w - 2, h - 2, c(5));
    d.Line(w - 3, 3, w - 3, h - 3, d.Pal().raised);
    d.Line(2, 1, w - 2, 1, c(-32));
    d.Line(1, 2, w - 2, 2, c(-24));
    d.Line(1, 2, 1, h - 2, c(-32));
    d.Line(2, 2, 2, h - 2, c(-22));
}

void Disabled(ButtonDrawing& d)
{
    const ColorRef raised = d.Pal().raised;
    d.Fill(0, 0, d.W(), d.H(), d.Off(raised, -24, true));
    d.Caption(kCaptionGradientDisabled);
    BorderAndCorners(d, d.Off(raised, -84, true), d.Off(raised, -72, true));
}

} // namespace

ButtonLook GradientLook() { return ButtonLook{Up, Down, Disabled}; }

} // namespace quenlark::ui::button

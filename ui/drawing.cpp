/*
 * Thin wrappers over the device context that resolve every colour argument, system colours
 * included, before drawing; the gradient routine also builds the two corner vertices the context's
 * gradient fill takes.
 */
#include "ui/drawing.h"

namespace quenlark::ui {

namespace {

platform::TriVertex Vertex(int x, int y, platform::ColorRef colour)
{
    platform::TriVertex vertex;
    vertex.x = x;
    vertex.y = y;
    // Vertex channels are 16-bit, so each 8-bit channel is scaled by 256: 255 becomes 65280.
    vertex.red = static_cast<std::uint16_t>(platform::RedOf(colour) * 256);
    vertex.green = static_cast<std::uint16_t>(platform::GreenOf(colour) * 256);
    vertex.blue = static_cast<std::uint16_t>(platform::BlueOf(colour) * 256);
    vertex.alpha = 0;
    return vertex;
}

} // namespace

void FillGradient(platform::DeviceContext& dc, int left, int top, int width, int height, OleColor colour1,
                  OleColor colour2, bool vertical)
{
    // The high byte is cleared after resolving so only red, green and blue reach the vertices.
    const platform::ColorRef from = ResolveColor(colour1) & 0x00FFFFFFu;
    const platform::ColorRef to = ResolveColor(colour2) & 0x00FFFFFFu;
    // The second vertex is the far corner at (left + width, top + height), so the two colours span
    // the whole box.
    dc.GradientFill(Vertex(left, top, from), Vertex(left + width, top + height, to),
                    vertical ? platform::GRADIENT_FILL_RECT_V : platform::GRADIENT_FILL_RECT_H);
}

void DrawTextAt(platform::DeviceContext& dc, std::string_view text, const cLogFont& font, int left, int top,
                OleColor colour)
{
    dc.SetTextColor(ResolveColor(colour));
    font.SelectFont(dc);
    // An empty rectangle at the corner, together with DT_NOCLIP, lets the text run out from it
    // unclipped.
    platform::Rect where{left, top, left, top};
    dc.DrawText(text, where, platform::DT_NOCLIP);
}

void DrawLine(platform::DeviceContext& dc, int x1, int y1, int x2, int y2, OleColor colour)
{
    dc.DrawLine(platform::Point{x1, y1}, platform::Point{x2, y2}, ResolveColor(colour));
}

void DrawBox(platform::DeviceContext& dc, int left, int top, int width, int height, OleColor colour, bool frameOnly)
{
    const platform::Rect box = platform::Rect::FromSize(left, top, width, height);
    if (frameOnly)
        dc.FrameRect(box, ResolveColor(colour));
    else
        dc.FillRect(box, ResolveColor(colour));
}

void TransparentCopy(platform::DeviceContext& destination, int left, int top, int width, int height,
                     const platform::DeviceContext& source, int sourceLeft, int sourceTop, int sourceWidth,
                     int sourceHeight, OleColor transparent)
{
    destination.TransparentBlt(left, top, width, height, source, sourceLeft, sourceTop, sourceWidth, sourceHeight,
                               ResolveColor(transparent));
}

} // namespace quenlark::ui

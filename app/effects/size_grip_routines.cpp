/*
 * Draws, hit-tests and repaints the size grip using the geometry and decisions of the size-grip
 * logic; DrawSizeGrip fills `square`, which the other two routines then read.
 */
#include "app/effects/size_grip_routines.h"

#include "app/logic/size_grip.h"
#include "platform/device_context.h"
#include "platform/window_procedure.h"
#include "platform/window_services.h"

namespace quenlark {

void DrawSizeGrip(QWidget* window, platform::Rect& square)
{
    if (window == nullptr)
        return;
    // The square is worked out again from the current client rect at every paint, so the caller's
    // copy follows each resize.
    square = SizeGripSquare(platform::GetClientRect(window));
    const auto dc = platform::GetDC(window);
    for (const GripLine& line : SizeGripLines(square))
        dc->DrawLine(line.from, line.to, line.color);
}

void HitTestSizeGrip(QWidget* window, const platform::Rect& square, platform::LParam lParam, platform::LResult& result)
{
    if (window == nullptr)
        return;
    const platform::Point client = platform::ScreenToClient(window, platform::PointFromLParam(lParam));
    result = SizeGripHitTest(square, client, result);
}

void InvalidateSizeGrip(QWidget* window, const platform::Rect& square)
{
    if (window == nullptr)
        return;
    // Either only the old square is invalidated or, when the logic decides otherwise, a paint
    // message is posted for the window.
    if (SizeGripRepaint(square, platform::GetClientRect(window)) == GripRepaint::InvalidateSquare)
        platform::InvalidateRect(window, square);
    else
        platform::PostMessage(window, platform::WM_PAINT);
}

} // namespace quenlark

#pragma once

#include "platform/geometry.h"

#include <cstdint>

class QWidget;

namespace quenlark::platform {

// A window is a widget: top-level forms and child controls alike.
using WindowHandle = QWidget*;

using MessageId = std::uint32_t;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// The messages that hooked windows receive.
constexpr MessageId WM_SIZE = 5;            // after a size change; lParam: client width, height
constexpr MessageId WM_PAINT = 15;          // the window is being painted
constexpr MessageId WM_SYSCOLORCHANGE = 21; // the system colours (the palette) changed
constexpr MessageId WM_GETMINMAXINFO = 36;  // size limits; lParam points to a MinMaxInfo
constexpr MessageId WM_DISPLAYCHANGE = 126; // wParam: bits per pixel; lParam: screen width, height
constexpr MessageId WM_NCHITTEST = 132;     // lParam: screen point; the result says what is there
constexpr MessageId WM_MOUSELEAVE = 675;    // the pointer left, after TrackMouseLeave
constexpr MessageId WM_PAINTREQUEST = 771;  // a posted request to paint the window's background again
constexpr MessageId WM_PRINTCLIENT = 792;   // wParam: the DeviceContext* to draw the client image into

// WM_SIZE kinds.
constexpr WParam SIZE_RESTORED = 0;
constexpr WParam SIZE_MINIMIZED = 1;
constexpr WParam SIZE_MAXIMIZED = 2;

// WM_NCHITTEST results.
constexpr LResult HTNOWHERE = 0;
constexpr LResult HTCLIENT = 1;
constexpr LResult HTCAPTION = 2;
constexpr LResult HTSYSMENU = 3;
constexpr LResult HTMINBUTTON = 8;
constexpr LResult HTLEFT = 10;
constexpr LResult HTRIGHT = 11;
constexpr LResult HTTOP = 12;
constexpr LResult HTTOPLEFT = 13;
constexpr LResult HTTOPRIGHT = 14;
constexpr LResult HTBOTTOM = 15;
constexpr LResult HTBOTTOMLEFT = 16;
constexpr LResult HTBOTTOMRIGHT = 17;
constexpr LResult HTCLOSE = 20;

// WM_PRINTCLIENT flags.
constexpr LParam PRF_CLIENT = 4;

struct Point32 {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The size-limit record of WM_GETMINMAXINFO, 40 bytes, in pixels of the
// whole window (its frame included).
struct MinMaxInfo {
    Point32 reserved;
    Point32 maxSize;
    Point32 maxPosition;
    Point32 minTrackSize;
    Point32 maxTrackSize;
};
static_assert(sizeof(MinMaxInfo) == 40);

constexpr LParam MakeLParam(int low, int high)
{
    return static_cast<LParam>(static_cast<std::int32_t>((static_cast<std::uint32_t>(low) & 0xFFFFu)
                                                         | ((static_cast<std::uint32_t>(high) & 0xFFFFu) << 16)));
}

constexpr int LoWord(LParam value) { return static_cast<int>(static_cast<std::uint32_t>(value) & 0xFFFFu); }
constexpr int HiWord(LParam value) { return static_cast<int>((static_cast<std::uint32_t>(value) >> 16) & 0xFFFFu); }

// The signed point packed into an lParam (screen points may be negative).
constexpr Point PointFromLParam(LParam value)
{
    return Point{static_cast<std::int16_t>(LoWord(value)), static_cast<std::int16_t>(HiWord(value))};
}

} // namespace quenlark::platform

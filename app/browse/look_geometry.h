#pragma once

#include "app/logic/main_layout.h"
#include "platform/window_types.h"
#include "platform/work_area.h"

namespace quenlark {

// The browse window's size limits, in pixels of the whole window, for a
// frame (outer size less client size) of `frameWidthTwips` x
// `frameHeightTwips`: the client area stays between 240 x 191 and 804 x 774
// pixels whatever the frame, and the window no larger than the work area.
// Maximised, it stands at the work area's top-left corner.
platform::MinMaxInfo LookSizeLimits(int frameWidthTwips, int frameHeightTwips, const platform::WorkArea& workArea);

// The list fills the client area less a 150-twip margin all round.
TwipRect LookListPlace(int clientWidthTwips, int clientHeightTwips);

// The list as it is first placed: just wide enough for four columns of
// icons beside a vertical scroll bar `scrollBarPixels` wide, inside a frame
// `framePixels` wide all round; about four rows high.
TwipRect LookListAtLoad(int scrollBarPixels, int framePixels);

// The client size, in twips, that leaves the margin round `list`.
platform::Size LookClientAround(const TwipRect& list);

// The icons stand in rows from the top, left to right in number order, one
// per 96 x 96 pixel cell; a row holds as many cells as fit into `widthPixels`
// (the list's inside, less its vertical scroll bar) with the last pixel
// column to spare, at least one.
inline constexpr int kLookIconSpacing = 96;
int LookIconColumns(int widthPixels);
// Column and row of the cell of hexagram `number` (1..64).
platform::Point LookIconCell(int number, int columns);

} // namespace quenlark

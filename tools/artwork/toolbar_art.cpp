/*
 * Looks up the drawing function for button index in a table kept in toolbar order and passes it to
 * toolbar::Render with the scale; at() throws std::out_of_range outside 0..8.
 */
#include "toolbar_art.h"

#include "toolbar_icons.h"
#include "toolbar_style.h"

#include <array>

namespace quenlark::artwork {

QImage MakeToolbarPicture(int index, int scale)
{
    using Draw = void (*)(QPainter&);
    // In the order of the toolbar's buttons.
    static constexpr std::array<Draw, kToolbarPictureCount> kDrawings = {
        toolbar::DrawCast,   toolbar::DrawReset,   toolbar::DrawReload, toolbar::DrawSave, toolbar::DrawSearch,
        toolbar::DrawBrowse, toolbar::DrawOptions, toolbar::DrawHelp,   toolbar::DrawExit,
    };
    return toolbar::Render(kDrawings.at(static_cast<std::size_t>(index)), scale);
}

} // namespace quenlark::artwork

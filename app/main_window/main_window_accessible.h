#pragma once

#include "text/figure_words.h"

namespace quenlark {

class frmMain;

namespace ui {
class PictureBox;
}

// Names a screen reader gives the main window's controls that show no text
// of their own: the boxes, and the buttons with a picture or a symbol.
void NameMainWindowControls(frmMain& main);

// Puts what the figure now shows into its name and description.
void ShowFigureWords(ui::PictureBox& figure, const FigureWords& words);

} // namespace quenlark

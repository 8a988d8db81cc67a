#pragma once

#include <QString>

class QWidget;

namespace quenlark::ui {

class cButton;

// The buttons of the program's dialogs all look alike: 1200 x 390 twips, a
// raised face in the dialog grey, black captions in Tahoma 9, the arrow
// pointer.
inline constexpr int kDialogButtonWidth = 1200;
inline constexpr int kDialogButtonHeight = 390;
cButton* MakeDialogButton(QWidget* parent, const QString& caption);

// Places a control by its left, top, width and height in twips; a negative
// size, which a window squeezed to nothing would ask for, becomes 0.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

// The window's client size in twips.
int ClientWidthTwips(const QWidget* window);
int ClientHeightTwips(const QWidget* window);

} // namespace quenlark::ui

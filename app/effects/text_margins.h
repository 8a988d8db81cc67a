#pragma once

class QWidget;

namespace quenlark {

// Inner margins of 2 pixels left and right, so text does not touch the
// border. Works on one-line and multi-line text boxes.
void SetTextMargins(QWidget* textBox);

} // namespace quenlark

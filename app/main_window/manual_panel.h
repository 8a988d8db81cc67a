#pragma once

#include "ui/colors.h"

#include <QFrame>
#include <QString>

#include <array>

class QLabel;

namespace quenlark {

class Reading;

namespace ui {
class cButton;
class PictureBox;
} // namespace ui

// The panel over the figure that enters lines by hand: a button for each
// value, nine at the top, each with its digit beside it, and the button that
// takes the last line back. It reads the reading only to name the place a
// button fills; the owner enters the lines and shows the tips.
class ManualPanel final : public QFrame {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/button/button.h")

public:
    // Made hidden, as a child of `figure`.
    ManualPanel(ui::PictureBox& figure, const Reading& reading);

    ui::cButton* cmdMan(int value) const { return cmdMan_.at(static_cast<std::size_t>(value - 6)); }
    ui::cButton* cmdDelete() const { return cmdDelete_; }

    // Once the figure has its size: the line pictures, the faces under the
    // pointer (the delete button's as `deleteHover`), and the panel's place
    // in the figure's lower part.
    void SetUp(ui::OleColor deleteHover);

    // Manual entry ends: the panel and its delete button go.
    void Close();
    // A line of `value` is in: there is one to take back now, and the button
    // under the pointer names the place it fills next.
    void LineAdded(int value);
    // The last line went: the delete button names the line before it, or
    // goes with the last one.
    void LineTakenBack();

signals:
    void LineChosen(int value);
    void TakeBackChosen();
    // A tip made for the control as the pointer enters it, or the pointer left it.
    void TipMade(ui::cButton* control, const QString& tip);
    void TipLeft(ui::cButton* control);

private:
    void ShowDeleteTip();

    ui::PictureBox& figure_;
    const Reading& reading_;
    std::array<ui::cButton*, 4> cmdMan_{}; // values 6..9
    ui::cButton* cmdDelete_ = nullptr;
    std::array<QLabel*, 10> lblStatic_{}; // 0 the panel's title, 6..9 the digits
};

} // namespace quenlark

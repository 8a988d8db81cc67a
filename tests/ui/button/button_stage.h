#pragma once

#include "ui/button/button.h"

#include <QWidget>

#include <memory>

namespace quenlark::testing {

using platform::ColorRef;
using platform::Rgb;

// The classic desktop colours, so that the system scheme draws known pixels.
struct Classic {
    static constexpr ColorRef kFace = Rgb(212, 208, 200);
    static constexpr ColorRef kHighlight = Rgb(255, 255, 255);
    static constexpr ColorRef kLight = Rgb(223, 223, 223);
    static constexpr ColorRef kShadow = Rgb(128, 128, 128);
    static constexpr ColorRef kDarkShadow = Rgb(64, 64, 64);
    static constexpr ColorRef kText = Rgb(0, 0, 0);
    static constexpr ColorRef kSelection = Rgb(10, 36, 106);
};
void UseClassicColours();

// A shown, active window holding one button (and a second one to take the
// focus), with the button at (20, 20).
class ButtonStage {
public:
    explicit ButtonStage(int type, QSize size = QSize(75, 25));
    // Lets go of any mouse button a test left pressed, so the next test starts clean.
    ~ButtonStage();

    ui::cButton& Button() { return *button_; }
    ui::cButton& Other() { return *other_; }
    QWidget& Window() { return *window_; }

    // A pixel of the button's kept image.
    ColorRef Pixel(int x, int y) const;
    QPoint Centre() const { return button_->rect().center(); }
    // A point on the window, clear of both buttons.
    QPoint Outside() const { return QPoint(5, 5); }

private:
    std::unique_ptr<QWidget> window_;
    ui::cButton* button_;
    ui::cButton* other_;
};

} // namespace quenlark::testing

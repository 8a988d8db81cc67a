/*
 * Builds the widget harness the button looks tests draw on. UseClassicColours sets the application
 * palette once, so drawn colours equal the Classic constants. Each ButtonStage makes a window
 * holding the tested button and a second one, shows and activates it, then parks the focus and the
 * pointer away from the tested button. Pixel reads the button's own rendered image, and the
 * destructor releases any mouse button a test left held.
 */
#include "tests/ui/button/button_stage.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

namespace quenlark::testing {

namespace {

QColor ToQColor(ColorRef c) { return QColor(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)); }

} // namespace

void UseClassicColours()
{
    QPalette palette = QApplication::palette();
    const auto set = [&palette](QPalette::ColorRole role, ColorRef colour) {
        // Every colour group is set so inactive and disabled drawing use the same colours as
        // active.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, ToQColor(colour));
    };
    set(QPalette::Button, Classic::kFace);
    set(QPalette::Window, Classic::kFace);
    set(QPalette::ButtonText, Classic::kText);
    set(QPalette::WindowText, Classic::kText);
    set(QPalette::Light, Classic::kHighlight);
    set(QPalette::Midlight, Classic::kLight);
    set(QPalette::Dark, Classic::kShadow);
    set(QPalette::Shadow, Classic::kDarkShadow);
    set(QPalette::Highlight, Classic::kSelection);
    QApplication::setPalette(palette);
}

ButtonStage::ButtonStage(int type, QSize size) : window_(std::make_unique<QWidget>())
{
    // Room for the tested button at (20, 20) and the other one below it at (20, 80).
    window_->resize(220, 120);
    button_ = new ui::cButton(window_.get());
    button_->setObjectName(QStringLiteral("cmdTest"));
    button_->SetButtonType(type);
    button_->SetCaption(QStringLiteral("&Save"));
    button_->setGeometry(QRect(QPoint(20, 20), size));
    other_ = new ui::cButton(window_.get());
    other_->setGeometry(QRect(QPoint(20, 80), QSize(75, 25)));
    window_->show();
    window_->activateWindow();
    // If the window never becomes active, the check fails and the rest of the setup is skipped.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // The tested button starts without the focus, and with the pointer off
    // it: a move to where the pointer already is would not be reported.
    other_->setFocus();
    QTest::mouseMove(window_.get(), Outside());
}

ButtonStage::~ButtonStage()
{
    // Releases only the buttons Qt reports held, such as a press left by entering the Down state.
    for (Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (QApplication::mouseButtons() & held)
            QTest::mouseRelease(window_.get(), held, Qt::NoModifier, Outside());
    }
}

ColorRef ButtonStage::Pixel(int x, int y) const
{
    // Reads the button's Image() instead of grabbing the screen, and packs it with Rgb so it
    // compares directly with ColorRef constants.
    const QRgb pixel = button_->Image().pixel(x, y);
    return Rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

} // namespace quenlark::testing

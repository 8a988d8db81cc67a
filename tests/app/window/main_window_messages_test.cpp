/*
 * Loads the main window through MainWindowRig and sends it messages through platform::SendMessage:
 * hit tests, client printing into a canvas and display-mode changes. It also changes the
 * application palette and checks the tiled background the window paints. Pixels from Qt grabs and
 * from the background tile are both turned into ColorRef values, so the two sides compare as the
 * same type.
 */
#include "tests/app/window/main_window_rig.h"
#include "tests/support/headless_session.h"
#include "tests/support/pixels.h"

#include "app/logic/answer_color.h"
#include "app/logic/background_tint.h"
#include "platform/device_context.h"
#include "platform/system_colors.h"
#include "platform/window_procedure.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace quenlark::testing {
namespace {

using MainWindowMessages = HeadlessWindowTest;
using platform::Rgb;

// Builds a ColorRef from the grabbed pixel's red, green and blue, dropping alpha.
platform::ColorRef PixelOf(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return Rgb(qRed(p), qGreen(p), qBlue(p));
}

platform::ColorRef TilePixel(const Dib24& tile, int x, int y)
{
    // The tile repeats, so x and y wrap by its size, and each pixel is three bytes in blue, green,
    // red order, hence p[2] first. For example, with a tile 256 pixels wide, x = 530 reads column
    // 18.
    const std::uint8_t* p = tile.RowFromTop(y % tile.Height()) + 3 * (x % tile.Width());
    return Rgb(p[2], p[1], p[0]);
}

TEST_F(MainWindowMessages, TheClientAreaShowsTheTiledBackground)
{
    MainWindowRig rig;
    frmMain& main = rig.Load();
    ASSERT_FALSE(rig.background.IsEmpty());
    const QImage shown = main.grab().toImage();
    // Between the toolbar and the question box, and right of the figure.
    for (const QPoint p : {QPoint(3, 66), QPoint(120, 67), QPoint(530, 150), QPoint(200, 636)})
        EXPECT_EQ(PixelOf(shown, p.x(), p.y()), TilePixel(rig.background.Copy(), p.x(), p.y()))
            << p.x() << "," << p.y();
}

TEST_F(MainWindowMessages, HitTestsOutsideCaptionAndButtonsAnswerClient)
{
    MainWindowRig rig;
    frmMain& main = rig.Load();
    const QPoint inside = main.mapToGlobal(QPoint(10, 10));
    // A point inside the client area and one just outside its top-left corner both answer
    // HTCLIENT.
    EXPECT_EQ(platform::SendMessage(&main, platform::WM_NCHITTEST, 0, platform::MakeLParam(inside.x(), inside.y())),
              platform::HTCLIENT);
    const QPoint outside = main.mapToGlobal(QPoint(-5, -5));
    EXPECT_EQ(platform::SendMessage(&main, platform::WM_NCHITTEST, 0, platform::MakeLParam(outside.x(), outside.y())),
              platform::HTCLIENT);
}

TEST_F(MainWindowMessages, PrintClientCopiesTheWindowAsShown)
{
    MainWindowRig rig;
    frmMain& main = rig.Load();
    const auto canvas = MakeCanvas(main.width(), main.height(), Rgb(1, 2, 3));
    // The canvas is first filled with Rgb(1, 2, 3), so any pixel left unprinted would differ from
    // the grab.
    platform::SendMessage(&main, platform::WM_PRINTCLIENT, platform::ToWParam(canvas.get()), platform::PRF_CLIENT);
    const QImage shown = main.grab().toImage();
    for (const QPoint p : {QPoint(20, 20), QPoint(3, 66), QPoint(300, 400)})
        EXPECT_EQ(canvas->GetPixel(p.x(), p.y()), PixelOf(shown, p.x(), p.y())) << p.x() << "," << p.y();
}

TEST_F(MainWindowMessages, AColourChangeRecoloursTheAnswerBoxAndRetintsTheBackground)
{
    MainWindowRig rig;
    frmMain& main = rig.Load();
    const QPalette saved = QApplication::palette();
    QPalette changed = saved;
    changed.setColor(QPalette::Button, QColor(90, 120, 150));
    QApplication::setPalette(changed);
    QApplication::processEvents();

    const platform::ColorRef face = platform::GetSysColor(platform::COLOR_BTNFACE);
    // GetSysColor follows Qt's palette here: the button colour just set is what COLOR_BTNFACE
    // reports.
    ASSERT_EQ(face, Rgb(90, 120, 150));
    const QColor back = main.txtAnswer()->palette().color(QPalette::Base);
    EXPECT_EQ(Rgb(back.red(), back.green(), back.blue()), AnswerBackColor(face));
    const platform::ColorRef average = AverageColor(rig.background.Copy());
    // The background is retinted so that its average matches the new button face within one step
    // per channel.
    EXPECT_NEAR(platform::RedOf(average), 90, 1);
    EXPECT_NEAR(platform::GreenOf(average), 120, 1);
    EXPECT_NEAR(platform::BlueOf(average), 150, 1);
    // The original palette is put back so later tests see the colours they started with.
    QApplication::setPalette(saved);
    QApplication::processEvents();
}

TEST_F(MainWindowMessages, APoorDisplayModeOnlyWarns)
{
    MainWindowRig rig;
    frmMain& main = rig.Load();
    std::vector<QString> texts;
    const auto answer = [&texts](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        texts.push_back(box->text());
        box->accept();
    };
    // Two modal boxes are expected in turn, and each is checked as a warning and accepted.
    ExpectModal(answer);
    ExpectModal(answer);
    // 8 bits per pixel at 1024 by 600 raises both warnings, resolution first and then colours, and
    // the window stays shown.
    platform::SendMessage(&main, platform::WM_DISPLAYCHANGE, 8, platform::MakeLParam(1024, 600));
    EXPECT_EQ(texts,
              (std::vector<QString>{QStringLiteral("Quenlark isn't happy at this screen resolution"),
                                    QStringLiteral("Quenlark isn't happy at with so few colors!")}));
    EXPECT_TRUE(main.isVisible());
    // A good mode says nothing.
    platform::SendMessage(&main, platform::WM_DISPLAYCHANGE, 24, platform::MakeLParam(1920, 1080));
}

} // namespace
} // namespace quenlark::testing

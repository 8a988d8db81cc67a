#include "ui/picture_box.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace quenlark::ui {
namespace {

constexpr platform::ColorRef kInk = platform::Rgb(10, 20, 30);

// A window places its controls before it is first shown, and Qt sends a
// hidden widget no resize event; the kept image must follow all the same.
TEST(PictureBox, AHiddenBoxDrawsOverItsWholeNewGeometry)
{
    QWidget window;
    auto* area = new PictureBox(&window);
    area->SetSunkenBorder(true);
    area->setGeometry(10, 70, 513, 132);
    ASSERT_FALSE(window.isVisible());

    platform::DeviceContext& dc = area->hDC();
    EXPECT_EQ(dc.Extent(), (platform::Size{509, 128}));
    dc.SetPixel(508, 127, kInk);
    EXPECT_EQ(dc.GetPixel(508, 127), kInk);

    // Shown at last, the box keeps what was drawn while it was hidden.
    window.resize(600, 300);
    window.show();
    EXPECT_EQ(area->hDC().GetPixel(508, 127), kInk);
    const QImage shown = area->grab().toImage();
    EXPECT_EQ(shown.pixel(2 + 508, 2 + 127), qRgb(10, 20, 30));
}

TEST(PictureBox, ShrinkingKeepsTheTopLeftOfTheImage)
{
    PictureBox area;
    area.setGeometry(0, 0, 100, 50);
    area.hDC().SetPixel(3, 4, kInk);
    area.setGeometry(0, 0, 40, 30);
    EXPECT_EQ(area.hDC().Extent(), (platform::Size{40, 30}));
    EXPECT_EQ(area.hDC().GetPixel(3, 4), kInk);
}

} // namespace
} // namespace quenlark::ui

/*
 * Renders every button type in every pose, with and without a picture, onto one image, then a row
 * of toolbar buttons. DrawButtonGallery switches the application to a fixed grey palette, sizes
 * the sheet from the layout constants and draws the labels itself. For each cell, one Stage builds
 * a fresh cButton on its shown host, dresses it through a callback, strikes the pose and paints
 * the button's image through its mask. The Stage and its host last for the whole drawing, while
 * each button lasts for one Shoot call.
 */
#include "tools/button_gallery/gallery_sheet.h"

#include "tools/button_gallery/button_poses.h"
#include "tools/button_gallery/sample_pictures.h"
#include "ui/button/button_type.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <functional>
#include <memory>

namespace quenlark::tools {

namespace {

// With the five poses the sheet is 96 + 5 * 112 = 656 pixels wide, and grid cells start to the
// right of this label column.
constexpr int kLabelWidth = 96;
constexpr int kHeaderHeight = 26;
constexpr int kCellWidth = 112;
constexpr int kCellHeight = 48;
// Toolbar cells are narrower than grid cells and hold a 53-pixel button, packed from the left
// without centring.
constexpr int kToolbarCellWidth = 70;
constexpr int kToolbarRowHeight = 74;

// The classic desktop colours, so the system scheme looks as it was drawn for.
void UseClassicColours()
{
    QPalette palette = QApplication::palette();
    const auto set = [&palette](QPalette::ColorRole role, QColor colour) {
        // Each colour goes into all three groups, so it does not change with the window's state.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, colour);
    };
    set(QPalette::Button, QColor(212, 208, 200));
    set(QPalette::Window, QColor(212, 208, 200));
    set(QPalette::ButtonText, QColor(0, 0, 0));
    set(QPalette::WindowText, QColor(0, 0, 0));
    set(QPalette::Light, QColor(255, 255, 255));
    set(QPalette::Midlight, QColor(223, 223, 223));
    set(QPalette::Dark, QColor(128, 128, 128));
    set(QPalette::Shadow, QColor(64, 64, 64));
    set(QPalette::Highlight, QColor(10, 36, 106));
    QApplication::setPalette(palette);
}

// Makes a button on the stage, lets `setUp` dress it, strikes the pose and
// copies what it drew, through its window shape, onto the sheet.
class Stage {
public:
    Stage() : host_(std::make_unique<QWidget>())
    {
        host_->resize(400, 200);
        host_->setAutoFillBackground(true);
        QPalette palette = host_->palette();
        palette.setColor(QPalette::Window, QColor(255, 255, 208));
        host_->setPalette(palette);
        host_->show();
    }

    void Shoot(QPainter& sheet, QPoint at, QSize size, Pose pose, const std::function<void(ui::cButton&)>& setUp)
    {
        // A new button is made on each call and destroyed when Shoot returns, so no setting
        // carries over from one cell to the next.
        ui::cButton button(host_.get());
        button.setObjectName(QStringLiteral("cmdSample"));
        button.setGeometry(QRect(QPoint(20, 20), size));
        // The button is dressed before it is shown and struck, so the pose is taken with the final
        // type, caption and picture.
        setUp(button);
        button.show();
        Strike(button, pose);
        sheet.save();
        // An empty mask means a plain rectangle. Otherwise the mask, which is in button
        // coordinates, is moved to the cell's corner so only the button's own shape reaches the
        // sheet.
        if (!button.mask().isEmpty())
            sheet.setClipRegion(button.mask().translated(at));
        sheet.drawImage(at, button.Image());
        sheet.restore();
    }

private:
    std::unique_ptr<QWidget> host_;
};

void Label(QPainter& sheet, const QRect& area, const QString& text, int flags = Qt::AlignCenter)
{
    sheet.setPen(Qt::black);
    sheet.drawText(area, flags, text);
}

} // namespace

QImage DrawButtonGallery()
{
    UseClassicColours();
    const int poses = static_cast<int>(std::size(kPoses));
    const int rows = 14 * 2;
    const int width = kLabelWidth + poses * kCellWidth;
    // Worked through: 26 + 28 * 48 + 26 + 74 = 1470 pixels for the pose header, the grid, the
    // toolbar label and the toolbar strip.
    const int height = kHeaderHeight + rows * kCellHeight + kHeaderHeight + kToolbarRowHeight;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter painter(&sheet);
    QFont labelFont = QApplication::font();
    labelFont.setPointSize(8);
    painter.setFont(labelFont);

    for (int p = 0; p < poses; ++p) {
        Label(painter, QRect(kLabelWidth + p * kCellWidth, 0, kCellWidth, kHeaderHeight),
              QString::fromLatin1(NameOf(kPoses[p])));
    }

    Stage stage;
    const QImage small = SmallSamplePicture();
    for (int type = 1; type <= 14; ++type) {
        for (int withPicture = 0; withPicture < 2; ++withPicture) {
            // Type 3 with a picture lands in row 5, whose top is 26 + 5 * 48 = 266.
            const int row = (type - 1) * 2 + withPicture;
            const int top = kHeaderHeight + row * kCellHeight;
            if (withPicture == 0)
                painter.fillRect(QRect(0, top, width, 1), QColor(200, 200, 200));
            Label(painter, QRect(6, top, kLabelWidth - 6, kCellHeight),
                  withPicture ? QStringLiteral("  + picture") : QStringLiteral("type %1").arg(type),
                  Qt::AlignLeft | Qt::AlignVCenter);
            const QSize size(96, withPicture ? 40 : 30);
            for (int p = 0; p < poses; ++p) {
                // Each button is centred in its cell: a 96 x 30 button sits 8 pixels in and 9
                // down, and a 96 x 40 one sits 8 in and 4 down.
                const QPoint at(kLabelWidth + p * kCellWidth + (kCellWidth - size.width()) / 2,
                                top + (kCellHeight - size.height()) / 2);
                stage.Shoot(painter, at, size, kPoses[p], [&](ui::cButton& b) {
                    b.SetButtonType(type);
                    b.SetCaption(QStringLiteral("&Button"));
                    if (withPicture)
                        b.SetPictureNormal(small);
                });
            }
        }
    }

    // The toolbar as the main window sets it up: white, unmasked 48 x 48
    // pictures, blended at rest.
    const int toolbarTop = kHeaderHeight + rows * kCellHeight;
    Label(painter, QRect(6, toolbarTop, width, kHeaderHeight),
          QStringLiteral("toolbar (type 9, scheme 2): rest, hovered, pressed, disabled, focused"),
          Qt::AlignLeft | Qt::AlignVCenter);
    painter.fillRect(QRect(0, toolbarTop + kHeaderHeight, width, kToolbarRowHeight), Qt::white);
    for (int p = 0; p < poses; ++p) {
        const QPoint at(kLabelWidth + p * kToolbarCellWidth, toolbarTop + kHeaderHeight + 10);
        stage.Shoot(painter, at, QSize(53, 54), kPoses[p], [&](ui::cButton& b) {
            b.SetButtonType(ui::button::kToolbarType);
            b.SetColorScheme(2);
            b.SetBackcolor(0xFFFFFF);
            b.SetBackOver(0xFFFFFF);
            b.SetUseMaskColor(false);
            b.SetCaption(QString());
            // The pose index doubles as the picture index, so each toolbar cell asks for a
            // different picture.
            b.SetPictureNormal(ToolbarPicture(p));
        });
    }
    return sheet;
}

} // namespace quenlark::tools

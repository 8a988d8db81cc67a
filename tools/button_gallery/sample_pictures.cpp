/*
 * Produces the two pictures the button gallery puts on buttons, painting a fallback when no
 * built-in one exists.
 */
#include "tools/button_gallery/sample_pictures.h"

#include "platform/resources.h"

#include <QPainter>

#include <string>

namespace quenlark::tools {

QImage SmallSamplePicture()
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    QPainter painter(&picture);
    painter.setPen(QColor(64, 0, 0));
    painter.setBrush(QColor(230, 40, 40));
    painter.drawEllipse(QRect(1, 1, 11, 11));
    // The square covers 9..14 on both axes, overlapping the lower right of the disc.
    painter.fillRect(QRect(9, 9, 6, 6), QColor(30, 60, 200));
    return picture;
}

QImage ToolbarPicture(int index)
{
    // Index 2 asks for the resource "TLB_2".
    const std::string name = "TLB_" + std::to_string(index);
    QImage picture = platform::LoadBitmapResource(name);
    // A null image means there is no such resource, so a 48 x 48 picture on white is drawn
    // instead.
    if (!picture.isNull())
        return picture;
    picture = QImage(48, 48, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(40, 40, 90), 2));
    painter.setBrush(QColor(90, 140, 220));
    painter.drawRoundedRect(QRect(6, 6, 36, 36), 6, 6);
    painter.fillRect(QRect(14, 18, 20, 4), QColor(250, 200, 60));
    painter.fillRect(QRect(14, 26, 20, 4), QColor(250, 200, 60));
    return picture;
}

} // namespace quenlark::tools

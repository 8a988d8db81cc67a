#include "ui/picture_box.h"

#include "platform/system_colors.h"

#include <algorithm>

namespace quenlark::ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitImage();
}

PictureBox::~PictureBox() = default;

void PictureBox::SetSunkenBorder(bool sunken)
{
    if (sunken == sunken_)
        return;
    sunken_ = sunken;
    FitImage();
    update();
}

int PictureBox::ScaleWidth() const { return std::max(0, width() - 2 * Border()); }

int PictureBox::ScaleHeight() const { return std::max(0, height() - 2 * Border()); }

void PictureBox::Refresh() { update(); }

platform::DeviceContext& PictureBox::hDC()
{
    FollowGeometry();
    return *image_;
}

void PictureBox::FollowGeometry()
{
    if (image_->Extent() != platform::Size{ScaleWidth(), ScaleHeight()})
        FitImage();
}

void PictureBox::FitImage()
{
    // A fresh context takes the ratio of the screen the box is on now.
    std::unique_ptr<platform::DeviceContext> fitted = platform::DeviceContext::CreateCompatible(this);
    // Handed over, not copied: a second reference would make the first
    // drawing copy every pixel.
    fitted->SelectBitmap(fitted->CreateCompatibleBitmap(ScaleWidth(), ScaleHeight()));
    fitted->FillRect(platform::Rect{0, 0, ScaleWidth(), ScaleHeight()}, platform::GetSysColor(platform::COLOR_BTNFACE));
    // What was drawn stays, anchored at the top-left corner.
    if (image_) {
        const platform::Size old = image_->Extent();
        fitted->BitBlt(0, 0, old.width, old.height, *image_, 0, 0);
    }
    image_ = std::move(fitted);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Drawing may have fitted the picture to the new size already, before
    // the event came.
    FollowGeometry();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/)
{
    FollowGeometry();
    const std::unique_ptr<platform::DeviceContext> dc = platform::GetDC(this);
    if (sunken_) {
        platform::Rect frame{0, 0, width(), height()};
        dc->DrawEdge(frame, platform::EDGE_SUNKEN, platform::BF_RECT);
    }
    const platform::Size inner = image_->Extent();
    dc->BitBlt(Border(), Border(), inner.width, inner.height, *image_, 0, 0);
}

} // namespace quenlark::ui

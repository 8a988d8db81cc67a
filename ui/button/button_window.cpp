// The button's side of its window: painting into the kept image, measuring,
// the window shape, pointer, focus and the mouse-leave notification.

#include "ui/button/button.h"

#include "platform/region.h"
#include "platform/system_colors.h"
#include "platform/window_procedure.h"
#include "platform/window_services.h"
#include "ui/button/dc_button_canvas.h"
#include "ui/button/mouse_pointer.h"

#include <QKeySequence>

#include <algorithm>
#include <cmath>

namespace quenlark::ui {

namespace {

// The colour a widget's palette gives one of its roles.
template <typename Colour> button::ColorRef ColorRefOf(const Colour& c)
{
    // Packs only red, green and blue, so the colour's alpha is dropped.
    return platform::Rgb(c.red(), c.green(), c.blue());
}

} // namespace

button::Size cButton::ClientSize() const { return button::Size{width(), height()}; }

button::ColorRef cButton::ResolveColor(button::ColorRef color) const { return ui::ResolveColor(color); }

button::ColorRef cButton::SystemColor(int index) const { return platform::GetSysColor(index); }

button::ColorRef cButton::ContainerBackColor() const
{
    // A button with no parent reads its own palette instead.
    const QWidget* container = parentWidget() != nullptr ? parentWidget() : this;
    return ColorRefOf(container->palette().color(container->backgroundRole()));
}

button::ColorRef cButton::ContainerTextColor() const
{
    const QWidget* container = parentWidget() != nullptr ? parentWidget() : this;
    return ColorRefOf(container->palette().color(container->foregroundRole()));
}

bool cButton::Showing() const { return isVisible(); }

// An empty caption measures 0 x 0 without selecting a font into the image.
button::Size cButton::MeasureCaption(const button::Rect& bounds) const
{
    const std::string& caption = Props().caption;
    if (caption.empty())
        return {};
    // The font is selected into the kept image, so measuring uses the same context the caption is
    // later drawn into.
    font_.SelectFont(*image_);
    // The width is clamped to zero because a layout rectangle can be inverted on a small client.
    // DT_CALCRECT then replaces the rectangle with the wrapped text's extent.
    platform::Rect measured{bounds.left, bounds.top, bounds.left + std::max(bounds.Width(), 0), bounds.bottom};
    image_->DrawText(caption, measured, platform::DT_CALCRECT | platform::DT_WORDBREAK);
    return button::Size{measured.Width(), measured.Height()};
}

button::Size cButton::MeasurePictureNormal() const
{
    if (pictureNormal_.isNull())
        return {};
    // The result is the logical size: a 32 x 32 bitmap with ratio 2 measures 16 x 16, the size
    // PreparePicture gives it.
    const double ratio = pictureNormal_.devicePixelRatio();
    return button::Size{static_cast<int>(std::lround(pictureNormal_.width() / ratio)),
                        static_cast<int>(std::lround(pictureNormal_.height() / ratio))};
}

bool cButton::PointerOverControl() const
{
    // Only as current as the last stored global pointer position; true when the window found there
    // is this button.
    return platform::WindowFromPoint(platform::Point{lastGlobalPointer_.x(), lastGlobalPointer_.y()}) == this;
}

const platform::Bitmap& cButton::Image() const { return image_->Bitmap(); }

void cButton::FitImage()
{
    // A new context after a ratio change holds no bitmap, so the next check also selects a fresh
    // one.
    const double ratio = devicePixelRatioF();
    if (image_->DevicePixelRatio() != ratio)
        image_ = platform::DeviceContext::CreateCompatible(this);
    // A new bitmap is also selected when the size changes; the old image's contents are not
    // carried over.
    if (image_->Extent() != platform::Size{width(), height()} || image_->Bitmap().isNull())
        image_->SelectBitmap(image_->CreateCompatibleBitmap(width(), height()));
}

button::ButtonCanvas& cButton::BeginPaint()
{
    FitImage();
    const button::ColorRef mask = ui::ResolveColor(Props().maskColor);
    // Prepared pictures are rebuilt only when the pictures, the resolved mask colour or the
    // image's pixel ratio changed, because PreparePicture bakes the mask in and matches the
    // image's context.
    if (picturesChanged_ || mask != preparedMask_ || image_->DevicePixelRatio() != preparedRatio_) {
        preparedNormal_ = button::PreparePicture(pictureNormal_, mask, *image_);
        preparedOver_ = button::PreparePicture(pictureOver_, mask, *image_);
        preparedMask_ = mask;
        preparedRatio_ = image_->DevicePixelRatio();
        picturesChanged_ = false;
    }
    button::CanvasResources resources;
    resources.font = font_.Font();
    resources.boldFont = boldFont_.Font();
    resources.caption = Props().caption;
    // The canvas keeps pointers to these members and to background_, so they must stay unchanged
    // until EndPaint drops the canvas.
    resources.pictureNormal = &preparedNormal_;
    resources.pictureOver = &preparedOver_;
    resources.background = background_.get();
    canvas_ = std::make_unique<button::DcButtonCanvas>(*image_, std::move(resources));
    return *canvas_;
}

void cButton::EndPaint()
{
    // Dropping the canvas first ends its use of the image and of the pointed-to pictures.
    canvas_.reset();
    ++redraws_;
    // While paintingWhole_ is set no update is queued from here.
    if (!paintingWhole_)
        update();
}

// repaint paints at once, unlike the queued update in EndPaint.
void cButton::ShowImageNow() { repaint(); }

void cButton::RequestLeaveNotification()
{
    // A leave notification is asked for only while leaveTracking_ is set.
    if (leaveTracking_)
        platform::TrackMouseLeave(this);
}

void cButton::MoveFocus(bool forward) { focusNextPrevChild(forward); }

void cButton::SetWindowEnabled(bool enabled) { platform::EnableWindow(this, enabled); }

void cButton::SetWindowRedraw(bool on)
{
    // SetRedraw is called only on a real change of the button's own switch.
    if (WindowRedraw() != on)
        platform::SetRedraw(this, on);
}

// The button's own switch; one its container turned off is not.
bool cButton::WindowRedraw() const { return !testAttribute(Qt::WA_ForceUpdatesDisabled); }

void cButton::ApplyShape(const button::WindowShape& shape)
{
    const platform::Rect client{0, 0, width(), height()};
    platform::Region region;
    switch (shape.kind) {
    // The rectangle kind keeps the default-constructed region.
    case button::WindowShape::Kind::Rectangle: break;
    case button::WindowShape::Kind::Ellipse: region = platform::Region::Ellipse(client); break;
    case button::WindowShape::Kind::CutCorners:
        // The cut pixels are removed one by one from a full client rectangle.
        region = platform::Region::Rectangle(client);
        for (const button::Point& pixel : shape.cut)
            region.SubtractPixel(pixel.x, pixel.y);
        break;
    }
    platform::SetWindowRegion(this, region, true);
}

void cButton::TakeBackgroundCopy()
{
    QWidget* container = parentWidget();
    // Without a container or with an empty size, the previous copy is kept.
    if (container == nullptr || width() <= 0 || height() <= 0)
        return;
    // The container draws its image into a picture of its own (a window
    // that cannot leaves its background colour), and the part under the
    // button is kept; the button never has to be hidden for it.
    const auto whole = platform::DeviceContext::CreateCompatible(this);
    whole->SelectBitmap(whole->CreateCompatibleBitmap(container->width(), container->height()));
    // Filling with the container's colour first leaves that colour wherever the container does not
    // print itself.
    whole->FillRect(platform::Rect{0, 0, container->width(), container->height()}, ContainerBackColor());
    // PRF_CLIENT asks the container to print only its client area.
    platform::SendMessage(container, platform::WM_PRINTCLIENT, platform::ToWParam(whole.get()), platform::PRF_CLIENT);
    background_ = platform::DeviceContext::CreateCompatible(this);
    background_->SelectBitmap(background_->CreateCompatibleBitmap(width(), height()));
    // x() and y() are the button's position in its container, so this copies the part of the
    // container image under the button.
    background_->BitBlt(0, 0, width(), height(), *whole, x(), y());
}

void cButton::AccessKeyChanged(const std::string& key)
{
    // An id of 0 means no shortcut is held, so the old one is released before a new one is
    // grabbed.
    if (shortcutId_ != 0)
        releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    if (!key.empty())
        shortcutId_ = grabShortcut(QKeySequence::mnemonic(QStringLiteral("&") + QString::fromStdString(key)));
}

void cButton::ApplyPointer() { button::ApplyMousePointer(this, Props().mousePointer, Props().handPointer, mouseIcon_); }

void cButton::After(platform::LResult& /*lReturn*/, platform::WindowHandle /*hWnd*/, platform::MessageId uMsg,
                    platform::WParam /*wParam*/, platform::LParam /*lParam*/)
{
    // Passed on after the window has handled the message.
    if (uMsg == platform::WM_MOUSELEAVE)
        behaviour_.MouseLeft();
}

void cButton::Before(std::int32_t& /*lHandled*/, platform::LResult& /*lReturn*/, platform::WindowHandle /*hWnd*/,
                     platform::MessageId /*uMsg*/, platform::WParam /*wParam*/, platform::LParam /*lParam*/)
{
}

} // namespace quenlark::ui

/*
 * A borderless, topmost splash window that paints a stored bitmap at its own origin. ShowMe copies
 * the image and places the window over the given panel in global coordinates, then shows it faded
 * or at once. paintEvent copies the bitmap through a memory device context, and a subclass hook
 * answers WM_PRINTCLIENT by copying the client image into the given context.
 */
#include "app/splash/frm_splash.h"

#include "app/effects/client_image.h"
#include "app/effects/window_effects.h"
#include "platform/device_context.h"
#include "platform/window_services.h"

namespace quenlark {

namespace {
constexpr int kFadeInMs = 1000;
}

frmSplash::frmSplash(WindowEffects& effects)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), effects_(effects)
{
    // Showing the splash takes no focus from other windows.
    setAttribute(Qt::WA_ShowWithoutActivating);
    hook_.AddMsg(platform::WM_PRINTCLIENT, false);
    hook_.Subclass(this, *this);
}

// The hook is removed before the widget goes.
frmSplash::~frmSplash() { hook_.UnSubclass(); }

void frmSplash::ShowMe(const QWidget* picture, const platform::Bitmap& image, bool fadeIn)
{
    image_ = image;
    // With no panel the window keeps whatever geometry it had.
    if (picture != nullptr) {
        const QPoint origin = picture->mapToGlobal(QPoint(0, 0));
        setGeometry(QRect(origin, picture->size()));
    }
    if (fadeIn)
        effects_.ShowFaded(this, nullptr, nullptr, kFadeInMs);
    else
        show();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    // The same size as the panel: copied, never stretched.
    const auto dc = platform::GetDC(this);
    const auto memory = platform::DeviceContext::CreateCompatible(dc.get());
    memory->SelectBitmap(image_);
    const platform::Size picture = memory->Extent(); // logical: a picture drawn at 2x is no larger
    dc->BitBlt(0, 0, picture.width, picture.height, *memory, 0, 0);
}

void frmSplash::After(platform::LResult&, platform::WindowHandle hWnd, platform::MessageId uMsg,
                      platform::WParam wParam, platform::LParam)
{
    if (uMsg != platform::WM_PRINTCLIENT)
        return;
    if (platform::DeviceContext* dc = platform::DeviceContextFromWParam(wParam))
        CopyClientImage(hWnd, *dc);
}

} // namespace quenlark

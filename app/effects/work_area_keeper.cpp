/*
 * Keeps a window's frame inside the work area. ClampFrame measures the frame in pixels, converts
 * it to twips for the clamp logic, and moves the window back when the clamped position differs.
 * While the frame is not known yet, a FrameWatcher child filters the window's show, move and
 * resize events and clamps on each one. Once the frame is known, or the window is frameless, the
 * watcher removes and deletes itself.
 */
#include "app/effects/work_area_keeper.h"

#include "app/logic/work_area_clamp.h"
#include "platform/geometry.h"
#include "platform/window_services.h"

#include <QEvent>
#include <QWidget>

namespace quenlark {

namespace {

void ClampFrame(QWidget* window, const platform::WorkArea& workArea)
{
    const platform::Rect frame = platform::GetWindowRect(window);
    const WindowTwips now{platform::PixelsToTwips(frame.left), platform::PixelsToTwips(frame.top),
                          platform::PixelsToTwips(frame.Width()), platform::PixelsToTwips(frame.Height())};
    // Only the clamped position is applied; the clamped width and height are not used here.
    const WindowTwips inside = ClampToWorkArea(now, workArea);
    if (inside.left != now.left || inside.top != now.top)
        window->move(platform::TwipsToPixels(inside.left), platform::TwipsToPixels(inside.top));
}

// The frame geometry equals the plain geometry until the window system has added decorations, so a
// difference means the frame is known.
bool FrameKnown(const QWidget* window) { return window->isVisible() && window->frameGeometry() != window->geometry(); }

// Clamps the window again as it shows and as the window system places it,
// until the clamp was made with its frame; then it goes. A window without a
// frame is clamped as it shows, which is all it needs.
class FrameWatcher final : public QObject {
public:
    FrameWatcher(QWidget* window, const platform::WorkArea& workArea)
        : QObject(window), window_(window), workArea_(workArea)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched != window_ || (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize))
            return false;
        // The clamping_ flag stops reentry: the move inside ClampFrame sends a Move event back to
        // this same filter.
        if (!window_->isVisible() || clamping_)
            return false;
        clamping_ = true;
        ClampFrame(window_, workArea_);
        clamping_ = false;
        if (FrameKnown(window_) || window_->windowFlags().testFlag(Qt::FramelessWindowHint)) {
            window_->removeEventFilter(this);
            // The object is deleted later because this call is still running inside its own event
            // filter.
            deleteLater();
        }
        // Returning false lets the window handle the event as usual.
        return false;
    }

private:
    QWidget* window_;
    platform::WorkArea workArea_;
    bool clamping_ = false;
};

} // namespace

void KeepInsideWorkArea(QWidget* window, const platform::WorkArea& workArea)
{
    if (window == nullptr)
        return;
    ClampFrame(window, workArea);
    if (FrameKnown(window))
        return;
    // Only one watcher is kept per window, so a second call made while one is waiting adds none.
    for (QObject* child : window->children()) {
        if (dynamic_cast<FrameWatcher*>(child) != nullptr)
            return;
    }
    new FrameWatcher(window, workArea);
}

} // namespace quenlark

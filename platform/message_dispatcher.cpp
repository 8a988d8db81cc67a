/*
 * Attaches one dispatcher object to each hooked widget and keeps them in a static map keyed by
 * widget. While a dispatcher is active it filters that widget's Qt events into window messages
 * sent through its ProcedureChain. Activation comes from the chain's activation listener, which
 * installs or removes the event filter. Besides paint, size, palette and leave messages, the
 * dispatcher asks the chain for WM_NCHITTEST to set resize cursors and start system moves and
 * resizes, and it sends WM_GETMINMAXINFO to derive the widget's size limits.
 */
#include "platform/message_dispatcher.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <unordered_map>

namespace quenlark::platform::detail {

namespace {

// Maps each widget to its one dispatcher; the constructor adds the entry and the destructor
// removes it.
std::unordered_map<const QWidget*, MessageDispatcher*>& Registry()
{
    static std::unordered_map<const QWidget*, MessageDispatcher*> registry;
    return registry;
}

// Screens announce their changes as signals; hooked windows hear of them as
// WM_DISPLAYCHANGE.
void WatchScreens()
{
    static bool watching = false;
    // Runs once per process, but only after an application object exists; a call made before that
    // returns without setting the flag, so a later dispatcher tries again.
    if (watching || QGuiApplication::instance() == nullptr)
        return;
    watching = true;
    auto* app = qGuiApp;
    auto watch = [](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, [] { BroadcastDisplayChange(); });
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(app, &QGuiApplication::screenAdded, app, [watch](QScreen* screen) {
        watch(screen);
        BroadcastDisplayChange();
    });
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, app, [] { BroadcastDisplayChange(); });
}

Qt::Edges EdgesOf(LResult hit)
{
    switch (hit) {
    case HTLEFT: return Qt::LeftEdge;
    case HTRIGHT: return Qt::RightEdge;
    case HTTOP: return Qt::TopEdge;
    case HTBOTTOM: return Qt::BottomEdge;
    case HTTOPLEFT: return Qt::TopEdge | Qt::LeftEdge;
    case HTTOPRIGHT: return Qt::TopEdge | Qt::RightEdge;
    case HTBOTTOMLEFT: return Qt::BottomEdge | Qt::LeftEdge;
    case HTBOTTOMRIGHT: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

// Only reached for hits that EdgesOf turns into edges, so the default covers the top-right and
// bottom-left corners.
Qt::CursorShape CursorOf(LResult hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return Qt::SizeHorCursor;
    case HTTOP:
    case HTBOTTOM: return Qt::SizeVerCursor;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return Qt::SizeFDiagCursor;
    default: return Qt::SizeBDiagCursor;
    }
}

Point32 ToPoint32(const QSize& size) { return Point32{size.width(), size.height()}; }

bool operator!=(const Point32& a, const Point32& b) { return a.x != b.x || a.y != b.y; }

} // namespace

MessageDispatcher& MessageDispatcher::For(QWidget* window)
{
    if (MessageDispatcher* existing = Find(window))
        return *existing;
    // The dispatcher is a QObject child of the widget, so the widget deletes it, and its
    // destructor drops the registry entry.
    return *new MessageDispatcher(window);
}

MessageDispatcher* MessageDispatcher::Find(const QWidget* window)
{
    const auto found = Registry().find(window);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<MessageDispatcher*> MessageDispatcher::Active()
{
    std::vector<MessageDispatcher*> active;
    for (const auto& [window, dispatcher] : Registry()) {
        if (dispatcher->active_)
            active.push_back(dispatcher);
    }
    return active;
}

MessageDispatcher::MessageDispatcher(QWidget* window)
    : QObject(window), window_(window), chain_(std::make_shared<ProcedureChain>(window))
{
    Registry()[window] = this;
    chain_->SetActivationListener([this](bool active) { SetActive(active); });
    WatchScreens();
}

MessageDispatcher::~MessageDispatcher()
{
    // The chain is shared and may outlive this object, so the listener that captures this pointer
    // is cleared first.
    chain_->SetActivationListener({});
    Registry().erase(window_);
}

void MessageDispatcher::SetActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    if (active) {
        window_->installEventFilter(this);
        // Hit tests follow the pointer over a window without a button held.
        if (window_->isWindow()) {
            hadMouseTracking_ = window_->hasMouseTracking();
            window_->setMouseTracking(true);
        }
        return;
    }
    window_->removeEventFilter(this);
    if (window_->isWindow())
        window_->setMouseTracking(hadMouseTracking_);
    if (cursorOverridden_) {
        cursorOverridden_ = false;
        if (hadOwnCursor_)
            window_->setCursor(ownCursor_);
        else
            window_->unsetCursor();
    }
    paintRequested_ = false;
    leaveTracking_ = false;
}

void MessageDispatcher::RequestBackgroundPaint()
{
    // While inactive, only Qt's repaint is asked for and no WM_PAINTREQUEST follows.
    if (active_)
        paintRequested_ = true;
    window_->update();
}

void MessageDispatcher::ArmLeaveTracking()
{
    // When the pointer is already outside, the leave message is posted at once instead of arming
    // tracking for a Leave event.
    if (!window_->testAttribute(Qt::WA_UnderMouse)) {
        leaveTracking_ = false;
        PostMessage(window_, WM_MOUSELEAVE);
        return;
    }
    leaveTracking_ = true;
}

bool MessageDispatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_ || !active_)
        return false;
    // A local copy keeps the chain alive through the dispatch even if this dispatcher is destroyed
    // while a handler runs.
    const std::shared_ptr<ProcedureChain> chain = chain_;
    switch (event->type()) {
    case QEvent::Paint:
        chain->Dispatch(WM_PAINT, 0, 0, event);
        // Checked again because the WM_PAINT handler may have deactivated the dispatcher; a
        // request is answered once, after the paint.
        if (paintRequested_ && active_) {
            paintRequested_ = false;
            chain->Dispatch(WM_PAINTREQUEST, 0, 0, nullptr);
        }
        return true;
    case QEvent::Resize: {
        SendMinMaxInfo();
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        const WParam kind = window_->isMinimized() ? SIZE_MINIMIZED
            : window_->isMaximized()               ? SIZE_MAXIMIZED
                                                   : SIZE_RESTORED;
        chain->Dispatch(WM_SIZE, kind, MakeLParam(size.width(), size.height()), event);
        return true;
    }
    case QEvent::Show: SendMinMaxInfo(); return false;
    case QEvent::ApplicationPaletteChange: chain->Dispatch(WM_SYSCOLORCHANGE, 0, 0, event); return true;
    case QEvent::Leave:
        // Leave tracking is one-shot: it is cleared before dispatch and must be armed again for
        // the next leave.
        if (!leaveTracking_)
            return false;
        leaveTracking_ = false;
        chain->Dispatch(WM_MOUSELEAVE, 0, 0, event);
        return true;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (window_->isWindow() && mouse->buttons() == Qt::NoButton)
            FollowHitTestWithCursor(mouse->globalPosition());
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A left press is swallowed only when the hit test started a move or resize; otherwise the
        // widget gets it.
        return window_->isWindow() && mouse->button() == Qt::LeftButton && StartFrameDrag(mouse->globalPosition());
    }
    default: return false;
    }
}

LResult MessageDispatcher::HitTest(const QPointF& globalPosition)
{
    const QPoint point = globalPosition.toPoint();
    return chain_->Dispatch(WM_NCHITTEST, 0, MakeLParam(point.x(), point.y()), nullptr);
}

void MessageDispatcher::FollowHitTestWithCursor(const QPointF& globalPosition)
{
    const LResult hit = HitTest(globalPosition);
    if (EdgesOf(hit) != Qt::Edges{}) {
        // The widget's own cursor is saved only on the first edge hit, so later edge moves do not
        // overwrite it with the resize cursor.
        if (!cursorOverridden_) {
            hadOwnCursor_ = window_->testAttribute(Qt::WA_SetCursor);
            ownCursor_ = window_->cursor();
            cursorOverridden_ = true;
        }
        window_->setCursor(CursorOf(hit));
    } else if (cursorOverridden_) {
        cursorOverridden_ = false;
        if (hadOwnCursor_)
            window_->setCursor(ownCursor_);
        else
            window_->unsetCursor();
    }
}

bool MessageDispatcher::StartFrameDrag(const QPointF& globalPosition)
{
    const LResult hit = HitTest(globalPosition);
    QWindow* handle = window_->windowHandle();
    if (handle == nullptr)
        return false;
    if (hit == HTCAPTION) {
        handle->startSystemMove();
        return true;
    }
    const Qt::Edges edges = EdgesOf(hit);
    if (edges == Qt::Edges{})
        return false;
    handle->startSystemResize(edges);
    return true;
}

void MessageDispatcher::SendMinMaxInfo()
{
    if (!window_->isWindow())
        return;
    // The frame is the decoration's size, so the tracking sizes describe the outer window: a
    // minimum widget size of 200 by 100 with a 10 by 30 frame is sent as 210 by 130.
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    QScreen* screen = window_->screen() != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    const QRect whole = screen != nullptr ? screen->geometry() : QRect();

    MinMaxInfo info;
    info.maxSize = ToPoint32(available.size());
    // The maximised position is relative to the screen's origin: a screen at (0,0) that is 1080
    // pixels high, with a 32-pixel panel on top, gives (0, 32) and a maximum height of 1048.
    info.maxPosition = Point32{available.x() - whole.x(), available.y() - whole.y()};
    info.minTrackSize = ToPoint32(window_->minimumSize() + frame);
    info.maxTrackSize = ToPoint32(window_->maximumSize().boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) + frame);
    const MinMaxInfo asked = info;
    chain_->Dispatch(WM_GETMINMAXINFO, 0, reinterpret_cast<LParam>(&info), nullptr);

    // The window manager places maximised windows itself; the tracking limits
    // are what the toolkit can hold to.
    if (info.minTrackSize != asked.minTrackSize)
        window_->setMinimumSize(std::max(0, info.minTrackSize.x - frame.width()),
                                std::max(0, info.minTrackSize.y - frame.height()));
    // A limit is applied only if the handler changed it, with the frame taken off again; a minimum
    // track width set to 400 with a frame 10 wide gives a minimum width of 390. A maximum is also
    // clamped to Qt's range.
    if (info.maxTrackSize != asked.maxTrackSize)
        window_->setMaximumSize(std::clamp(info.maxTrackSize.x - frame.width(), 0, QWIDGETSIZE_MAX),
                                std::clamp(info.maxTrackSize.y - frame.height(), 0, QWIDGETSIZE_MAX));
}

} // namespace quenlark::platform::detail

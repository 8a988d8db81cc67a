/*
 * Routes messages through the chain of procedures that each window's dispatcher keeps. Install
 * pushes a procedure on top of that chain, and Remove takes it out and remembers the procedure
 * that was below it, so CallPrevious can still hand a message down afterwards. SendMessage
 * delivers through the chain at once, PostMessage through the Qt event loop, and DefWindowProc
 * answers messages that no procedure handles. WindowSubclass holds the chain only through a weak
 * pointer, so the dispatcher alone decides how long the chain lives.
 */
#include "platform/window_procedure.h"

#include "platform/display.h"
#include "platform/message_dispatcher.h"
#include "platform/procedure_chain.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace quenlark::platform {

WindowSubclass::~WindowSubclass() { Remove(); }

bool WindowSubclass::Install(WindowHandle window, WindowProcedure& procedure)
{
    if (installed_ || window == nullptr)
        return false;
    // For yields a dispatcher reference, where Find may yield none. The chain is stored weakly, so
    // this object never keeps it alive after the dispatcher lets it go.
    std::shared_ptr<detail::ProcedureChain> chain = detail::MessageDispatcher::For(window).Chain();
    chain->Push(&procedure);
    chain_ = chain;
    procedure_ = &procedure;
    // Cleared so that a neighbour remembered from an earlier removal is not used once this object
    // is installed again.
    belowAtRemoval_ = nullptr;
    installed_ = true;
    return true;
}

void WindowSubclass::Remove()
{
    if (!installed_)
        return;
    // Cleared even when the chain has already gone, so Install works on this object again.
    installed_ = false;
    if (const std::shared_ptr<detail::ProcedureChain> chain = chain_.lock())
        belowAtRemoval_ = chain->Remove(procedure_);
}

LResult WindowSubclass::CallPrevious(WindowHandle window, MessageId message, WParam wParam, LParam lParam) const
{
    // There are three cases. With the chain gone, the message gets the window's own processing.
    // While this procedure is still installed, it goes to the procedure below this one. Otherwise
    // it starts from the procedure recorded at removal, for example after a handler removed itself
    // while handling the message.
    const std::shared_ptr<detail::ProcedureChain> chain = chain_.lock();
    if (!chain)
        return DefWindowProc(window, message, wParam, lParam);
    if (installed_ && chain->Contains(procedure_))
        return chain->CallBelow(procedure_, window, message, wParam, lParam);
    return chain->CallFrom(belowAtRemoval_, window, message, wParam, lParam);
}

LResult SendMessage(WindowHandle window, MessageId message, WParam wParam, LParam lParam)
{
    if (window == nullptr)
        return 0;
    // Find does not create a dispatcher, so a message to an unhooked or inactive window gets only
    // DefWindowProc's answer.
    detail::MessageDispatcher* dispatcher = detail::MessageDispatcher::Find(window);
    if (dispatcher == nullptr || !dispatcher->IsActive())
        return DefWindowProc(window, message, wParam, lParam);
    const std::shared_ptr<detail::ProcedureChain> chain = dispatcher->Chain();
    return chain->Dispatch(message, wParam, lParam, nullptr);
}

void PostMessage(WindowHandle window, MessageId message, WParam wParam, LParam lParam)
{
    if (window == nullptr)
        return;
    if (message == WM_PAINT) {
        window->update();
        return;
    }
    if (message == WM_PAINTREQUEST) {
        detail::MessageDispatcher::For(window).RequestBackgroundPaint();
        return;
    }
    // The QPointer is checked when the call runs, so a widget destroyed while the message waited
    // in the queue receives nothing.
    QMetaObject::invokeMethod(
        window,
        [target = QPointer<QWidget>(window), message, wParam, lParam] {
            if (target)
                SendMessage(target, message, wParam, lParam);
        },
        Qt::QueuedConnection);
}

LResult DefWindowProc(WindowHandle window, MessageId message, WParam /*wParam*/, LParam lParam)
{
    // The packed point is signed, so x = -5 on a screen left of the primary one stays -5. It is
    // mapped into window coordinates before the rectangle test.
    if (message == WM_NCHITTEST && window != nullptr) {
        const Point p = PointFromLParam(lParam);
        const QPoint local = window->mapFromGlobal(QPoint(p.x, p.y));
        return window->rect().contains(local) ? HTCLIENT : HTNOWHERE;
    }
    return 0;
}

void BroadcastDisplayChange()
{
    const WParam bits = static_cast<WParam>(DisplayBitsPerPixel());
    const LParam size = MakeLParam(DisplayWidth(), DisplayHeight());
    // A handler may close windows, so the list is taken first.
    std::vector<QPointer<QWidget>> windows;
    // Only windows with an active dispatcher are listed.
    for (detail::MessageDispatcher* dispatcher : detail::MessageDispatcher::Active())
        windows.emplace_back(dispatcher->Chain()->Window());
    for (const QPointer<QWidget>& window : windows) {
        // Child windows are passed over, and a window closed by an earlier handler reads as null
        // here.
        if (window && window->isWindow())
            SendMessage(window, WM_DISPLAYCHANGE, bits, size);
    }
}

void TrackMouseLeave(WindowHandle window)
{
    if (window != nullptr)
        detail::MessageDispatcher::For(window).ArmLeaveTracking();
}

} // namespace quenlark::platform

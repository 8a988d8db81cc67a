#pragma once

// The procedures installed on one window and the messages under way through
// them. Used inside platform/ only.

#include "platform/window_procedure.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QEvent;

namespace quenlark::platform::detail {

class ProcedureChain {
public:
    explicit ProcedureChain(QWidget* window) : window_(window) {}

    QWidget* Window() const { return window_; }
    bool Empty() const { return procedures_.empty(); }
    bool Contains(const WindowProcedure* procedure) const;

    void Push(WindowProcedure* procedure);
    // Takes `procedure` out; returns the one that was below it (nullptr: the
    // window's own processing).
    WindowProcedure* Remove(WindowProcedure* procedure);

    // Called with true when the first procedure arrives and false when the
    // last one leaves.
    void SetActivationListener(std::function<void(bool)> listener) { activationListener_ = std::move(listener); }

    // Runs a message through the whole chain. `event` is the toolkit event the
    // message stands for, if any: the window's own processing handles it.
    LResult Dispatch(MessageId message, WParam wParam, LParam lParam, QEvent* event);

    LResult CallBelow(const WindowProcedure* procedure, WindowHandle window, MessageId message, WParam wParam,
                      LParam lParam);
    LResult CallFrom(WindowProcedure* procedure, WindowHandle window, MessageId message, WParam wParam, LParam lParam);
    LResult OwnProcessing(WindowHandle window, MessageId message, WParam wParam, LParam lParam);

private:
    struct Frame {
        MessageId message;
        QEvent* event;
        bool handled;
    };

    std::ptrdiff_t IndexOf(const WindowProcedure* procedure) const;

    QPointer<QWidget> window_;
    std::vector<WindowProcedure*> procedures_; // bottom first
    std::vector<Frame> frames_;
    std::function<void(bool)> activationListener_;
};

} // namespace quenlark::platform::detail

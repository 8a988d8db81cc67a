/*
 * Holds the stack of procedures installed on one widget and routes messages through them. Dispatch
 * enters at the top, the last one pushed. Each procedure passes the message on through CallBelow
 * or CallFrom, and the bottom of the chain reaches OwnProcessing. A frame is pushed for each
 * Dispatch under way and remembers the toolkit event behind its message, so the widget's own event
 * handling runs at most once per dispatch. The activation listener hears the chain go from empty
 * to non-empty and back.
 */
#include "platform/procedure_chain.h"

#include <QEvent>

#include <algorithm>

namespace quenlark::platform::detail {

std::ptrdiff_t ProcedureChain::IndexOf(const WindowProcedure* procedure) const
{
    // This is a linear search for the first match, so a procedure pushed twice is found at its
    // lowest place; the result is −1 when absent.
    const auto found = std::find(procedures_.begin(), procedures_.end(), procedure);
    return found == procedures_.end() ? -1 : found - procedures_.begin();
}

bool ProcedureChain::Contains(const WindowProcedure* procedure) const { return IndexOf(procedure) >= 0; }

void ProcedureChain::Push(WindowProcedure* procedure)
{
    procedures_.push_back(procedure);
    if (procedures_.size() == 1 && activationListener_)
        activationListener_(true);
}

WindowProcedure* ProcedureChain::Remove(WindowProcedure* procedure)
{
    const std::ptrdiff_t index = IndexOf(procedure);
    if (index < 0)
        return nullptr;
    // The neighbour below is read before the erase. With A, B, C, removing B returns A and
    // removing A returns nullptr.
    WindowProcedure* below = index > 0 ? procedures_[static_cast<std::size_t>(index - 1)] : nullptr;
    procedures_.erase(procedures_.begin() + index);
    if (procedures_.empty() && activationListener_)
        activationListener_(false);
    return below;
}

LResult ProcedureChain::Dispatch(MessageId message, WParam wParam, LParam lParam, QEvent* event)
{
    // This reads null once the widget is destroyed.
    QWidget* window = window_;
    frames_.push_back(Frame{message, event, false});
    // The frame is popped on every return path, so nested dispatches from re-entrant handlers
    // unwind in order.
    struct PopFrame {
        std::vector<Frame>& frames;
        ~PopFrame() { frames.pop_back(); }
    } pop{frames_};
    if (procedures_.empty())
        return OwnProcessing(window, message, wParam, lParam);
    return procedures_.back()->WindowProc(window, message, wParam, lParam);
}

LResult ProcedureChain::CallBelow(const WindowProcedure* procedure, WindowHandle window, MessageId message,
                                  WParam wParam, LParam lParam)
{
    const std::ptrdiff_t index = IndexOf(procedure);
    // An index of 0 or less covers both the bottom procedure and one no longer in the chain;
    // either goes straight to the window's own processing.
    if (index <= 0)
        return OwnProcessing(window, message, wParam, lParam);
    return procedures_[static_cast<std::size_t>(index - 1)]->WindowProc(window, message, wParam, lParam);
}

LResult ProcedureChain::CallFrom(WindowProcedure* procedure, WindowHandle window, MessageId message, WParam wParam,
                                 LParam lParam)
{
    if (procedure == nullptr || !Contains(procedure))
        return OwnProcessing(window, message, wParam, lParam);
    return procedure->WindowProc(window, message, wParam, lParam);
}

LResult ProcedureChain::OwnProcessing(WindowHandle window, MessageId message, WParam wParam, LParam lParam)
{
    // The toolkit event behind the message is handled once, by the first
    // procedure that passes the message all the way down.
    if (!frames_.empty() && window != nullptr && window == window_.data()) {
        Frame& frame = frames_.back();
        if (frame.event != nullptr && !frame.handled && frame.message == message) {
            frame.handled = true;
            // QWidget::event is protected, while QObject::event is public; the call still reaches
            // the widget's override virtually.
            static_cast<QObject*>(window)->event(frame.event);
            return 0;
        }
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace quenlark::platform::detail

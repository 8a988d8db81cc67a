/*
 * Pumps the toolkit's event queue on the calling thread, either one pass or repeatedly until a
 * condition holds.
 */
#include "platform/modal_wait.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace quenlark::platform {

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void DoEventsExceptInput() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void WaitUntil(const std::function<bool()>& done)
{
    // `done` is checked before each wait, and the loop sleeps until some event arrives, so `done`
    // should turn true through an event's handler.
    QEventLoop loop;
    while (!done())
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace quenlark::platform

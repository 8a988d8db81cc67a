/*
 * Wraps Qt's override-cursor stack: the constructor pushes a wait cursor, and the shown_ flag
 * makes Release and the destructor pop it only once.
 */
#include "platform/busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace quenlark::platform {

BusyPointer::BusyPointer() : shown_(true) { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyPointer::~BusyPointer() { Release(); }

void BusyPointer::Release()
{
    if (!shown_)
        return;
    shown_ = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace quenlark::platform

#include "platform/session_bus.h"

#include <QDBusConnection>

#include <future>
#include <mutex>

namespace quenlark::platform {

void ConnectSessionBusEarly()
{
    // Kept until the end, so that the program never exits under the thread.
    static std::once_flag once;
    static std::future<void> connecting;
    std::call_once(once, [] { connecting = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); }); });
}

} // namespace quenlark::platform

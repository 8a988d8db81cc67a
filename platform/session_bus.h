#pragma once

namespace quenlark::platform {

// Qt's accessibility bridge connects to the session bus the first time a
// widget reports a change, on the thread that builds the window. Connecting on
// a worker thread beforehand leaves the bridge only the bus's answer to wait
// for; the bridge itself is untouched and works as ever. Once the application
// object exists.
void ConnectSessionBusEarly();

} // namespace quenlark::platform

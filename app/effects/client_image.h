#pragma once

#include "platform/device_context.h"

class QWidget;

namespace quenlark {

// Copies the window's client area, as it shows now, into `dc` at (0, 0).
// Every window answers WM_PRINTCLIENT with it.
void CopyClientImage(QWidget* window, platform::DeviceContext& dc);

} // namespace quenlark

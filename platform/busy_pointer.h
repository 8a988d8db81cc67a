#pragma once

namespace quenlark::platform {

// The hourglass over every window of the program while a task keeps the
// user-interface thread busy; each window's own pointer returns on Release or
// when the guard goes, whichever comes first.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    void Release();

private:
    bool shown_ = false;
};

} // namespace quenlark::platform

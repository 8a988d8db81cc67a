#pragma once

#include "platform/window_procedure.h"
#include "ui/i_super_class.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quenlark::ui {

// Hooks one window's messages for its owner. Register the messages with
// AddMsg, then Subclass; each registered message reaches the owner's After
// (or Before) stage, every other one goes to the window untouched.
class cSuperClass {
public:
    static constexpr std::size_t kMaxMessages = 34;

    cSuperClass();
    ~cSuperClass();
    cSuperClass(const cSuperClass&) = delete;
    cSuperClass& operator=(const cSuperClass&) = delete;

    // Appends (message, stage) to the table. A message added after Subclass
    // is not dispatched. Throws std::length_error beyond kMaxMessages entries.
    void AddMsg(platform::MessageId msgNum, bool before);

    // Installs the hook on `hWndSub` for `owner`, which must outlive the hook
    // or UnSubclass it first. With `allMsgs` every message goes through the
    // After stage and the table must be empty. False when there is no window;
    // throws std::logic_error when already installed or when `allMsgs` meets
    // a table that is not empty.
    bool Subclass(platform::WindowHandle hWndSub, iSuperClass& owner, bool allMsgs = false);

    // Stops every further call into the owner at once, even for a message
    // still being processed, then takes the hook off and empties the table.
    void UnSubclass();

    bool IsInstalled() const { return procedure_ != nullptr; }
    std::size_t MessageCount() const { return table_.size(); }

private:
    struct Entry {
        platform::MessageId message;
        bool before;
    };
    class Procedure;

    std::vector<Entry> table_;
    std::shared_ptr<Procedure> procedure_;
};

} // namespace quenlark::ui

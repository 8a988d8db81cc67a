/*
 * Hooks one window's messages for an iSuperClass owner. Subclass copies the message table into a
 * shared Procedure and installs it. For each message, Procedure either lets the owner's Before
 * stage answer it, falling back to the previous window procedure, or calls the previous procedure
 * first and passes its result to After. UnSubclass cuts the owner link, takes the hook off and
 * empties the table, so installing again needs fresh AddMsg calls.
 */
#include "ui/super_class.h"

#include <algorithm>
#include <stdexcept>

namespace quenlark::ui {

// The window procedure of one installation. It holds its own copy of the
// table, so later AddMsg calls do not reach it, and it keeps itself alive
// while a message runs through it, so releasing the hook inside a handler is
// safe.
class cSuperClass::Procedure final : public platform::WindowProcedure, public std::enable_shared_from_this<Procedure> {
public:
    Procedure(std::vector<Entry> table, iSuperClass& owner, bool allMessages)
        : table_(std::move(table)), owner_(&owner), allMessages_(allMessages)
    {
    }

    bool Install(platform::WindowHandle window) { return subclass_.Install(window, *this); }

    void Stop()
    {
        owner_ = nullptr;
        subclass_.Remove();
    }

    platform::LResult WindowProc(platform::WindowHandle window, platform::MessageId message, platform::WParam wParam,
                                 platform::LParam lParam) override
    {
        const std::shared_ptr<Procedure> keepAlive = shared_from_this();
        // After Stop has cleared the owner, messages pass straight through to the window.
        if (owner_ == nullptr)
            return subclass_.CallPrevious(window, message, wParam, lParam);

        bool before = false;
        if (!allMessages_) {
            // A linear search where the first match wins: AddMsg(m, true) followed by AddMsg(m,
            // false) dispatches m to Before.
            const auto entry = std::find_if(table_.begin(), table_.end(),
                                            [message](const Entry& e) { return e.message == message; });
            if (entry == table_.end())
                return subclass_.CallPrevious(window, message, wParam, lParam);
            before = entry->before;
        }

        // In all-messages mode `before` stays false, so every message takes the After path.
        if (before) {
            std::int32_t handled = 0;
            platform::LResult result = 0;
            owner_->Before(handled, result, window, message, wParam, lParam);
            // Any nonzero `handled` ends the message with the owner's result, and the previous
            // procedure never sees it.
            if (handled != 0)
                return result;
            return subclass_.CallPrevious(window, message, wParam, lParam);
        }

        platform::LResult result = subclass_.CallPrevious(window, message, wParam, lParam);
        // Checked again because the owner may have been cut off while the previous procedure was
        // running.
        if (owner_ != nullptr)
            owner_->After(result, window, message, wParam, lParam);
        return result;
    }

private:
    const std::vector<Entry> table_;
    iSuperClass* owner_;
    const bool allMessages_;
    platform::WindowSubclass subclass_;
};

cSuperClass::cSuperClass() = default;

cSuperClass::~cSuperClass() { UnSubclass(); }

void cSuperClass::AddMsg(platform::MessageId msgNum, bool before)
{
    if (table_.size() >= kMaxMessages)
        throw std::length_error("cSuperClass::AddMsg: a hook holds at most 34 messages");
    table_.push_back(Entry{msgNum, before});
}

bool cSuperClass::Subclass(platform::WindowHandle hWndSub, iSuperClass& owner, bool allMsgs)
{
    if (procedure_)
        throw std::logic_error("cSuperClass::Subclass: the hook is already installed");
    if (allMsgs && !table_.empty())
        throw std::logic_error("cSuperClass::Subclass: all-messages mode takes no message table");
    if (hWndSub == nullptr)
        return false;
    auto procedure = std::make_shared<Procedure>(table_, owner, allMsgs);
    // procedure_ is set only after a successful install, so a failed install leaves IsInstalled
    // false and Subclass may be called again.
    if (!procedure->Install(hWndSub))
        return false;
    procedure_ = std::move(procedure);
    return true;
}

void cSuperClass::UnSubclass()
{
    if (!procedure_)
        return;
    // The Procedure is stopped before it is released; a WindowProc still running holds its own
    // reference, so the reset cannot destroy it mid-call.
    procedure_->Stop();
    procedure_.reset();
    table_.clear();
}

} // namespace quenlark::ui

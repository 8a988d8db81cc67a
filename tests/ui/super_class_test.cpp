/*
 * Tests cSuperClass, which hooks a window's message procedure. For message numbers registered with
 * AddMsg, it calls its owner's Before ahead of the window procedure or After behind it.
 * FakeWindowProcedure is installed on the window first and answers each message with 1000 plus its
 * number, so every result shows who produced it. FakeOwner logs what Before and After receive and
 * can act through callbacks. Both fakes write to one shared log, so each expected log gives the
 * exact order of calls.
 */
#include "ui/super_class.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quenlark::ui {
namespace {

using platform::LParam;
using platform::LResult;
using platform::MessageId;
using platform::WindowHandle;
using platform::WParam;

// Stands in for the window's own procedure: answers every message with
// `result` plus the message number, and logs what it saw.
class FakeWindowProcedure : public platform::WindowProcedure {
public:
    // Installing in the constructor puts this procedure on the window before any hook, so every
    // hook sits between the sender and it.
    FakeWindowProcedure(QWidget& window, std::vector<std::string>& log) : log_(log)
    {
        subclass_.Install(&window, *this);
    }

    LResult WindowProc(WindowHandle, MessageId message, WParam wParam, LParam lParam) override
    {
        log_.push_back("window " + std::to_string(message));
        lastWParam = wParam;
        lastLParam = lParam;
        if (duringProcessing)
            duringProcessing(message);
        // Message 132 returns 1132 and message 21 returns 1021; a result of 1000 plus the message
        // number shows the window answered.
        return result + static_cast<LResult>(message);
    }

    LResult result = 1000;
    WParam lastWParam = 0;
    LParam lastLParam = 0;
    std::function<void(MessageId)> duringProcessing;

private:
    platform::WindowSubclass subclass_;
    std::vector<std::string>& log_;
};

class FakeOwner : public iSuperClass {
public:
    explicit FakeOwner(std::vector<std::string>& log) : log_(log) {}

    // The log records the result the window produced, before After can change it.
    void After(LResult& lReturn, WindowHandle, MessageId uMsg, WParam, LParam) override
    {
        log_.push_back("after " + std::to_string(uMsg) + " saw " + std::to_string(lReturn));
        if (onAfter)
            onAfter(lReturn, uMsg);
    }

    // Every test expects "0/0" here, so the hook hands Before zero for both the handled flag and
    // the result.
    void Before(std::int32_t& lHandled, LResult& lReturn, WindowHandle, MessageId uMsg, WParam, LParam) override
    {
        log_.push_back("before " + std::to_string(uMsg) + " saw " + std::to_string(lHandled) + "/"
                       + std::to_string(lReturn));
        if (onBefore)
            onBefore(lHandled, lReturn);
    }

    std::function<void(LResult&, MessageId)> onAfter;
    std::function<void(std::int32_t&, LResult&)> onBefore;

private:
    std::vector<std::string>& log_;
};

class SuperClassTest : public ::testing::Test {
protected:
    LResult Send(MessageId message, WParam wParam = 0, LParam lParam = 0)
    {
        return platform::SendMessage(&window, message, wParam, lParam);
    }

    QWidget window;
    std::vector<std::string> log;
    // Members are built in declaration order, so the window and the log exist before the fake
    // procedure hooks the window, and both fakes share that one log.
    FakeWindowProcedure windowProc{window, log};
    FakeOwner owner{log};
};

using Log = std::vector<std::string>;

TEST_F(SuperClassTest, AnUnregisteredMessageReachesTheWindowUnchanged)
{
    cSuperClass hook;
    hook.AddMsg(15, false);
    ASSERT_TRUE(hook.Subclass(&window, owner));
    // 0x4711 is 18193, the number that appears in the log; its wParam and lParam reach the window
    // exactly as sent.
    EXPECT_EQ(Send(0x4711, 7, -3), 1000 + 0x4711);
    EXPECT_EQ(windowProc.lastWParam, 7u);
    EXPECT_EQ(windowProc.lastLParam, -3);
    EXPECT_EQ(log, Log{"window 18193"});
}

TEST_F(SuperClassTest, AfterSeesTheWindowsResultAndDecidesWhatTheSenderGets)
{
    cSuperClass hook;
    hook.AddMsg(132, false);
    hook.Subclass(&window, owner);
    // Only 1132, the window's own answer to 132, becomes 1; the sender gets whatever After leaves
    // in lReturn.
    owner.onAfter = [](LResult& lReturn, MessageId) { lReturn = lReturn == 1132 ? 1 : -1; };
    EXPECT_EQ(Send(132), 1);
    EXPECT_EQ(log, (Log{"window 132", "after 132 saw 1132"}));
}

TEST_F(SuperClassTest, BeforeWithoutHandlingLetsTheWindowAnswer)
{
    cSuperClass hook;
    hook.AddMsg(21, true);
    hook.Subclass(&window, owner);
    // Setting lReturn without lHandled has no effect: the window still answers 1021 and the 55 is
    // dropped.
    owner.onBefore = [](std::int32_t&, LResult& lReturn) { lReturn = 55; };
    EXPECT_EQ(Send(21), 1021);
    EXPECT_EQ(log, (Log{"before 21 saw 0/0", "window 21"}));
}

TEST_F(SuperClassTest, BeforeThatHandlesAnswersInsteadOfTheWindow)
{
    cSuperClass hook;
    hook.AddMsg(21, true);
    hook.Subclass(&window, owner);
    owner.onBefore = [](std::int32_t& lHandled, LResult& lReturn) {
        // A nonzero lHandled makes the hook return lReturn and skip the window, so "window 21"
        // never appears in the log.
        lHandled = 1;
        lReturn = 55;
    };
    EXPECT_EQ(Send(21), 55);
    EXPECT_EQ(log, (Log{"before 21 saw 0/0"}));
}

TEST_F(SuperClassTest, TheFirstRegistrationOfAMessageDecidesItsStage)
{
    cSuperClass beforeFirst;
    beforeFirst.AddMsg(5, true);
    // The second AddMsg for 5 does not change its stage, so this hook only calls Before. The next
    // hook, registered the other way round, only calls After.
    beforeFirst.AddMsg(5, false);
    beforeFirst.Subclass(&window, owner);
    Send(5);
    beforeFirst.UnSubclass();

    cSuperClass afterFirst;
    afterFirst.AddMsg(5, false);
    afterFirst.AddMsg(5, true);
    afterFirst.Subclass(&window, owner);
    Send(5);
    EXPECT_EQ(log, (Log{"before 5 saw 0/0", "window 5", "window 5", "after 5 saw 1005"}));
}

TEST_F(SuperClassTest, MessageNumbersCompareInAll32Bits)
{
    cSuperClass hook;
    hook.AddMsg(0x10015, false);
    hook.Subclass(&window, owner);
    Send(15);
    Send(0x10015);
    // 0x10015 is 65557, and the window answers 66557. Message 15 is not registered, so it reaches
    // only the window.
    EXPECT_EQ(log, (Log{"window 15", "window 65557", "after 65557 saw 66557"}));
}

TEST_F(SuperClassTest, AllMessagesModeSendsEveryMessageThroughAfter)
{
    cSuperClass hook;
    // With the third argument true, no table is needed and every message goes to the window first
    // and then to After.
    ASSERT_TRUE(hook.Subclass(&window, owner, true));
    Send(3);
    Send(999);
    EXPECT_EQ(log, (Log{"window 3", "after 3 saw 1003", "window 999", "after 999 saw 1999"}));

    cSuperClass withTable;
    withTable.AddMsg(3, false);
    // A table combined with all-messages mode throws and leaves the hook uninstalled.
    EXPECT_THROW(withTable.Subclass(&window, owner, true), std::logic_error);
    EXPECT_FALSE(withTable.IsInstalled());
}

TEST_F(SuperClassTest, AMessageAddedAfterSubclassIsNeverDispatched)
{
    cSuperClass hook;
    hook.AddMsg(15, false);
    hook.Subclass(&window, owner);
    // A message registered after Subclass is not seen by the installed hook, so 5 reaches only the
    // window.
    hook.AddMsg(5, false);
    Send(5);
    EXPECT_EQ(log, Log{"window 5"});
}

TEST_F(SuperClassTest, UnSubclassLeavesTheWindowAsItWasAndEmptiesTheTable)
{
    cSuperClass hook;
    // UnSubclass on a hook that was never installed does nothing.
    hook.UnSubclass(); // not installed: nothing happens
    hook.AddMsg(15, false);
    hook.Subclass(&window, owner);
    owner.onAfter = [](LResult& lReturn, MessageId) { lReturn = 0; };
    EXPECT_EQ(Send(15), 0);
    hook.UnSubclass();
    EXPECT_FALSE(hook.IsInstalled());
    EXPECT_EQ(hook.MessageCount(), 0u);
    // After UnSubclass the table is empty and the window answers directly, with no call to After.
    EXPECT_EQ(Send(15), 1015);
    EXPECT_EQ(log, (Log{"window 15", "after 15 saw 1015", "window 15"}));

    // Hooking again needs the messages again.
    ASSERT_TRUE(hook.Subclass(&window, owner));
    // Reinstalled without any AddMsg, the hook dispatches nothing for 15.
    Send(15);
    EXPECT_EQ(log.back(), "window 15");
}

TEST_F(SuperClassTest, UnSubclassDuringTheWindowsProcessingReturnsTheDefaultResultWithoutAfter)
{
    cSuperClass hook;
    hook.AddMsg(15, false);
    hook.AddMsg(36, true);
    hook.Subclass(&window, owner);
    // The hook is removed from inside the window procedure. The sender still gets the window's
    // 1015, and After is skipped, so its -7 never applies. Later messages, 36 included, go
    // straight to the window.
    windowProc.duringProcessing = [&](MessageId) { hook.UnSubclass(); };
    owner.onAfter = [](LResult& lReturn, MessageId) { lReturn = -7; };
    EXPECT_EQ(Send(15), 1015);
    EXPECT_EQ(log, Log{"window 15"});
    EXPECT_EQ(Send(15), 1015);
    EXPECT_EQ(Send(36), 1036);
    EXPECT_EQ(log, (Log{"window 15", "window 15", "window 36"}));
}

TEST_F(SuperClassTest, UnSubclassInsideBeforeStillLetsTheWindowAnswer)
{
    cSuperClass hook;
    hook.AddMsg(36, true);
    hook.Subclass(&window, owner);
    // Unhooking inside Before, with lHandled left at 0, still lets the window answer 1036.
    owner.onBefore = [&](std::int32_t&, LResult&) { hook.UnSubclass(); };
    EXPECT_EQ(Send(36), 1036);
    EXPECT_EQ(log, (Log{"before 36 saw 0/0", "window 36"}));
}

TEST_F(SuperClassTest, ReleasingTheHookRemovesItEvenInTheMiddleOfAMessage)
{
    auto hook = std::make_unique<cSuperClass>();
    hook->AddMsg(15, false);
    hook->Subclass(&window, owner);
    // Destroying the hook inside the window procedure removes it the same way, so the second send
    // has no hook left to call.
    windowProc.duringProcessing = [&](MessageId) { hook.reset(); };
    EXPECT_EQ(Send(15), 1015);
    windowProc.duringProcessing = nullptr;
    EXPECT_EQ(Send(15), 1015);
    EXPECT_EQ(log, (Log{"window 15", "window 15"}));
}

TEST_F(SuperClassTest, MessagesCausedByAHandlerAreDispatchedByTheSameRules)
{
    cSuperClass hook;
    hook.AddMsg(15, false);
    hook.AddMsg(771, false);
    hook.Subclass(&window, owner);
    owner.onAfter = [&](LResult& lReturn, MessageId message) {
        if (message == 15)
            lReturn = Send(771) + 1;
    };
    // Sending 771 from inside After for 15 runs the whole chain again. 771 returns 1771 after its
    // own After, and adding 1 gives 1772; the nested log entries follow "after 15".
    EXPECT_EQ(Send(15), 1772);
    EXPECT_EQ(log, (Log{"window 15", "after 15 saw 1015", "window 771", "after 771 saw 1771"}));
}

TEST_F(SuperClassTest, ATableHoldsAtMost34Messages)
{
    cSuperClass hook;
    for (MessageId message = 1; message <= 34; ++message)
        hook.AddMsg(message, false);
    // The 35th message throws length_error and keeps the 34 already registered; the last of these
    // still dispatches.
    EXPECT_THROW(hook.AddMsg(35, false), std::length_error);
    EXPECT_EQ(hook.MessageCount(), 34u);
    hook.Subclass(&window, owner);
    Send(34);
    EXPECT_EQ(log.back(), "after 34 saw 1034");
}

TEST_F(SuperClassTest, SubclassRefusesASecondInstallationAndAMissingWindow)
{
    cSuperClass hook;
    // A null window is refused with false and leaves the hook uninstalled.
    EXPECT_FALSE(hook.Subclass(nullptr, owner));
    EXPECT_FALSE(hook.IsInstalled());
    ASSERT_TRUE(hook.Subclass(&window, owner));
    // A second Subclass while installed throws rather than returning false, and the first
    // installation stays in place.
    EXPECT_THROW(hook.Subclass(&window, owner), std::logic_error);
    EXPECT_TRUE(hook.IsInstalled());
}

TEST_F(SuperClassTest, TwoHooksOnOneWindowStackAndLeaveInAnyOrder)
{
    std::vector<std::string> secondLog;
    FakeOwner secondOwner(secondLog);
    cSuperClass first;
    first.AddMsg(15, false);
    first.Subclass(&window, owner);
    cSuperClass second;
    second.AddMsg(15, false);
    second.Subclass(&window, secondOwner);
    owner.onAfter = [](LResult& lReturn, MessageId) { lReturn += 1; };
    // The later hook wraps the earlier one, so the first hook's After turns 1015 into 1016 before
    // the second hook's After sees it.
    EXPECT_EQ(Send(15), 1016);
    EXPECT_EQ(secondLog, Log{"after 15 saw 1016"});

    first.UnSubclass();
    // Once the first hook has left out of order, the second sees the window's 1015 directly, so
    // the chain still holds.
    EXPECT_EQ(Send(15), 1015);
    EXPECT_EQ(secondLog.back(), "after 15 saw 1015");
}

} // namespace
} // namespace quenlark::ui

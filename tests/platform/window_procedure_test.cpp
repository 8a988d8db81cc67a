/*
 * Checks how WindowSubclass chains procedures on one widget and how SendMessage walks that chain.
 * NamedProcedure logs "name:message" on entry, passes the message to the previous procedure
 * through its subclass, and adds its own offset to the reply. The log therefore shows the order of
 * calls, and the reply shows every procedure that ran. The file also checks a bare widget's
 * default answers and LParam packing.
 */
#include "platform/window_procedure.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quenlark::platform {
namespace {

// A procedure that notes each message with its name and hands it on.
class NamedProcedure : public WindowProcedure {
public:
    NamedProcedure(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    LResult WindowProc(WindowHandle window, MessageId message, WParam wParam, LParam lParam) override
    {
        log_.push_back(name_ + ":" + std::to_string(message));
        if (onMessage)
            onMessage();
        // Adding to the previous reply makes the sum record the chain: with add values of 1 and
        // 10, the reply is 0 + 1 + 10 = 11.
        return subclass.CallPrevious(window, message, wParam, lParam) + add;
    }

    WindowSubclass subclass;
    std::function<void()> onMessage;
    LResult add = 0;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// The log shows this value in decimal, as 32769.
constexpr MessageId kPrivate = 0x8001;

TEST(WindowProcedureChain, TheLastInstalledSeesAMessageFirst)
{
    QWidget window;
    std::vector<std::string> log;
    NamedProcedure first("first", log);
    NamedProcedure second("second", log);
    first.add = 1;
    second.add = 10;
    ASSERT_TRUE(first.subclass.Install(&window, first));
    ASSERT_TRUE(second.subclass.Install(&window, second));
    // A second install of the same procedure on the same window is refused, so that procedure is
    // called only once per message.
    EXPECT_FALSE(second.subclass.Install(&window, second));

    EXPECT_EQ(SendMessage(&window, kPrivate), 11);
    EXPECT_EQ(log, (std::vector<std::string>{"second:32769", "first:32769"}));
}

TEST(WindowProcedureChain, RemovingFromTheMiddleKeepsTheRestLinked)
{
    QWidget window;
    std::vector<std::string> log;
    NamedProcedure bottom("bottom", log);
    NamedProcedure middle("middle", log);
    NamedProcedure top("top", log);
    bottom.subclass.Install(&window, bottom);
    middle.subclass.Install(&window, middle);
    top.subclass.Install(&window, top);

    // Removing the middle procedure links top straight to bottom, so middle never logs.
    middle.subclass.Remove();
    SendMessage(&window, kPrivate);
    EXPECT_EQ(log, (std::vector<std::string>{"top:32769", "bottom:32769"}));
}

TEST(WindowProcedureChain, AProcedureRemovedWhileHandlingStillHandsTheMessageOn)
{
    QWidget window;
    std::vector<std::string> log;
    NamedProcedure bottom("bottom", log);
    NamedProcedure top("top", log);
    bottom.subclass.Install(&window, bottom);
    top.subclass.Install(&window, top);
    // top removes itself while handling the first message. Its CallPrevious still reaches bottom,
    // and the second message skips top entirely.
    top.onMessage = [&] { top.subclass.Remove(); };

    SendMessage(&window, kPrivate);
    SendMessage(&window, kPrivate);
    EXPECT_EQ(log, (std::vector<std::string>{"top:32769", "bottom:32769", "bottom:32769"}));
}

TEST(WindowProcedureChain, AWindowWithoutProceduresAnswersByDefault)
{
    QWidget window;
    window.setGeometry(100, 100, 50, 40);
    EXPECT_EQ(SendMessage(&window, kPrivate), 0);
    const QPoint inside = window.mapToGlobal(QPoint(10, 10));
    // With no procedures, a hit test compares the screen point with the widget: (10,10) lies
    // inside the 50 by 40 area, and x = 60 lies past its width.
    EXPECT_EQ(SendMessage(&window, WM_NCHITTEST, 0, MakeLParam(inside.x(), inside.y())), HTCLIENT);
    const QPoint outside = window.mapToGlobal(QPoint(60, 10));
    EXPECT_EQ(SendMessage(&window, WM_NCHITTEST, 0, MakeLParam(outside.x(), outside.y())), HTNOWHERE);
}

TEST(WindowProcedureChain, OutlivingItsWindowIsHarmless)
{
    std::vector<std::string> log;
    NamedProcedure procedure("p", log);
    {
        QWidget window;
        procedure.subclass.Install(&window, procedure);
    }
    // The subclass still counts as installed after its widget is gone, and Remove then clears it
    // without a live window.
    EXPECT_TRUE(procedure.subclass.IsInstalled());
    procedure.subclass.Remove();
    EXPECT_FALSE(procedure.subclass.IsInstalled());
}

TEST(LParam, PacksSignedScreenPoints)
{
    // Coordinates are signed, so -5 packed into the low word comes back as -5.
    EXPECT_EQ(PointFromLParam(MakeLParam(-5, 700)), (Point{-5, 700}));
    EXPECT_EQ(LoWord(MakeLParam(509, 128)), 509);
    EXPECT_EQ(HiWord(MakeLParam(509, 128)), 128);
}

} // namespace
} // namespace quenlark::platform

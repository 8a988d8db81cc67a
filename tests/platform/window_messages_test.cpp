/*
 * Drives real Qt widgets through the message layer and checks which messages a hooked window gets,
 * in what order and with what parameters. BlueWindow paints itself blue and counts its own paints
 * and presses. Recorder subclasses it, lets the previous procedure run first, then logs each
 * message together with the paint count at that moment, and can run a per-message handler that
 * rewrites the reply. The tests compare that log, the grabbed pixels and the widget's state. Each
 * Recorder is declared after its window, so it is destroyed first.
 */
#include "platform/device_context.h"
#include "platform/modal_wait.h"
#include "platform/window_procedure.h"
#include "tests/support/pixels.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace quenlark::platform {
namespace {

constexpr ColorRef kBlue = Rgb(0, 0, 255);
constexpr ColorRef kRed = Rgb(255, 0, 0);

// A window whose own painting fills it blue, so tests can tell its own
// processing from what a hook draws after it.
class BlueWindow : public QWidget {
public:
    // ownPaints lets a hook tell whether the window's own painting has already run; presses shows
    // whether a click reached the window or was taken by the frame.
    int ownPaints = 0;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }

    void paintEvent(QPaintEvent*) override
    {
        ++ownPaints;
        const auto dc = GetDC(this);
        dc->FillRect(Rect{0, 0, width(), height()}, kBlue);
    }
};

struct Received {
    MessageId message;
    WParam wParam;
    LParam lParam;
    // A copy of BlueWindow::ownPaints taken when the message was logged.
    int ownPaintsBefore;
};

// Records the messages it sees after the window's own processing and runs an
// optional handler for each.
class Recorder : public WindowProcedure {
public:
    // The recorder installs itself at construction, so messages sent before a test registers its
    // handlers are already logged.
    explicit Recorder(BlueWindow& window) : window_(window) { subclass.Install(&window, *this); }

    LResult WindowProc(WindowHandle hWnd, MessageId message, WParam wParam, LParam lParam) override
    {
        // The previous procedure runs before anything is logged, so the log reflects each message
        // after the window's own handling, and a handler sees that answer.
        LResult result = subclass.CallPrevious(hWnd, message, wParam, lParam);
        received.push_back(Received{message, wParam, lParam, window_.ownPaints});
        // The handler gets the result by reference. Assigning to it changes what the sender
        // receives, as the hit-test test does.
        if (const auto handler = handlers.find(message); handler != handlers.end())
            handler->second(result, lParam);
        return result;
    }

    std::vector<MessageId> Messages() const
    {
        std::vector<MessageId> ids;
        for (const Received& r : received)
            ids.push_back(r.message);
        return ids;
    }
    int Count(MessageId message) const
    {
        int n = 0;
        for (const Received& r : received)
            n += r.message == message ? 1 : 0;
        return n;
    }

    WindowSubclass subclass;
    std::vector<Received> received;
    std::map<MessageId, std::function<void(LResult&, LParam)>> handlers;

private:
    BlueWindow& window_;
};

// grab() forces a paint into an image. Converting to RGB32 makes pixel() give opaque 0xAARRGGBB
// values that can be compared directly.
QImage Shown(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(WindowMessages, PaintArrivesAfterTheWindowsOwnPaintingAndCanDrawOverIt)
{
    BlueWindow window;
    window.resize(40, 30);
    Recorder recorder(window);
    recorder.handlers[WM_PAINT] = [&](LResult&, LParam) {
        const auto dc = GetDC(&window);
        EXPECT_TRUE(dc->IsValid());
        dc->FillRect(Rect{0, 0, 10, 10}, kRed);
    };
    const QImage shown = Shown(window);
    const auto paint = std::find_if(recorder.received.begin(), recorder.received.end(),
                                    [](const Received& r) { return r.message == WM_PAINT; });
    ASSERT_NE(paint, recorder.received.end());
    // A value of 1 means the window had painted itself once before the hook saw WM_PAINT. The
    // pixel at (5,5) lies in the 10 by 10 red square the hook drew, and (20,20) lies outside it.
    EXPECT_EQ(paint->ownPaintsBefore, 1);
    EXPECT_EQ(shown.pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(shown.pixel(20, 20), 0xFF0000FFu);
}

TEST(WindowMessages, AWindowContextOutsidePaintingDrawsNothingAndAsksForAPaint)
{
    BlueWindow window;
    window.resize(40, 30);
    window.show();
    DoEvents();
    const int before = window.ownPaints;
    const auto dc = GetDC(&window);
    // Outside a paint the context cannot draw, yet it still reports the 40 by 30 client size. The
    // fill draws nothing and instead leads to a repaint, which the wait sees as a new own paint
    // within one second.
    EXPECT_FALSE(dc->IsValid());
    EXPECT_EQ(dc->Extent(), (Size{40, 30}));
    dc->FillRect(Rect{0, 0, 10, 10}, kRed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.ownPaints > before; }, 1000));
}

TEST(WindowMessages, SizeCarriesTheNewClientSize)
{
    BlueWindow window;
    window.resize(40, 30);
    window.show();
    Recorder recorder(window);
    window.resize(57, 33);
    ASSERT_GE(recorder.Count(WM_SIZE), 1);
    // The search runs from the end because the test allows more than one WM_SIZE; the last one
    // carries width 57 in the low word and height 33 in the high word.
    const auto last = std::find_if(recorder.received.rbegin(), recorder.received.rend(),
                                   [](const Received& r) { return r.message == WM_SIZE; });
    EXPECT_EQ(LoWord(last->lParam), 57);
    EXPECT_EQ(HiWord(last->lParam), 33);
    EXPECT_EQ(last->wParam, SIZE_RESTORED);
    EXPECT_EQ(window.size(), QSize(57, 33));
}

TEST(WindowMessages, APaletteChangeReachesTopLevelWindowsAsSysColorChange)
{
    BlueWindow window;
    auto* child = new BlueWindow;
    child->setParent(&window);
    Recorder top(window);
    Recorder inner(*child);
    {
        const testing::ClassicPalette palette;
        DoEvents();
    }
    EXPECT_GE(top.Count(WM_SYSCOLORCHANGE), 1);
    EXPECT_EQ(inner.Count(WM_SYSCOLORCHANGE), 0);
}

TEST(WindowMessages, SizeLimitsSetByTheHookHold)
{
    BlueWindow window;
    window.resize(200, 150);
    Recorder recorder(window);
    recorder.handlers[WM_GETMINMAXINFO] = [](LResult&, LParam lParam) {
        // lParam carries a pointer to the MinMaxInfo being filled. The hook overwrites the limits
        // after the previous procedure has set them.
        auto* info = reinterpret_cast<MinMaxInfo*>(lParam);
        info->minTrackSize = Point32{120, 90};
        info->maxTrackSize = Point32{300, 250};
    };
    window.show();
    DoEvents();
    EXPECT_GE(recorder.Count(WM_GETMINMAXINFO), 1);
    // The track sizes cover the whole frame, while Qt's minimum and maximum are client sizes, so
    // the frame's extra width and height are subtracted. Resizing to 50 by 50 then clamps to the
    // minimum client size.
    const QSize frame = window.frameGeometry().size() - window.size();
    EXPECT_EQ(window.minimumSize(), QSize(120, 90) - frame);
    EXPECT_EQ(window.maximumSize(), QSize(300, 250) - frame);
    window.resize(50, 50);
    EXPECT_EQ(window.size(), QSize(120, 90) - frame);
}

TEST(WindowMessages, HitTestsCarryTheScreenPointAndCaptionDragsInterceptThePress)
{
    BlueWindow window;
    window.setGeometry(100, 100, 80, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Recorder recorder(window);
    // The hook reads answer by reference, so changing it between steps changes every later
    // hit-test reply.
    LResult answer = HTCLIENT;
    recorder.handlers[WM_NCHITTEST] = [&](LResult& result, LParam) { result = answer; };

    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(70, 50));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(70, 50));
    ASSERT_EQ(recorder.Count(WM_NCHITTEST), 1);
    const QPoint global = window.mapToGlobal(QPoint(70, 50));
    // The hit-test lParam carries the press point in screen coordinates, not client ones.
    EXPECT_EQ(PointFromLParam(recorder.received.back().lParam), (Point{global.x(), global.y()}));
    EXPECT_EQ(window.presses, 1);

    // Answering with the bottom-right frame must show the diagonal resize cursor on hover.
    answer = HTBOTTOMRIGHT;
    QTest::mouseMove(&window, QPoint(75, 55));
    EXPECT_EQ(window.cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(75, 55));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(75, 55));
    EXPECT_EQ(window.presses, 1); // the press went to the frame drag, not to the window

    answer = HTCLIENT;
    QTest::mouseMove(&window, QPoint(10, 10));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST(WindowMessages, MouseLeaveComesOncePerTrackingRequest)
{
    BlueWindow window;
    window.resize(40, 30);
    Recorder recorder(window);

    // Not under the pointer: the notice is posted at once.
    TrackMouseLeave(&window);
    // The notice is posted, not sent, so nothing arrives until the event loop runs.
    EXPECT_EQ(recorder.Count(WM_MOUSELEAVE), 0);
    DoEvents();
    EXPECT_EQ(recorder.Count(WM_MOUSELEAVE), 1);

    // Once the window is marked as under the mouse, the request waits for a real Leave. The second
    // Leave finds no pending request and adds nothing, so there is one notice per TrackMouseLeave
    // call.
    window.setAttribute(Qt::WA_UnderMouse, true);
    TrackMouseLeave(&window);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &leave);
    EXPECT_EQ(recorder.Count(WM_MOUSELEAVE), 2);
    QApplication::sendEvent(&window, &leave);
    EXPECT_EQ(recorder.Count(WM_MOUSELEAVE), 2);
}

TEST(WindowMessages, APostedPaintRequestArrivesInsideTheNextPaint)
{
    BlueWindow window;
    window.resize(40, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Recorder recorder(window);
    bool drawable = false;
    recorder.handlers[WM_PAINTREQUEST] = [&](LResult&, LParam) { drawable = GetDC(&window)->IsValid(); };
    // The request is only posted; the wait polls for up to one second for it to arrive.
    PostMessage(&window, WM_PAINTREQUEST);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.Count(WM_PAINTREQUEST) == 1; }, 1000));
    const auto messages = recorder.Messages();
    const auto paint = std::find(messages.begin(), messages.end(), WM_PAINT);
    const auto request = std::find(messages.begin(), messages.end(), WM_PAINTREQUEST);
    // Comparing positions in the log shows that WM_PAINT came before the request. The drawable
    // context shows that the request was handled inside that paint.
    EXPECT_LT(paint, request);
    EXPECT_TRUE(drawable);
}

TEST(WindowMessages, OtherPostedMessagesArriveFromTheEventLoop)
{
    BlueWindow window;
    Recorder recorder(window);
    PostMessage(&window, WM_PRINTCLIENT, 7, PRF_CLIENT);
    // Posting returns before delivery; the message and its wParam of 7 arrive only once DoEvents
    // runs the loop.
    EXPECT_EQ(recorder.Count(WM_PRINTCLIENT), 0);
    DoEvents();
    ASSERT_EQ(recorder.Count(WM_PRINTCLIENT), 1);
    EXPECT_EQ(recorder.received.back().wParam, 7u);
}

TEST(WindowMessages, DisplayChangeGoesToHookedTopLevelWindows)
{
    BlueWindow window;
    auto* child = new BlueWindow;
    child->setParent(&window);
    Recorder top(window);
    Recorder inner(*child);
    // The broadcast reaches each hooked top-level window once; the child is hooked but gets
    // nothing.
    BroadcastDisplayChange();
    ASSERT_EQ(top.Count(WM_DISPLAYCHANGE), 1);
    EXPECT_EQ(inner.Count(WM_DISPLAYCHANGE), 0);
    EXPECT_GT(top.received.back().wParam, 8u);
    EXPECT_GT(LoWord(top.received.back().lParam), 0);
}

TEST(WindowMessages, AWindowWithoutHooksIsLeftAsItWas)
{
    BlueWindow window;
    window.resize(40, 30);
    window.show();
    auto recorder = std::make_unique<Recorder>(window);
    // Installing a hook turns mouse tracking on, and destroying the hook turns it off again,
    // leaving the widget as it was.
    EXPECT_TRUE(window.hasMouseTracking());
    recorder.reset();
    EXPECT_FALSE(window.hasMouseTracking());
    Recorder later(window);
    // Removing the subclass by hand also stops logging: neither the resize nor the repaint reaches
    // this recorder.
    later.subclass.Remove();
    window.resize(50, 40);
    window.repaint();
    EXPECT_TRUE(later.received.empty());
}

} // namespace
} // namespace quenlark::platform

#include "app/effects/window_effects.h"

#include "app/logic/delay_loop.h"
#include "platform/clock.h"
#include "platform/display_server.h"
#include "platform/modal_wait.h"
#include "platform/window_services.h"
#include "ui/timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace quenlark {

namespace {

constexpr int kOpaque = 255;
constexpr int kBlendFrameMs = 10;

// The control that should have the focus once `window` shows: the one asked
// for, or else the one the window last meant to focus (a control focused while
// the window was hidden, as a reset does).
QPointer<QWidget> FocusTarget(QWidget* window, QWidget* focus)
{
    return focus != nullptr ? focus : window->focusWidget();
}

// A control that cannot take the focus yet is no reason to stop: the window
// keeps it as its focus and hands it over when it becomes active.
void GiveFocus(QWidget* window, const QPointer<QWidget>& focus)
{
    if (focus.isNull() || focus->window() != window)
        return;
    focus->setFocus(Qt::OtherFocusReason);
    window->activateWindow();
}

void ShowOwned(QWidget* window, QWidget* owner, const QPointer<QWidget>& focus)
{
    if (owner != nullptr)
        platform::SetOwner(window, owner);
    window->show();
    GiveFocus(window, focus);
}

std::int64_t PixelArea(QWidget* window)
{
    const platform::Rect frame = platform::GetWindowRect(window);
    return static_cast<std::int64_t>(frame.Width()) * frame.Height();
}

// One step of a fade: the new transparency, the window drawn again at once,
// and both carried out by the display before the next step, so that each step
// is seen and costs what showing it costs.
void SetAlphaAndPaint(QWidget* window, int alpha)
{
    platform::SetWindowAlpha(window, alpha);
    platform::UpdateWindow(window);
    platform::FlushToDisplay(window);
}

} // namespace

void WindowEffects::ShowFaded(QWidget* window, QWidget* owner, QWidget* focus, int durationMs)
{
    if (window == nullptr)
        return;
    const std::int64_t area = PixelArea(window);
    const QPointer<QWidget> target = FocusTarget(window, focus);
    if (!options_.Fade || !alphaShows_(window) || FadeSkipped(calibration_, area)) {
        ShowOwned(window, owner, target);
        return;
    }

    platform::SetWindowAlpha(window, 0);
    ShowOwned(window, owner, target);
    platform::EnableWindow(window, false);
    // Until the display shows the window (a window manager maps it when it
    // gets to it), nothing of it is painted and nothing of it can be seen or
    // clicked; the fade's time runs from then on, so the whole fade is seen
    // and the window is held disabled on the screen for no longer than the
    // duration and one change.
    platform::WaitUntilExposed(window, durationMs);
    const std::uint32_t start = platform::TickCountMs();

    if (!calibration_.taken)
        Calibrate(window, area);
    // The calibrated cost of a change sets how many changes fit; the clock
    // keeps them on time both ways, so a change measured at 0 ms is no burst
    // and a costly window is not held disabled beyond the duration.
    RunFadeIn(
        FadeAlphas(FadeStep(calibration_, area, durationMs)), durationMs, start, [] { return platform::TickCountMs(); },
        [](std::uint32_t ms) { QThread::msleep(ms); }, [window](int alpha) { SetAlphaAndPaint(window, alpha); });

    platform::SetWindowAlpha(window, kOpaque);
    platform::FlushToDisplay(window);
    platform::EnableWindow(window, true);
    // Disabling the window for the fade moved its focus on to the next
    // control, which would take the keys meant for the one asked for.
    GiveFocus(window, target);
}

void WindowEffects::Calibrate(QWidget* window, std::int64_t area)
{
    ui::cTimer timer;
    SetAlphaAndPaint(window, 1);
    timer.ResetTimer();
    SetAlphaAndPaint(window, 2);
    timer.StopTimer();
    calibration_ = MakeFadeCalibration(area, timer.msElapsed());
}

void WindowEffects::HideFaded(QWidget* window, int durationMs)
{
    if (window == nullptr)
        return;
    if (!options_.Fade || durationMs <= 0 || !alphaShows_(window)) {
        window->hide();
        return;
    }
    // The blend runs on its own clock, like the platform animation it stands
    // for; input waits until it is over.
    const std::uint32_t start = platform::TickCountMs();
    for (std::int64_t elapsed = 0; elapsed < durationMs; elapsed = platform::TickCountMs() - start) {
        platform::SetWindowAlpha(window, static_cast<int>(kOpaque * (durationMs - elapsed) / durationMs));
        // Running events does not always send what waits for the display: the
        // steps of a window that nothing repaints (the splash) would arrive
        // all at once at the end.
        platform::FlushToDisplay(window);
        platform::DoEventsExceptInput();
        QThread::msleep(kBlendFrameMs);
    }
    window->hide();
    platform::SetWindowAlpha(window, kOpaque);
}

void WindowEffects::Delay(int durationMs)
{
    if (durationMs <= 0)
        return;
    DelayLoop(
        static_cast<std::uint32_t>(durationMs), [] { return platform::TickCountMs(); }, [] { platform::DoEvents(); });
}

} // namespace quenlark

#include "app/effects/window_effects.h"

#include "app/logic/delay_loop.h"
#include "platform/clock.h"
#include "platform/modal_wait.h"
#include "platform/window_services.h"
#include "ui/timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>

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

// One step of a fade: the new transparency, and the window drawn again at
// once, so that each step costs what showing it costs.
void SetAlphaAndPaint(QWidget* window, int alpha)
{
    platform::SetWindowAlpha(window, alpha);
    platform::UpdateWindow(window);
}

} // namespace

void WindowEffects::ShowFaded(QWidget* window, QWidget* owner, QWidget* focus, int durationMs)
{
    if (window == nullptr)
        return;
    const std::int64_t area = PixelArea(window);
    const QPointer<QWidget> target = FocusTarget(window, focus);
    if (!options_.Fade || FadeSkipped(calibration_, area)) {
        ShowOwned(window, owner, target);
        return;
    }

    platform::SetWindowAlpha(window, 0);
    ShowOwned(window, owner, target);
    platform::EnableWindow(window, false);
    platform::DoEvents();

    if (!calibration_.taken)
        Calibrate(window, area);
    const int step = FadeStep(calibration_, area, durationMs);
    // No wait between the steps: their own cost paces the fade. A window that
    // costs more to draw than the calibration predicts (many controls on a
    // similar area) is moved on by the clock, so it is never held disabled
    // much beyond the duration.
    const std::uint32_t start = platform::TickCountMs();
    for (const int alpha : FadeAlphas(step)) {
        const std::int64_t due
            = kOpaque * static_cast<std::int64_t>(platform::TickCountMs() - start) / std::max(durationMs, 1);
        if (due >= kOpaque)
            break;
        SetAlphaAndPaint(window, std::max(alpha, static_cast<int>(due)));
    }

    platform::SetWindowAlpha(window, kOpaque);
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
    if (!options_.Fade || durationMs <= 0) {
        window->hide();
        return;
    }
    // The blend runs on its own clock, like the platform animation it stands
    // for; input waits until it is over.
    const std::uint32_t start = platform::TickCountMs();
    for (std::int64_t elapsed = 0; elapsed < durationMs; elapsed = platform::TickCountMs() - start) {
        platform::SetWindowAlpha(window, static_cast<int>(kOpaque * (durationMs - elapsed) / durationMs));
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
    DelayLoop(static_cast<std::uint32_t>(durationMs), [] { return platform::TickCountMs(); },
              [] { platform::DoEvents(); });
}

} // namespace quenlark

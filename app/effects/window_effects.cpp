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

void ShowOwned(QWidget* window, QWidget* owner, QWidget* focus)
{
    if (owner != nullptr)
        platform::SetOwner(window, owner);
    window->show();
    // A control that cannot take the focus yet is no reason to stop.
    if (focus != nullptr)
        focus->setFocus();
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
    if (!options_.Fade || FadeSkipped(calibration_, area)) {
        ShowOwned(window, owner, focus);
        return;
    }

    platform::SetWindowAlpha(window, 0);
    ShowOwned(window, owner, focus);
    // Disabling the window takes the focus from its control; it goes back
    // when the window takes input again.
    const QPointer<QWidget> focused = window->focusWidget();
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
    if (focused != nullptr)
        focused->setFocus();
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

// Closing the main window ends the run: the counter stops, the other windows
// go, the window fades out around the splash, and the settings are saved.
#include "app/main_window/frm_main.h"

#include "app/effects/window_effects.h"
#include "app/splash/frm_splash.h"
#include "platform/modal_wait.h"
#include "ui/figure_resources.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include <cstdio>

namespace quenlark {

void frmMain::closeEvent(QCloseEvent* event)
{
    if (closing_) { // a second request while the first is still being carried out
        event->ignore();
        return;
    }
    if (!loaded_) {
        closeAskedWhileLoading_ = true;
        event->ignore();
        return;
    }
    // Windows whose making was still to come are made, so that each saves at
    // its unloading what it always has.
    LoadSecondaryForms();
    closing_ = true;
    // Another copy holding the settings file must not keep the window from
    // closing: all the writes on the way out share one wait.
    context_.store.LimitWaitsTo(kStoreBusyTimeout);
    RunCloseRequest(*this, context_.options.Fade);
    RunMainUnload(*this);
    event->accept();
    emit Unloaded();
}

void frmMain::EndCount() { context_.counter.End(); }

bool frmMain::PictureHidden() { return picZen()->isHidden(); }

void frmMain::ShowPictureInPlaceOfAnswer()
{
    conText_->ShowPicture();
    platform::DoEvents();
}

void frmMain::UnloadOtherWindows()
{
    while (!forms_.empty())
        forms_.pop_back();
}

void frmMain::ShowSplashAtOnce()
{
    splash_ = std::make_unique<frmSplash>(context_.effects);
    splash_->ShowMe(picZen(), conText_->ZenImage(), false);
}

void frmMain::HideMainFaded(int durationMs) { context_.effects.HideFaded(this, durationMs); }

void frmMain::Delay(int durationMs) { WindowEffects::Delay(durationMs); }

void frmMain::HideSplashFaded(int durationMs)
{
    if (splash_)
        context_.effects.HideFaded(splash_.get(), durationMs);
}

void frmMain::SaveSettings()
{
    const QPoint origin = pos();
    const WindowPosition position{static_cast<float>(platform::PixelsToTwips(origin.x())),
                                  static_cast<float>(platform::PixelsToTwips(origin.y()))};
    if (!SaveMainSettings(context_.store, context_.options, position, answerFont_))
        std::fputs("Quenlark: the options of this run were not kept: the settings file is in use by another "
                   "program or cannot be written.\n",
                   stderr);
}

void frmMain::ReleaseDrawingResources()
{
    figure_.reset();
    hook_.UnSubclass();
}

void frmMain::UnloadRemainingWindows()
{
    splash_.reset();
    while (!forms_.empty())
        forms_.pop_back();
}

} // namespace quenlark

#pragma once

#include "tests/support/modal_watchdog.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class QWidget;

namespace quenlark::testing {

// Stands in for a compositing display, where a window's transparency shows:
// the offscreen platform shows none, and there every fade would be skipped.
inline bool AlphaShownOnDisplay(QWidget*) { return true; }

// Chooses the offscreen platform unless the environment names one; call it
// before the application object is made.
void UseOffscreenPlatform();

// What a window test runs in: an offscreen application (made by the test's
// main), a temporary settings folder of its own that the test passes to
// whatever it builds, and a modal-dialog watchdog.
class HeadlessSession {
public:
    HeadlessSession();

    const std::filesystem::path& SettingsFolder() const { return settingsFolder_; }
    ModalWatchdog& Watchdog() { return watchdog_; }

    // Unexpected dialogs and dialogs expected but never shown.
    std::vector<std::string> Failures() const;

private:
    QTemporaryDir directory_;
    std::filesystem::path settingsFolder_;
    ModalWatchdog watchdog_;
};

// GoogleTest fixture over HeadlessSession: its failures fail the test.
class HeadlessWindowTest : public ::testing::Test {
protected:
    void TearDown() override;

    const std::filesystem::path& SettingsFolder() const { return session_.SettingsFolder(); }
    void ExpectModal(ModalWatchdog::Answer answer) { session_.Watchdog().Expect(std::move(answer)); }

private:
    HeadlessSession session_;
};

} // namespace quenlark::testing

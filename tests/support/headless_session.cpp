/*
 * Sets up the offscreen window-test session. The application object must already exist, and a
 * temporary settings folder is made per session. At TearDown, the watchdog's unexpected dialogs
 * and unmet expectations are turned into test failures.
 */
#include "tests/support/headless_session.h"

#include <QApplication>

#include <cstdlib>
#include <stdexcept>

namespace quenlark::testing {

void UseOffscreenPlatform()
{
    // A platform already named in the environment wins, so the same tests can run on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

HeadlessSession::HeadlessSession()
{
    if (QApplication::instance() == nullptr)
        throw std::logic_error("HeadlessSession needs the application object; link quenlark_gtest_qt_main");
    if (!directory_.isValid())
        throw std::runtime_error("HeadlessSession could not make its settings folder");
    settingsFolder_ = std::filesystem::path(directory_.path().toStdString());
}

std::vector<std::string> HeadlessSession::Failures() const
{
    std::vector<std::string> failures;
    for (const std::string& dialog : watchdog_.Unexpected())
        failures.push_back("unexpected modal dialog: " + dialog);
    // All pending expectations are reported as one line that gives their count.
    if (watchdog_.PendingExpectations() != 0)
        failures.push_back(std::to_string(watchdog_.PendingExpectations()) + " expected modal dialog(s) never shown");
    return failures;
}

void HeadlessWindowTest::TearDown()
{
    for (const std::string& failure : session_.Failures())
        ADD_FAILURE() << failure;
}

} // namespace quenlark::testing

/*
 * Tests the watchdog and the session. An unexpected question box must be closed without Yes and
 * reported with its text. An expected box must reach its answer, which clicks Yes. An expectation
 * never met must count as one failure. Each session must get its own existing settings folder on
 * the offscreen platform.
 */
#include "tests/support/headless_session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace quenlark::testing {
namespace {

int ShowQuestion(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), text, QMessageBox::Yes | QMessageBox::No);
    // exec blocks in its own event loop, which is where the watchdog's timer gets to poll.
    return box.exec();
}

TEST(ModalWatchdog, ClosesAndRecordsADialogNobodyExpected)
{
    HeadlessSession session;
    const int answer = ShowQuestion(QStringLiteral("Unexpected?"));
    // The watchdog rejects the box, so exec returns something other than Yes.
    EXPECT_NE(answer, QMessageBox::Yes);
    ASSERT_EQ(session.Failures().size(), 1u);
    EXPECT_NE(session.Failures().front().find("Unexpected?"), std::string::npos);
}

TEST(ModalWatchdog, HandsAnExpectedDialogToItsAnswer)
{
    HeadlessSession session;
    QString seen;
    session.Watchdog().Expect([&seen](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        seen = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ShowQuestion(QStringLiteral("Expected?")), QMessageBox::Yes);
    EXPECT_EQ(seen, QStringLiteral("Expected?"));
    EXPECT_TRUE(session.Failures().empty());
}

TEST(ModalWatchdog, ReportsAnExpectationThatNeverCame)
{
    HeadlessSession session;
    session.Watchdog().Expect([](QWidget*) {});
    // No dialog is ever shown, so the queued answer is still pending when Failures is read.
    EXPECT_EQ(session.Failures().size(), 1u);
}

TEST(HeadlessSession, GivesEachSessionItsOwnSettingsFolder)
{
    HeadlessSession first;
    HeadlessSession second;
    EXPECT_TRUE(std::filesystem::is_directory(first.SettingsFolder()));
    EXPECT_NE(first.SettingsFolder(), second.SettingsFolder());
    EXPECT_EQ(QApplication::platformName(), QStringLiteral("offscreen"));
}

} // namespace
} // namespace quenlark::testing

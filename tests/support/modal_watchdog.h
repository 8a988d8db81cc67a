#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quenlark::testing {

// Watches for modal dialogs while a test runs. A dialog the test announced
// with Expect goes to its answer, which inspects and closes it; any other one
// is recorded and closed, so that a test never hangs on a box nobody clicks.
class ModalWatchdog : public QObject {
public:
    using Answer = std::function<void(QWidget* dialog)>;

    explicit ModalWatchdog(int intervalMs = 10);

    void Expect(Answer answer);
    std::size_t PendingExpectations() const { return expected_.size(); }
    // One line per unexpected dialog: its class, title and text.
    const std::vector<std::string>& Unexpected() const { return unexpected_; }

    // What a dialog says about itself, for failure messages.
    static std::string Describe(QWidget* dialog);

private:
    void Poll();

    QTimer timer_;
    std::deque<Answer> expected_;
    std::vector<std::string> unexpected_;
    std::vector<QPointer<QWidget>> seen_;
};

} // namespace quenlark::testing

/*
 * Polls every intervalMs for the active modal widget. A newly seen modal goes to the oldest queued
 * answer, first in, first out. With nothing queued, the modal is described, recorded and rejected
 * or closed. Handled dialogs are remembered through guarded pointers, so a box that is still
 * closing is not answered twice.
 */
#include "tests/support/modal_watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include <algorithm>

namespace quenlark::testing {

ModalWatchdog::ModalWatchdog(int intervalMs)
{
    timer_.setInterval(intervalMs);
    // The timer only fires while an event loop runs, such as the one inside a dialog's exec.
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
}

void ModalWatchdog::Expect(Answer answer) { expected_.push_back(std::move(answer)); }

std::string ModalWatchdog::Describe(QWidget* dialog)
{
    QString text = QString::fromUtf8(dialog->metaObject()->className()) + QStringLiteral(" \"") + dialog->windowTitle()
        + QStringLiteral("\"");
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        text += QStringLiteral(": ") + box->text();
    return text.toStdString();
}

void ModalWatchdog::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return;
    // Pointers to destroyed dialogs turn null and are dropped first, so a new dialog at a freed
    // address is not taken for one already seen.
    seen_.erase(std::remove_if(seen_.begin(), seen_.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }),
                seen_.end());
    // A dialog already handed on may take a moment to close.
    if (std::find(seen_.begin(), seen_.end(), modal) != seen_.end())
        return;
    seen_.emplace_back(modal);
    if (!expected_.empty()) {
        Answer answer = std::move(expected_.front());
        expected_.pop_front();
        answer(modal);
        return;
    }
    unexpected_.push_back(Describe(modal));
    // reject makes exec return Rejected; a modal widget that is no QDialog is closed instead.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace quenlark::testing

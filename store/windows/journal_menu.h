#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace quenlark {

class frmLoad;

// One entry of the saved-readings window's context menu.
struct JournalMenuEntry {
    QString caption;
    QKeySequence keys; // empty when the entry has no keys of its own
    std::function<void()> run;
};

// The entries, in menu order.
std::vector<JournalMenuEntry> JournalMenuEntries(frmLoad& window);

// Makes the entries actions of `window`, whose keys work while it is active,
// and offers them as the context menu of `list`.
void InstallJournalMenu(frmLoad& window, QWidget& list);

} // namespace quenlark

/*
 * Lists the three journal commands, each a lambda holding a reference to the window, and turns
 * them into actions parented to the window. Only an entry with keys is also added to the window,
 * so its shortcut works while the window is active; the list's context menu is built anew on every
 * request and offers all the actions.
 */
#include "store/windows/journal_menu.h"

#include "store/windows/frm_load.h"

#include <QAction>
#include <QMenu>

namespace quenlark {

std::vector<JournalMenuEntry> JournalMenuEntries(frmLoad& window)
{
    return {
        {QStringLiteral("E&xport Journal..."), {}, [&window] { window.ExportJournalToFile(); }},
        {QStringLiteral("&Import Journal..."), {}, [&window] { window.ImportJournalFromFile(); }},
        {QStringLiteral("Journal &Statistics"), QKeySequence(Qt::CTRL | Qt::Key_I),
         [&window] { window.ShowStatistics(); }},
    };
}

void InstallJournalMenu(frmLoad& window, QWidget& list)
{
    QList<QAction*> actions;
    for (JournalMenuEntry& entry : JournalMenuEntries(window)) {
        auto* action = new QAction(entry.caption, &window);
        // Of the three entries, only Journal Statistics has keys.
        if (!entry.keys.isEmpty()) {
            action->setShortcut(entry.keys);
            action->setShortcutContext(Qt::WindowShortcut);
            window.addAction(action);
        }
        QObject::connect(action, &QAction::triggered, &window, std::move(entry.run));
        actions.append(action);
    }
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    // The action pointers are captured by value; the window owns the actions.
    QObject::connect(&list, &QWidget::customContextMenuRequested, &window, [&list, actions](const QPoint& at) {
        QMenu menu(&list);
        menu.addActions(actions);
        menu.exec(list.mapToGlobal(at));
    });
}

} // namespace quenlark

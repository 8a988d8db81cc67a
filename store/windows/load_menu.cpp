// The saved-readings window's context menu: its entries, and the actions that
// offer them on the list and answer their shortcuts anywhere in the window.
#include "store/windows/load_menu.h"

#include "store/windows/frm_load.h"
#include "store/windows/saved_readings_view.h"

#include <QAction>
#include <QKeySequence>

namespace quenlark {

std::vector<LoadMenuEntry> LoadMenuEntries()
{
    return {
        {LoadMenuCommand::JournalStatistics, "Journal &Statistics", "Ctrl+I"},
    };
}

void frmLoad::CreateContextMenu()
{
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    for (const LoadMenuEntry& entry : LoadMenuEntries()) {
        auto* action = new QAction(text(entry.caption), this);
        action->setShortcut(QKeySequence(text(entry.shortcut)));
        action->setShortcutContext(Qt::WindowShortcut);
        const LoadMenuCommand command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { RunMenuCommand(command); });
        // The window answers the shortcut; the list shows the menu.
        addAction(action);
        lv_->addAction(action);
    }
    lv_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void frmLoad::RunMenuCommand(LoadMenuCommand command)
{
    switch (command) {
    case LoadMenuCommand::JournalStatistics:
        if (showStatistics_)
            showStatistics_();
        break;
    }
}

} // namespace quenlark

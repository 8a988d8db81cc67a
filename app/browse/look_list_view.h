#pragma once

#include "ui/list_tile.h"

#include <QListWidget>

namespace quenlark {

// lv of the browse window: large icons in rows from the top, one per
// 96 x 96 pixel cell, black text over the "LIST" tile. Like the list it
// stands for, it shows its selection only while it holds the focus, unless
// told to keep it shown.
class LookListView final : public QListWidget {
    Q_OBJECT

public:
    explicit LookListView(QWidget* parent);

    void SetSelectionAlwaysShown(bool shown);
    bool SelectionShown() const { return selectionAlwaysShown_ || hasFocus(); }

    // Makes `row` the selected (and current) item without scrolling to it.
    void SelectQuietly(int row);

signals:
    // An item was chosen: a left click on it, or Enter, Return or the space
    // bar on the current one.
    void ItemChosen(int row);
    // The focus arrived from the keyboard (Tab or Shift+Tab).
    void FocusedByKeyboard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ui::ListTile tile_;
    bool selectionAlwaysShown_ = false;
};

} // namespace quenlark

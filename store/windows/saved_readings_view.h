#pragma once

#include "ui/list_tile.h"

#include <QTreeWidget>

namespace quenlark {

namespace ui {
class cLogFont;
}
class SortHeader;
class SortImages;

// lv: the saved readings in report view, a check box on every row and one
// selected row at a time, over the "LIST" tile, which scrolls with the rows.
class SavedReadingsView final : public QTreeWidget {
    Q_OBJECT

public:
    // `images` and `captionFont` serve the header; not owned.
    SavedReadingsView(QWidget* parent, const SortImages& images, const ui::cLogFont& captionFont);
    ~SavedReadingsView() override;

    SortHeader& Header() const { return *header_; }

    // The width that shows every cell of a column whole.
    int sizeHintForColumn(int column) const override;

signals:
    // A double-click anywhere in the list, on a row or not.
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    SortHeader* header_;
    ui::ListTile tile_;
};

} // namespace quenlark

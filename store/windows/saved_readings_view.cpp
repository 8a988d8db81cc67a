#include "store/windows/saved_readings_view.h"

#include "platform/window_appearance.h"
#include "store/windows/sort_header.h"

#include <QSet>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace quenlark {

SavedReadingsView::SavedReadingsView(QWidget* parent, const SortImages& images, const ui::cLogFont& captionFont)
    : QTreeWidget(parent), header_(new SortHeader(this, images, captionFont))
{
    setHeader(header_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The window sorts the rows itself; turning the view's own sorting off
    // also makes the header unclickable, so that is undone.
    setSortingEnabled(false);
    header_->setSectionsClickable(true);
    setTextElideMode(Qt::ElideRight);
    // The tile follows the rows pixel by pixel.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // The rows are black on the white tile under every desktop theme.
    platform::SetWindowColors(this, platform::Rgb(0, 0, 0), platform::Rgb(255, 255, 255));
}

SavedReadingsView::~SavedReadingsView() = default;

void SavedReadingsView::paintEvent(QPaintEvent* event)
{
    tile_.Paint(*this);
    QTreeWidget::paintEvent(event);
}

int SavedReadingsView::sizeHintForColumn(int column) const
{
    // Every row counts, not only those near the top; each different text is
    // measured once, since numbers and dates repeat and measuring is what
    // fitting a column costs. Rows differ only in their texts: every one has
    // a check box and the same font.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QAbstractItemDelegate* delegate = itemDelegateForColumn(column);
    if (delegate == nullptr)
        delegate = itemDelegate();
    QSet<QString> measured;
    int widest = 0;
    const int rows = topLevelItemCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model()->index(row, column);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (measured.contains(text))
            continue;
        measured.insert(text);
        widest = std::max(widest, delegate->sizeHint(option, index).width());
    }
    return widest;
}

void SavedReadingsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

} // namespace quenlark

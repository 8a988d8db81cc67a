#include "store/windows/saved_readings_view.h"

#include "platform/device_context.h"
#include "platform/resources.h"
#include "platform/window_appearance.h"
#include "store/windows/sort_header.h"

#include <QScrollBar>
#include <QSet>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace quenlark {

SavedReadingsView::SavedReadingsView(QWidget* parent, const SortImages& images, const ui::cLogFont& captionFont)
    : QTreeWidget(parent)
    , header_(new SortHeader(this, images, captionFont))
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
    // The tile follows the rows pixel by pixel, so scrolled and newly shown
    // parts of the list meet without a seam.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // The rows are black on the white tile under every desktop theme.
    platform::SetWindowColors(this, platform::Rgb(0, 0, 0), platform::Rgb(255, 255, 255));
    const platform::Bitmap list = platform::LoadBitmapResource("LIST");
    if (!list.isNull()) {
        tile_ = platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr));
        tile_->SelectBitmap(list);
        tileSize_ = tile_->Extent();
    }
}

SavedReadingsView::~SavedReadingsView() = default;

void SavedReadingsView::paintEvent(QPaintEvent* event)
{
    TileBackground();
    QTreeWidget::paintEvent(event);
}

void SavedReadingsView::TileBackground()
{
    if (!tile_ || tileSize_.width <= 0 || tileSize_.height <= 0)
        return;
    const auto dc = platform::GetDC(viewport());
    const int width = viewport()->width();
    const int height = viewport()->height();
    const int startX = -(horizontalScrollBar()->value() % tileSize_.width);
    const int startY = -(verticalScrollBar()->value() % tileSize_.height);
    for (int y = startY; y < height; y += tileSize_.height) {
        for (int x = startX; x < width; x += tileSize_.width)
            dc->BitBlt(x, y, tileSize_.width, tileSize_.height, *tile_, 0, 0);
    }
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

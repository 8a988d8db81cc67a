/*
 * Turns a QListWidget into the browse window's wrapping icon grid, with fixed colours and a
 * painted tile behind the items. A delegate strips the selected state at paint time unless the
 * view holds the focus or was told to keep its selection shown, so focus changes and
 * SetSelectionAlwaysShown repaint the viewport. Mouse clicks and the Enter, Return and space keys
 * all end in ItemChosen, and focus arriving by Tab or Shift+Tab raises FocusedByKeyboard.
 */
#include "app/browse/look_list_view.h"

#include "app/browse/look_figure.h"
#include "app/browse/look_geometry.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace quenlark {

namespace {

// Paints an item as selected only while the view shows its selection.
class SelectionDelegate final : public QStyledItemDelegate {
public:
    // The delegate is parented to the view, which as its QObject parent deletes it.
    explicit SelectionDelegate(LookListView* view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown(option);
        // With the flag cleared, the base paint draws the item as unselected.
        if (!view_->SelectionShown())
            shown.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, shown, index);
    }

private:
    LookListView* view_;
};

} // namespace

LookListView::LookListView(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setLayoutMode(QListView::SinglePass);
    // The 96-pixel grid is the cell that LookIconColumns and LookIconCell assume.
    setGridSize(QSize(kLookIconSpacing, kLookIconSpacing));
    setIconSize(QSize(kLookFigureSize, kLookFigureSize));
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    // The tile follows the icons pixel by pixel.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new SelectionDelegate(this));

    // Black on white whatever the desktop's colours: the tile under the text
    // is light in every scheme.
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Text, Qt::black);
    }
    setPalette(colours);

    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit ItemChosen(index.row()); });
}

void LookListView::SetSelectionAlwaysShown(bool shown)
{
    // An unchanged flag needs no repaint.
    if (selectionAlwaysShown_ == shown)
        return;
    selectionAlwaysShown_ = shown;
    viewport()->update();
}

void LookListView::SelectQuietly(int row)
{
    // With auto-scroll off, the change of current item does not scroll to the row; the caller's
    // setting is restored afterwards.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    setCurrentRow(row);
    setAutoScroll(scrolls);
}

void LookListView::paintEvent(QPaintEvent* event)
{
    // The tile is drawn first, so the items paint over it.
    tile_.Paint(*this);
    QListWidget::paintEvent(event);
}

void LookListView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // KeypadModifier lets the keypad Enter count, while any other modifier combination goes to
        // the default handling.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            // With no current row the key is still swallowed.
            if (currentRow() >= 0)
                emit ItemChosen(currentRow());
            return;
        }
        break;
    default: break;
    }
    QListWidget::keyPressEvent(event);
}

void LookListView::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // SelectionShown depends on hasFocus, so the selection must be repainted.
    viewport()->update();
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        emit FocusedByKeyboard();
}

void LookListView::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

} // namespace quenlark

/*
 * Shows one JournalChart by drawing it into the picture box's device context whenever the chart is
 * set, the box is resized or the palette changes; painting then only shows that image. A focus
 * rectangle is drawn on top, but only while the focus came from the keyboard. The context menu
 * offers to save the drawn image as a PNG through a file dialog. An accessibility factory,
 * installed once, makes these widgets appear to assistive technology as graphics, named and
 * described from the chart.
 */
#include "app/stats/journal_chart_box.h"

#include "app/stats/chart_drawing.h"
#include "platform/message_box.h"
#include "platform/system_colors.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QMenu>

namespace quenlark {

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A chart is a picture to assistive technology, not an empty panel.
QAccessibleInterface* ChartAccessibility(const QString& className, QObject* object)
{
    // The match is by class name, which must stay equal to the Q_OBJECT class's qualified name;
    // any other object gets nullptr, so Qt's default interface is used for it.
    if (className == QLatin1String("quenlark::cJournalChart") && object != nullptr && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

cJournalChart::cJournalChart(QWidget* parent) : ui::PictureBox(parent)
{
    // A function-local static runs once per process, however many charts are made.
    static const bool installed = [] {
        QAccessible::installFactory(ChartAccessibility);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    font_.CreateLogFont(ui::FontDescription{"Tahoma", 8});
}

void cJournalChart::SetChart(JournalChart chart)
{
    chart_ = std::move(chart);
    setAccessibleName(FromUtf8(chart_.name));
    setAccessibleDescription(FromUtf8(chart_.description));
    Redraw();
}

void cJournalChart::Redraw()
{
    // The colours are read again at each redraw, so a palette change shows at the next one.
    DrawJournalChart(hDC(), chart_, font_, PaletteChartColours(), ScaleWidth(), ScaleHeight());
    Refresh();
}

// Saves the image as it was last drawn; an empty path returns false without touching the image.
bool cJournalChart::SavePng(const QString& path) { return !path.isEmpty() && hDC().Bitmap().save(path, "PNG"); }

QString cJournalChart::SuggestedPath() const
{
    return QDir::home().filePath(FromUtf8(chart_.name) + QStringLiteral(".png"));
}

void cJournalChart::AskAndSave()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Chart as PNG"), SuggestedPath(),
                                                QStringLiteral("PNG images (*.png)"));
    if (path.isEmpty())
        return;
    // "chart" becomes "chart.png", while "chart.PNG" is kept as it is.
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    if (!SavePng(path))
        platform::ShowMessageBox(
            window(), "The chart could not be saved as " + path.toStdString() + ". Choose a folder you can write to.",
            "Save Chart as PNG", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

void cJournalChart::changeEvent(QEvent* event)
{
    ui::PictureBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        Redraw();
}

void cJournalChart::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Save as PNG..."), this, [this] { AskAndSave(); });
    // From the keyboard the menu opens at the chart's top-left corner.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(QPoint(4, 4)) : event->globalPos();
    menu.exec(at);
}

void cJournalChart::focusInEvent(QFocusEvent* event)
{
    ui::PictureBox::focusInEvent(event);
    // The focus is shown where the keyboard brought it, not where a click did.
    const Qt::FocusReason reason = event->reason();
    // A mouse click clears the flag, so no focus rectangle is drawn.
    focusFromKeyboard_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
    update();
}

void cJournalChart::focusOutEvent(QFocusEvent* event)
{
    ui::PictureBox::focusOutEvent(event);
    update();
}

void cJournalChart::paintEvent(QPaintEvent* event)
{
    ui::PictureBox::paintEvent(event);
    if (!hasFocus() || !focusFromKeyboard_)
        return;
    // The rectangle goes over the image the base class has just painted, 2 in from each edge.
    const std::unique_ptr<platform::DeviceContext> dc = platform::GetDC(this);
    dc->SetTextColor(platform::GetSysColor(platform::COLOR_WINDOWTEXT));
    dc->DrawFocusRect(platform::Rect{2, 2, width() - 2, height() - 2});
}

void cJournalChart::resizeEvent(QResizeEvent* event)
{
    ui::PictureBox::resizeEvent(event);
    Redraw();
}

} // namespace quenlark

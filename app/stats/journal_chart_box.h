#pragma once

#include "stats/journal_charts.h"
#include "ui/log_font.h"
#include "ui/picture_box.h"

#include <QString>

namespace quenlark {

// One chart of the statistics window: drawn into the box's kept image when
// it is given, resized or the palette changes; its context menu (also from
// the keyboard) saves that image as a PNG file. A screen reader meets it as
// an image named after the chart and described by its figures.
class cJournalChart final : public ui::PictureBox {
    Q_OBJECT

public:
    explicit cJournalChart(QWidget* parent);

    void SetChart(JournalChart chart);
    const JournalChart& Chart() const { return chart_; }

    // The chart as shown, written to `path`; false when it could not be.
    bool SavePng(const QString& path);

    // The default file name: the chart's name in the home folder.
    QString SuggestedPath() const;

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Redraw();
    void AskAndSave();

    JournalChart chart_;
    ui::cLogFont font_;
    bool focusFromKeyboard_ = false;
};

} // namespace quenlark

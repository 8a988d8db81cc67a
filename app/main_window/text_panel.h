#pragma once

#include "platform/bitmap.h"
#include "text/reading_panel.h"
#include "ui/container.h"

#include <array>

class QLabel;
class QPlainTextEdit;

namespace quenlark {

class HexText;
struct MainLayout;

namespace ui {
class cButton;
} // namespace ui

// The framed panel beside the figure: the section buttons (Hexagram,
// Judgment, Image, Lines), the two hexagram buttons, the line buttons, the
// box with the text shown and the landscape that covers it while there is
// none. Its buttons mirror a `ReadingPanel`, which the owner keeps and changes.
class TextPanel final : public ui::cContainer {
    Q_OBJECT

public:
    // `tiler` (not owned) paints the background picture.
    TextPanel(QWidget* parent, ui::BackgroundTiler* tiler);

    ui::cButton* cmdText(int index) const { return cmdText_.at(static_cast<std::size_t>(index)); }
    ui::cButton* cmdHex(int index) const { return cmdHex_.at(static_cast<std::size_t>(index)); }
    ui::cButton* cmdLines(int index) const { return cmdLines_.at(static_cast<std::size_t>(index)); }
    QPlainTextEdit* txtAnswer() const { return txtAnswer_; }
    QLabel* picZen() const { return picZen_; }
    const platform::Bitmap& ZenImage() const { return zenImage_; }

    // The buttons' hover face and places; nothing is drawn until all have both.
    void PlaceButtons(const MainLayout& layout);
    void PlacePictureAndAnswer(const MainLayout& layout);
    // The answer box covers the line buttons at full height and leaves them
    // free at the short one.
    void PlaceAnswer(const MainLayout& layout, bool full);

    // Sets every button's value and enabled state to the panel's.
    void Mirror(const ReadingPanel& panel);
    // The section the panel chose, or an empty box when it chose none.
    void ShowSection(const ReadingPanel& panel, const HexText& text);

    // The text in place of the landscape, and back.
    void ShowAnswer();
    void ShowPicture();

signals:
    void TextClicked(int index);
    void HexClicked(int index);
    void LineClicked(int index);

private:
    std::array<ui::cButton*, ReadingPanel::kTextButtons> cmdText_{};
    std::array<ui::cButton*, ReadingPanel::kHexButtons> cmdHex_{};
    std::array<ui::cButton*, ReadingPanel::kLineButtons> cmdLines_{};
    QPlainTextEdit* txtAnswer_ = nullptr;
    QLabel* picZen_ = nullptr;
    platform::Bitmap zenImage_;
};

} // namespace quenlark

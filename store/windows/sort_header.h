#pragma once

#include <QHeaderView>

#include <vector>

namespace quenlark {

namespace ui {
class cLogFont;
}
class SortImages;

// The header of the saved-readings list: captions that answer clicks, and on
// the sorted column a sort image drawn just right of its caption, where the
// column's minimum width leaves room for it.
class SortHeader final : public QHeaderView {
    Q_OBJECT

public:
    // `images` and `font` (the caption font) are not owned and must outlive the header.
    SortHeader(QWidget* parent, const SortImages& images, const ui::cLogFont& font);

    // Image 0 or 1 of the sort images on a section, or none for any other value.
    void SetSectionImage(int section, int image);
    // -1 when the section shows none.
    int SectionImage(int section) const;

    // Where a section's image is drawn, in the header's viewport.
    int ImageLeft(int section) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SortImages& images_;
    const ui::cLogFont& font_;
    std::vector<int> sectionImages_;
};

} // namespace quenlark

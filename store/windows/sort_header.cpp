/*
 * A horizontal header that can draw a small sort image on a section, just right of its caption.
 * SetSectionImage records image 0, 1 or -1 for a section in a vector that grows as needed, then
 * asks the viewport to repaint. paintEvent first lets QHeaderView draw the captions, then draws
 * each recorded image over them, centred in height. ImageLeft measures the caption in the header's
 * font to find where the image goes, and keeps it inside its column.
 */
#include "store/windows/sort_header.h"

#include "platform/device_context.h"
#include "store/windows/sort_images.h"
#include "store/windows/text_width.h"

#include <QStyle>

#include <algorithm>

namespace quenlark {

namespace {
// Pixels left empty between the end of a caption and its image.
constexpr int kGapAfterCaption = 6;
}

SortHeader::SortHeader(QWidget* parent, const SortImages& images, const ui::cLogFont& font)
    : QHeaderView(Qt::Horizontal, parent), images_(images), font_(font)
{
    setSectionsClickable(true);
    setSortIndicatorShown(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void SortHeader::SetSectionImage(int section, int image)
{
    if (section < 0)
        return;
    // Any value other than the two image indexes is stored as -1, so SectionImage and paintEvent
    // both see no image.
    const int shown = image == SortImages::kAscending || image == SortImages::kDescending ? image : -1;
    // New slots are filled with -1: setting section 3 on an empty vector gives {-1, -1, -1,
    // image}.
    if (static_cast<std::size_t>(section) >= sectionImages_.size())
        sectionImages_.resize(static_cast<std::size_t>(section) + 1, -1);
    sectionImages_[static_cast<std::size_t>(section)] = shown;
    viewport()->update();
}

int SortHeader::SectionImage(int section) const
{
    if (section < 0 || static_cast<std::size_t>(section) >= sectionImages_.size())
        return -1;
    return sectionImages_[static_cast<std::size_t>(section)];
}

int SortHeader::ImageLeft(int section) const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QString caption = model() != nullptr ? model()->headerData(section, orientation()).toString() : QString();
    const int left = sectionViewportPosition(section);
    const int right = left + sectionSize(section);
    // Example: left 100, margin 3, caption 40 wide gives 149; with right 200 the limit is 200 - 3
    // - 16 = 181, so 149 stands, but with right 130 the limit 111 wins.
    const int afterCaption = left + margin + TextWidthPixels(caption.toStdString(), font_) + kGapAfterCaption;
    // A column too narrow for caption and image keeps the image inside it.
    return std::max(left, std::min(afterCaption, right - margin - SortImages::kSize));
}

void SortHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    // The header's own painter has ended; the images go over its sections.
    const auto dc = platform::GetDC(viewport());
    // Centres the image in height: a 20-pixel viewport gives top (20 - 16) / 2 = 2.
    const int top = (viewport()->height() - SortImages::kSize) / 2;
    for (std::size_t section = 0; section < sectionImages_.size(); ++section) {
        const int image = sectionImages_[section];
        // Hidden sections and sections set to -1 get no image.
        if (image < 0 || isSectionHidden(static_cast<int>(section)))
            continue;
        images_.Draw(*dc, image, ImageLeft(static_cast<int>(section)), top);
    }
}

} // namespace quenlark

/*
 * Renders a PrintedDocument onto paged output. The figure is drawn as a 300 dpi black-and-white
 * image of solid or broken bars with optional circle or cross marks, and registered as an image
 * resource under kPrintedFigureSource. The HTML is then laid out with QTextDocument and painted
 * page by page, under a head line and a rule and above a "Page n of m" foot. DocumentAsPdf runs
 * this into an in-memory PDF. PrintedFigureSize gives the HTML the figure's size in CSS pixels, so
 * the image and the space the HTML leaves for it agree.
 */
#include "platform/printed_document.h"

#include "platform/fonts.h"
#include "platform/qt_convert.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace quenlark::platform {

namespace {

constexpr int kFigureDpi = 300;
constexpr int kCssDpi = 96; // what the HTML's image sizes are given in
constexpr double kFigureWidthInches = 1.5;
constexpr double kLineHeightInches = 0.12;
constexpr double kLineGapInches = 0.09;
constexpr double kMarkRoomInches = 0.45;
constexpr double kPageMarginMillimetres = 18;

// Width is 450 px, plus 135 px of mark room when figureMarks is set. Each line is 36 px tall with
// 27 px between lines, so six lines are 6·36 + 5·27 = 351 px. An empty figure still gets a height
// of 1 px, because the formula would give −27.
QSize FigurePixels(const PrintedDocument& document)
{
    const auto lines = static_cast<int>(document.figure.size());
    const int width = static_cast<int>(kFigureWidthInches * kFigureDpi);
    const int lineHeight = static_cast<int>(kLineHeightInches * kFigureDpi);
    const int gap = static_cast<int>(kLineGapInches * kFigureDpi);
    const int markRoom = document.figureMarks ? static_cast<int>(kMarkRoomInches * kFigureDpi) : 0;
    return {width + markRoom, std::max(1, lines * lineHeight + (lines - 1) * gap)};
}

// Black on white, as paper shows it whatever the screen's colours.
QImage FigureImage(const PrintedDocument& document)
{
    QImage image(FigurePixels(document), QImage::Format_RGB32);
    // 300 / 0.0254 is 11811 dots per metre, so the image carries its 300 dpi resolution with it.
    image.setDotsPerMeterX(static_cast<int>(kFigureDpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(kFigureDpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int width = static_cast<int>(kFigureWidthInches * kFigureDpi);
    const int lineHeight = static_cast<int>(kLineHeightInches * kFigureDpi);
    const int gap = static_cast<int>(kLineGapInches * kFigureDpi);
    const int markRoom = image.width() - width;
    // A broken line is two bars of (450 − 75) / 2 = 187 px, which leaves a 76 px gap in the
    // middle.
    const int half = (width - width / 6) / 2;
    for (std::size_t row = 0; row < document.figure.size(); ++row) {
        const PrintedFigureLine& line = document.figure[row];
        const int top = static_cast<int>(row) * (lineHeight + gap);
        if (line.yang) {
            painter.fillRect(0, top, width, lineHeight, Qt::black);
        } else {
            painter.fillRect(0, top, half, lineHeight, Qt::black);
            painter.fillRect(width - half, top, half, lineHeight, Qt::black);
        }
        // The mark sits within its line's height, pen included, so none is clipped.
        const double pen = lineHeight / 6.0;
        // With lineHeight 36, the pen is 6 and the mark box is 30×30 at x = 450 + 45 + 6 = 501.
        // Half the pen pokes out on each side, giving 498 to 534 across and exactly the line's 36
        // px down. When figureMarks is false the mark room is 0 and the box starts past the
        // image's right edge, so marks show only when room is left for them.
        const QRectF mark(width + markRoom / 3.0 + pen, top + pen / 2, lineHeight - pen, lineHeight - pen);
        painter.setPen(QPen(Qt::black, pen));
        if (line.mark == PrintedFigureLine::Mark::Circle) {
            painter.drawEllipse(mark);
        } else if (line.mark == PrintedFigureLine::Mark::Cross) {
            painter.drawLine(mark.topLeft(), mark.bottomRight());
            painter.drawLine(mark.topRight(), mark.bottomLeft());
        }
    }
    return image;
}

QFont DocumentFont(const PrintedDocument& document)
{
    QFont font(detail::ToQString(InstalledFaceFor(document.fontFace)));
    font.setPointSizeF(document.points);
    return font;
}

} // namespace

Paper PaperOfLocale()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

std::pair<int, int> PrintedFigureSize(const PrintedDocument& document)
{
    const QSize pixels = FigurePixels(document);
    // Integer division truncates; 585×351 image pixels become 187×112 CSS pixels.
    return {pixels.width() * kCssDpi / kFigureDpi, pixels.height() * kCssDpi / kFigureDpi};
}

void PaintDocumentPages(const PrintedDocument& document, QPagedPaintDevice& device)
{
    const QFont font = DocumentFont(document);
    QTextDocument text;
    // Laying out against the device makes fonts and page breaks use the device's resolution rather
    // than the screen's.
    text.documentLayout()->setPaintDevice(&device);
    text.setDefaultFont(font);
    // The head and foot of the page start at its left edge; so does the text.
    text.setDocumentMargin(0);
    // The resource must be added before setHtml, so the <img> finds the figure when the HTML is
    // parsed.
    text.addResource(QTextDocument::ImageResource, QUrl(detail::ToQString(kPrintedFigureSource)),
                     FigureImage(document));
    text.setHtml(detail::ToQString(document.html));

    QPainter painter(&device);
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double width = page.width();
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.8);
    const QFontMetricsF smallMetrics(small, &device);
    // The head band and the foot band are each two small-font lines tall. The head text sits in
    // the band's top half, the rule at 70% of it, and the page number in the bottom half of the
    // foot band.
    const double band = smallMetrics.height() * 2;
    const double bodyHeight = page.height() - 2 * band;
    text.setPageSize(QSizeF(width, bodyHeight));
    // The page count comes from the layout at the body height, so head and foot never overlap the
    // text.
    const int pages = text.pageCount();
    const QString head = smallMetrics.elidedText(detail::ToQString(document.head), Qt::ElideRight, width);

    for (int index = 0; index < pages; ++index) {
        // The device starts on its first page, so only later pages need newPage.
        if (index > 0)
            device.newPage();
        painter.setFont(small);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, width, band / 2), Qt::AlignLeft | Qt::AlignVCenter, head);
        painter.drawLine(QPointF(0, band * 0.7), QPointF(width, band * 0.7));
        painter.drawText(QRectF(0, page.height() - band / 2, width, band / 2), Qt::AlignHCenter | Qt::AlignVCenter,
                         QStringLiteral("Page %1 of %2").arg(index + 1).arg(pages));

        painter.save();
        painter.translate(0, band);
        painter.setClipRect(QRectF(0, 0, width, bodyHeight));
        // The painter is shifted down by one band, clipped to the body, then shifted up by
        // index·bodyHeight. With a body height of 800, for example, the second page shows the
        // document's y 800 to 1600.
        painter.translate(0, -index * bodyHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        // The context's clip is in document coordinates and limits the drawing to this page's
        // slice.
        context.clip = QRectF(0, index * bodyHeight, width, bodyHeight);
        // Text is forced black whatever the application palette says.
        context.palette.setColor(QPalette::Text, Qt::black);
        text.documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

std::string DocumentAsPdf(const PrintedDocument& document, Paper paper)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // The writer's resolution matches the figure's 300 dpi, so page pixels and figure pixels
        // are the same size.
        writer.setResolution(kFigureDpi);
        writer.setCreator(QStringLiteral("Quenlark"));
        writer.setTitle(detail::ToQString(document.title));
        writer.setPageLayout(QPageLayout(
            QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres),
            QPageLayout::Millimeter));
        PaintDocumentPages(document, writer);
    }
    return bytes.toStdString();
}

} // namespace quenlark::platform

#include "app/main_window/report_pages.h"

#include "report/report_html.h"
#include "report/report_wording.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace quenlark {

namespace {

constexpr double kFigureWidthInches = 1.5;
constexpr double kLineHeightInches = 0.12;
constexpr double kLineGapInches = 0.09;
constexpr double kMarkRoomInches = 0.45;
constexpr double kPageMarginMillimetres = 18;
constexpr int kCssDpi = 96; // what the document's image sizes are given in
const QString kFigureName = QStringLiteral("quenlark-figure.png");

QString HeadLine(const ReadingReport& report)
{
    if (report.browsing)
        return QStringLiteral("Hexagram ") + QString::fromStdString(report.first.Title());
    QString head = QString::fromStdString(report.question.empty() ? std::string("Reading") : report.question);
    if (!report.date.empty())
        head += QStringLiteral("  \u2014  ") + QString::fromStdString(report.date);
    return head;
}

} // namespace

QImage ReportFigureImage(const ReadingReport& report, int dpi)
{
    const int width = static_cast<int>(kFigureWidthInches * dpi);
    const int lineHeight = static_cast<int>(kLineHeightInches * dpi);
    const int gap = static_cast<int>(kLineGapInches * dpi);
    const int markRoom = report.browsing ? 0 : static_cast<int>(kMarkRoomInches * dpi);
    QImage image(width + markRoom, kLineCount * lineHeight + (kLineCount - 1) * gap, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int yinGap = width / 6;
    for (int position = kLineCount; position >= 1; --position) {
        const LineValue value = report.lines[static_cast<std::size_t>(position - 1)];
        const int top = (kLineCount - position) * (lineHeight + gap);
        if (IsYang(value)) {
            painter.fillRect(0, top, width, lineHeight, Qt::black);
        } else {
            const int half = (width - yinGap) / 2;
            painter.fillRect(0, top, half, lineHeight, Qt::black);
            painter.fillRect(width - half, top, half, lineHeight, Qt::black);
        }
        if (report.browsing || !IsMovingValue(value))
            continue;
        // The mark sits within its line's height, pen included, so none is clipped.
        const double pen = lineHeight / 6.0;
        const QRectF mark(width + markRoom / 3.0 + pen, top + pen / 2, lineHeight - pen, lineHeight - pen);
        painter.setPen(QPen(Qt::black, pen));
        if (value == 9) {
            painter.drawEllipse(mark);
        } else {
            painter.drawLine(mark.topLeft(), mark.bottomRight());
            painter.drawLine(mark.topRight(), mark.bottomLeft());
        }
    }
    return image;
}

QPageSize::PageSizeId PaperOfLocale(const QLocale& locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

void PaintReportPages(const ReadingReport& report, QPagedPaintDevice& device, const QFont& font)
{
    constexpr int kFigureDpi = 300;
    const QImage figure = ReportFigureImage(report, kFigureDpi);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(font);
    // The head and foot of the page start at its left edge; so does the text.
    document.setDocumentMargin(0);
    document.addResource(QTextDocument::ImageResource, QUrl(kFigureName), figure);
    const std::string name = kFigureName.toStdString();
    const HtmlFigure figureInDocument{name, figure.width() * kCssDpi / kFigureDpi,
                                      figure.height() * kCssDpi / kFigureDpi};
    document.setHtml(QString::fromStdString(ReportAsHtml(report, &figureInDocument)));

    QPainter painter(&device);
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double width = page.width();
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.8);
    const double band = QFontMetricsF(small, &device).height() * 2;
    const double bodyHeight = page.height() - 2 * band;
    document.setPageSize(QSizeF(width, bodyHeight));
    const int pages = document.pageCount();
    const QString head = HeadLine(report);

    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            device.newPage();
        painter.setFont(small);
        painter.setPen(Qt::black);
        const QRectF headRect(0, 0, width, band / 2);
        painter.drawText(headRect, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(small, &device).elidedText(head, Qt::ElideRight, width));
        painter.drawLine(QPointF(0, band * 0.7), QPointF(width, band * 0.7));
        painter.drawText(QRectF(0, page.height() - band / 2, width, band / 2), Qt::AlignHCenter | Qt::AlignVCenter,
                         QStringLiteral("Page %1 of %2").arg(index + 1).arg(pages));

        painter.save();
        painter.translate(0, band);
        painter.setClipRect(QRectF(0, 0, width, bodyHeight));
        painter.translate(0, -index * bodyHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, index * bodyHeight, width, bodyHeight);
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

std::string ReportAsPdf(const ReadingReport& report, const QFont& font, QPageSize::PageSizeId paper)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Quenlark"));
        writer.setTitle(QString::fromStdString(ReportTitle(report)) + QStringLiteral(": ") +
                        QString::fromStdString(report.first.Title()));
        writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                         QMarginsF(kPageMarginMillimetres, kPageMarginMillimetres,
                                                   kPageMarginMillimetres, kPageMarginMillimetres),
                                         QPageLayout::Millimeter));
        PaintReportPages(report, writer, font);
    }
    return bytes.toStdString();
}

} // namespace quenlark

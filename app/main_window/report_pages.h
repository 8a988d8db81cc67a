#pragma once

#include "report/reading_report.h"

#include <QFont>
#include <QImage>
#include <QPageSize>

#include <optional>
#include <string>

class QLocale;
class QPagedPaintDevice;

namespace quenlark {

// The figure of a report drawn for paper, at `dpi` dots per inch: the six
// lines, top line first, the moving ones marked (a circle on a nine, a cross
// on a six), black on white.
QImage ReportFigureImage(const ReadingReport& report, int dpi);

// Letter where the locale measures in inches (the United States), A4 elsewhere.
QPageSize::PageSizeId PaperOfLocale(const QLocale& locale);

// Lays the report out on the pages of `device` and paints them: the figure,
// the texts in `font`, the question and date (or the hexagram) at the head of
// each page and its number at the foot. The device's page layout is used as
// it stands.
void PaintReportPages(const ReadingReport& report, QPagedPaintDevice& device, const QFont& font);

// The report as a PDF document on paper of `paper`, the fonts embedded.
std::string ReportAsPdf(const ReadingReport& report, const QFont& font, QPageSize::PageSizeId paper);

} // namespace quenlark

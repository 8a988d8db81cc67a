/*
 * Turns a ReadingReport into a platform::PrintedDocument: the figure is rebuilt line by line with
 * its moving marks and sized for print, and that size goes into the report's HTML, next to the
 * page head, title, font and point size.
 */
#include "app/main_window/report_pages.h"

#include "report/report_html.h"
#include "report/report_wording.h"

namespace quenlark {

namespace {

// The point size every printed report is set in.
constexpr double kPrintPoints = 10;

std::string HeadLine(const ReadingReport& report)
{
    if (report.browsing)
        return "Hexagram " + report.first.Title();
    std::string head = report.question.empty() ? std::string("Reading") : report.question;
    if (!report.date.empty())
        head += "  \u2014  " + report.date;
    return head;
}

} // namespace

platform::PrintedDocument PrintedReport(const ReadingReport& report, std::string_view fontFace)
{
    using Line = platform::PrintedFigureLine;
    platform::PrintedDocument document;
    // Pushed from the top down: position kLineCount, read from lines[kLineCount - 1], goes in
    // first and position 1 goes in last.
    for (int position = kLineCount; position >= 1; --position) {
        const LineValue value = report.lines[static_cast<std::size_t>(position - 1)];
        // A browsed hexagram shows no marks; in a reading, a moving value 9 gets a circle and any
        // other moving value gets a cross.
        const bool marked = !report.browsing && IsMovingValue(value);
        document.figure.push_back({IsYang(value),
                                   !marked          ? Line::Mark::None
                                       : value == 9 ? Line::Mark::Circle
                                                    : Line::Mark::Cross});
    }
    document.figureMarks = !report.browsing;
    const auto [width, height] = platform::PrintedFigureSize(document);
    const HtmlFigure figure{platform::kPrintedFigureSource, width, height};
    document.html = ReportAsHtml(report, &figure);
    document.head = HeadLine(report);
    document.title = ReportTitle(report) + ": " + report.first.Title();
    document.fontFace = std::string(fontFace);
    document.points = kPrintPoints;
    return document;
}

} // namespace quenlark

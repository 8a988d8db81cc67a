#pragma once

#include "report/reading_report.h"

#include <string>
#include <string_view>

namespace quenlark {

// The report as one HTML document, for a rich paste and for the printed
// page. The figure is the text lines in a <pre>, or, given `figureImage`,
// an <img> of that name and size (in CSS pixels) that the caller supplies.
struct HtmlFigure {
    std::string_view source;
    int width = 0;
    int height = 0;
};
std::string ReportAsHtml(const ReadingReport& report, const HtmlFigure* figureImage = nullptr);

// `text` with &, <, > and " written as entities.
std::string HtmlEscaped(std::string_view text);

} // namespace quenlark

#pragma once

#include "report/reading_report.h"

#include <string>

namespace quenlark {

// The report as Markdown: headings, the figure as a block of text lines
// (top line first), the verses as block quotes. UTF-8, LF line ends.
std::string ReportAsMarkdown(const ReadingReport& report);

} // namespace quenlark

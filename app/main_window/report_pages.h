#pragma once

#include "platform/printed_document.h"
#include "report/reading_report.h"

namespace quenlark {

// The report as a document for paper: the HTML with the figure drawn for
// print, the question and date (or the hexagram) at the head of each page,
// set in `fontFace`.
platform::PrintedDocument PrintedReport(const ReadingReport& report, std::string_view fontFace);

} // namespace quenlark

#pragma once

#include "report/reading_report.h"

#include <string>

namespace quenlark {

// The report as plain text: UTF-8, LF line ends, ending in one line end.
std::string ReportAsPlainText(const ReadingReport& report);

} // namespace quenlark

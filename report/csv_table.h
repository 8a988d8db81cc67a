#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenlark {

// One record of a CSV text (RFC 4180) and the line it starts on, from 1.
struct CsvRecord {
    std::size_t line = 0;
    std::vector<std::string> fields;
};

struct CsvTable {
    std::vector<CsvRecord> records;
    // Set when a quoted field runs to the end of the text; the records
    // before it are still read.
    std::size_t unclosedQuoteLine = 0;
};

// Reads CRLF or LF line ends alike; a UTF-8 byte-order mark in front and a
// last line end are allowed. Blank lines hold no record.
CsvTable ParseCsv(std::string_view text);

// One field as RFC 4180 writes it: quoted when it holds a comma, a quote,
// a line break or blanks at either end.
std::string CsvField(std::string_view text);

} // namespace quenlark

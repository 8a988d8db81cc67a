/*
 * Splits CSV text into records of fields in one pass, using an index into the text and a line
 * counter, and quotes single fields for writing. Quoted fields may hold commas, doubled quotes and
 * line breaks. Line breaks inside quotes advance the counter, so each record keeps the line it
 * starts on.
 */
#include "report/csv_table.h"

namespace quenlark {

CsvTable ParseCsv(std::string_view text)
{
    CsvTable table;
    // A byte-order mark is skipped only at the very start of the text.
    std::size_t at = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::size_t line = 1;
    while (at < text.size()) {
        CsvRecord record{line, {}};
        std::string field;
        bool recordEnded = false;
        while (!recordEnded) {
            field.clear();
            if (at < text.size() && text[at] == '"') {
                const std::size_t quoteLine = line;
                ++at;
                while (true) {
                    if (at >= text.size()) {
                        // The records already complete are returned, and the one being read is
                        // dropped.
                        table.unclosedQuoteLine = quoteLine;
                        return table;
                    }
                    const char c = text[at++];
                    // A doubled quote inside quotes stands for one quote: "a""b" gives a"b.
                    if (c == '"') {
                        if (at < text.size() && text[at] == '"') {
                            field += '"';
                            ++at;
                            continue;
                        }
                        break;
                    }
                    // Line breaks inside quotes belong to the field, but they still count toward
                    // the line numbers of later records.
                    line += c == '\n' ? 1 : 0;
                    field += c;
                }
                // Text between the closing quote and the next comma is kept,
                // as lenient readers do; a strict one would refuse the file.
            }
            while (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r')
                field += text[at++];
            record.fields.push_back(std::move(field));
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            // A CR alone also ends a record, since the field scan stops at it.
            if (at < text.size() && text[at] == '\r')
                ++at;
            if (at < text.size() && text[at] == '\n')
                ++at;
            ++line;
            recordEnded = true;
        }
        // An empty line parses as one empty field and is dropped. A line that is only a comma
        // gives two empty fields and is kept.
        const bool blank = record.fields.size() == 1 && record.fields.front().empty();
        if (!blank)
            table.records.push_back(std::move(record));
    }
    return table;
}

std::string CsvField(std::string_view text)
{
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos
        || (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote)
        return std::string(text);
    std::string field = "\"";
    // Each quote is written twice, so the text say "hi" comes out as "say ""hi""".
    for (const char c : text) {
        field += c;
        if (c == '"')
            field += '"';
    }
    field += '"';
    return field;
}

} // namespace quenlark

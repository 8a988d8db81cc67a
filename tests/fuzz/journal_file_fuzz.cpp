// Any bytes as a journal file to import: the reader must not fail, every
// reading it takes must be one the store can keep, and those readings written
// out again in either form must read back the same, with nothing skipped.
#include "report/journal_transfer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quenlark;
    const ParsedJournal journal = ParseJournal(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!journal.error.empty()) {
        Check(journal.readings.empty());
        return 0;
    }
    for (const SavedReading& reading : journal.readings) {
        Check(reading.date.size() == 19);
        Check(reading.first >= 1 && reading.first <= 64 && reading.final >= 1 && reading.final <= 64);
        Check(StorableText(reading.question) == reading.question);
        Check(StorableText(reading.comment) == reading.comment);
    }
    for (const JournalFormat format : {JournalFormat::Json, JournalFormat::Csv}) {
        const ParsedJournal again = ParseJournal(ExportJournal(journal.readings, format));
        Check(again.error.empty());
        Check(again.skipped.empty());
        Check(again.readings == journal.readings);
    }
    return 0;
}

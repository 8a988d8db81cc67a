/*
 * Builds test journals in two ways: as a stored answers value in the store's own field layout,
 * which ParseAnswers turns into readings, and as readings made directly from line values.
 * JournalWithLineCounts lays out the requested numbers of 6s, 7s, 8s and 9s and cuts them into
 * readings of six lines. ReadingOfLines turns each group of six lines into a first and a final
 * hexagram number.
 */
#include "journal_fixture.h"

#include "core/hexagram_tables.h"

#include <stdexcept>

namespace quenlark::testing_stats {

namespace {

// Ends with a field separator before the record end, so each record carries an empty fifth field,
// the comment.
std::string Record(const std::string& date, const std::string& first, const std::string& final,
                   const std::string& question)
{
    const std::string fs(kFieldSeparator);
    return date + fs + first + fs + final + fs + question + fs + std::string(kRecordEnd);
}

} // namespace

std::string FixtureJournalValue()
{
    const std::string fs(kFieldSeparator);
    // The record between the first two readings has 99 as its first number, which the parser
    // skips, so the parsed journal holds four readings.
    return Record("2026/01/05 09:12:00", "1", "2", "Should I take the new job?")
        + Record("2026/01/20 21:40:10", "24", "02", "The job, or the move?") + "broken" + fs + "99" + fs + "1" + fs
        + "q" + fs + std::string(kRecordEnd) + Record("2026/03/02 07:00:00", "11", "11", "Will the MOVE go well?")
        + Record("2026.03.09 18:30:00", "02", "01", "");
}

std::vector<SavedReading> FixtureJournal() { return ParseAnswers(FixtureJournalValue()); }

SavedReading ReadingOfLines(const std::array<LineValue, kLineCount>& values, const std::string& month)
{
    int firstRow = 0;
    int finalRow = 0;
    // Bit `position` of each row is set when that line, or its value after changing, is yang, so
    // the bottom line is bit 0 and six yang lines give row 63.
    for (int position = 0; position < kLineCount; ++position) {
        const LineValue value = values[static_cast<std::size_t>(position)];
        if (IsYang(value))
            firstRow |= 1 << position;
        if (IsYang(FinalValue(value)))
            finalRow |= 1 << position;
    }
    return SavedReading{month + "/01 12:00:00", HexByRow(firstRow).number, HexByRow(finalRow).number, "", ""};
}

std::vector<SavedReading> JournalWithLineCounts(int readings, const std::array<int, 4>& counts)
{
    std::vector<LineValue> lines;
    for (std::size_t i = 0; i < counts.size(); ++i)
        lines.insert(lines.end(), static_cast<std::size_t>(counts[i]), static_cast<LineValue>(i + 6));
    if (lines.size() != static_cast<std::size_t>(readings * kLineCount))
        throw std::invalid_argument("the counts must fill six lines per reading");
    std::vector<SavedReading> journal;
    // The lines are grouped by value, so with counts {9, 50, 81, 40} the first reading holds six
    // 6s and the second holds three 6s and three 7s.
    for (std::size_t start = 0; start < lines.size(); start += kLineCount) {
        std::array<LineValue, kLineCount> values{};
        std::copy_n(lines.begin() + static_cast<std::ptrdiff_t>(start), kLineCount, values.begin());
        journal.push_back(ReadingOfLines(values));
    }
    return journal;
}

} // namespace quenlark::testing_stats

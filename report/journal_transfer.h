#pragma once

#include "core/settings_store.h"
#include "store/saved_readings.h"

#include <string>
#include <string_view>
#include <vector>

namespace quenlark {

// The journal (the saved readings) as a file of its own, to back it up or
// move it, and back.

enum class JournalFormat { Json, Csv };

// Every reading, in the given order. JSON: {"format": "quenlark-journal",
// "version": 1, "readings": [...]}; CSV: RFC 4180, header
// "date,first,final,question,comment", CRLF line ends. Both UTF-8.
std::string ExportJournal(const std::vector<SavedReading>& readings, JournalFormat format);

// A record of the file that was not taken, and why.
struct SkippedRecord {
    std::string where; // "line 4" (CSV) or "reading 3" (JSON, counted from 1)
    std::string reason;
};

// What a journal file holds. `error` is set, and nothing else, when the file
// is no journal at all.
struct ParsedJournal {
    std::vector<SavedReading> readings; // checked, texts as the store keeps them
    std::vector<SkippedRecord> skipped;
    std::string error;
};

// Reads a file that ExportJournal wrote, either form, told apart by its content.
ParsedJournal ParseJournal(std::string_view bytes);

struct JournalImport {
    enum class Status { Done, NotAJournal, WriteFailed };
    Status status = Status::Done;
    std::size_t added = 0;
    std::size_t alreadyThere = 0; // equal to a reading the journal held
    std::vector<SkippedRecord> skipped;
    std::string error; // why the file is no journal
};

// Adds the readings of a journal file that the journal does not hold yet, at
// its end and in the file's order, written as a rewrite writes them, in one
// read-modify-write: a copy of the program saving at the same time loses
// nothing. Readings are equal when all five fields are (numbers as numbers).
JournalImport ImportJournal(SettingsStore& store, std::string_view bytes);

// What the user is told after an import: counts, then the skipped records
// (at most `listed` of them, then how many more).
std::string ImportSummary(const JournalImport& result, std::size_t listed = 20);

} // namespace quenlark

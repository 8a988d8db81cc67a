#pragma once

#include "core/settings_store.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlark {

// One saved reading. Texts are UTF-8.
struct SavedReading {
    std::string date;       // "YYYY/MM/DD hh:nn:ss", local time of saving
    std::int32_t first = 0; // hexagram numbers 1..64
    std::int32_t final = 0;
    std::string question;
    std::string comment;

    bool operator==(const SavedReading&) const = default;
};

// The whole store is one value: records of five fields, each field ended by
// U+00FF except the last, each record ended by U+0000.
inline constexpr std::string_view kFieldSeparator = "\xC3\xBF"; // U+00FF in UTF-8
inline constexpr std::string_view kRecordEnd{"\0", 1};

// Every readable record in stored order. Pieces that do not hold five fields,
// or whose numbers are not whole numbers from 1 to 64, are skipped.
std::vector<SavedReading> ReadAnswers(SettingsStore& store);
std::vector<SavedReading> ParseAnswers(std::string_view value);

// One piece of the stored value exactly as it stands, so that a rewrite can
// carry what it does not change (unreadable pieces included) byte for byte.
struct StoredRecord {
    std::string bytes;      // without its record end
    bool terminated = true; // false only for text after the last record end
    std::optional<SavedReading> reading;
};
std::vector<StoredRecord> SplitAnswers(std::string_view value);
std::string JoinAnswers(const std::vector<StoredRecord>& records);

// The date text of a moment, in local time.
std::string FormatSavedDate(std::chrono::system_clock::time_point when);

// Appends one record (numbers in plain decimal, the comment trimmed of blanks)
// as one read-modify-write, so that another running copy appending at the same
// time loses nothing. Question and comment are made storable first, since the
// format cannot escape its separators. False when the numbers are not
// hexagram numbers or the store could not be written.
bool AppendReading(SettingsStore& store, std::int32_t first, std::int32_t final, std::string_view question,
                   std::string_view comment, std::chrono::system_clock::time_point when);

// Rewrites the whole store from `readings` in the given order, numbers in two digits.
bool SaveAnswers(SettingsStore& store, const std::vector<SavedReading>& readings);
std::string FormatAnswers(const std::vector<SavedReading>& readings);

// Deleting and editing change only the records the user chose, found by their
// whole contents in the value as it stands now (another running copy may have
// saved or deleted readings since the list was read); every other record keeps
// its bytes and its place. Missing: a chosen record is no longer there, and
// nothing was written.
enum class RewriteResult { Done, Missing, WriteFailed };

// Removes one stored record per entry of `chosen`.
RewriteResult DeleteReadings(SettingsStore& store, const std::vector<SavedReading>& chosen);

// Gives the stored record equal to `reading` a new comment; that record is
// written as a rewrite writes it (numbers in two digits).
RewriteResult ChangeComment(SettingsStore& store, const SavedReading& reading, std::string_view comment);

// The text with its separator characters replaced by their stand-ins
// (separator_stand_in.h): U+00FF as "y" and U+0308, U+0000 dropped. Bytes that
// are not UTF-8 become U+FFFD first, so that no separator is ever joined from
// what is left.
std::string StorableText(std::string_view text);

} // namespace quenlark

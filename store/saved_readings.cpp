/*
 * Keeps the journal as one settings value. Each record ends with kRecordEnd and holds a date, the
 * first and final hexagram numbers, a question and a comment, joined by kFieldSeparator. Reading
 * splits the value into StoredRecord entries, each with its raw bytes, whether it was terminated
 * and the parsed reading if any. Rewrites edit that list and join it back, so records that cannot
 * be read survive. New text passes through StorableText, and every write goes through the store's
 * Update or Save.
 */
#include "store/saved_readings.h"

#include "core/hexagram_tables.h"
#include "core/settings_keys.h"
#include "core/trim.h"
#include "core/utf8_encode.h"
#include "store/separator_stand_in.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <functional>

namespace quenlark {

namespace {

// A hexagram number as stored: digits only, "2" and "02" alike.
std::optional<std::int32_t> ParseNumber(std::string_view text)
{
    // from_chars takes leading zeros, so "02" reads as 2. Empty text, a sign, trailing bytes or a
    // value outside 1..64 gives nothing.
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < 1 || value > 64)
        return std::nullopt;
    return value;
}

// Pads one digit with a zero: 5 becomes "05". Longer numbers are unchanged.
std::string TwoDigits(std::int32_t number)
{
    std::string text = std::to_string(number);
    return text.size() < 2 ? "0" + text : text;
}

// `twoDigitNumbers` only changes how the numbers look; ParseNumber reads both forms alike.
void AppendRecord(std::string& value, const SavedReading& reading, bool twoDigitNumbers)
{
    const auto number = [&](std::int32_t n) { return twoDigitNumbers ? TwoDigits(n) : std::to_string(n); };
    value += reading.date;
    value += kFieldSeparator;
    value += number(reading.first);
    value += kFieldSeparator;
    value += number(reading.final);
    value += kFieldSeparator;
    value += reading.question;
    value += kFieldSeparator;
    value += reading.comment;
    value += kRecordEnd;
}

// One piece between two record ends, or nothing when it cannot be read.
std::optional<SavedReading> ReadRecord(std::string_view piece)
{
    std::array<std::string_view, 5> fields;
    std::size_t count = 0;
    std::size_t from = 0;
    // Takes at most five fields. With S for the field separator, "d S 11 S 2 S q" yields four
    // fields and is rejected, and nothing after a fifth separator is ever looked at.
    while (count < fields.size()) {
        const std::size_t at = piece.find(kFieldSeparator, from);
        fields[count++] = piece.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        if (at == std::string_view::npos)
            break;
        from = at + kFieldSeparator.size();
    }
    if (count < fields.size())
        return std::nullopt;
    const auto first = ParseNumber(fields[1]);
    const auto final = ParseNumber(fields[2]);
    if (!first || !final)
        return std::nullopt;
    // Fields after the fifth are dropped: the comment ends at its separator.
    return SavedReading{std::string(fields[0]), *first, *final, std::string(fields[3]), std::string(fields[4])};
}

std::string FormatRecord(const SavedReading& reading, bool twoDigitNumbers)
{
    std::string bytes;
    AppendRecord(bytes, reading, twoDigitNumbers);
    bytes.pop_back(); // the record end
    return bytes;
}

// Length of the UTF-8 sequence starting at `text[i]`, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Lead bytes follow the UTF-8 ranges, and some leads narrow the range of the first
    // continuation byte. A sequence cut off by the end of the text also gives 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else
        return 0;
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

std::string ValidUtf8(std::string_view text)
{
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string clean;
    clean.reserve(text.size());
    // Each unreadable byte gives one replacement and the scan moves on by a single byte, so a
    // cut-off two-byte sequence gives two replacements.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            clean += kReplacement;
            ++i;
        } else {
            clean += text.substr(i, length);
            i += length;
        }
    }
    return clean;
}

// An absent value reads as empty text, that is, an empty journal.
std::string CurrentValue(SettingsStore& store) { return store.Get(keys::kApp, keys::kSectionApp, keys::kAnswers, ""); }

} // namespace

std::vector<StoredRecord> SplitAnswers(std::string_view value)
{
    std::vector<StoredRecord> records;
    std::size_t start = 0;
    // Each piece before a record end becomes a terminated record, parsed or not; an unreadable one
    // keeps its bytes and has no reading.
    for (std::size_t end = value.find(kRecordEnd); end != std::string_view::npos;
         start = end + 1, end = value.find(kRecordEnd, start)) {
        const std::string_view piece = value.substr(start, end - start);
        records.push_back({std::string(piece), true, ReadRecord(piece)});
    }
    // Text after the last record end is no record, but it is kept.
    if (start < value.size())
        records.push_back({std::string(value.substr(start)), false, std::nullopt});
    return records;
}

std::string JoinAnswers(const std::vector<StoredRecord>& records)
{
    std::string value;
    // Puts the records back in order, adding a record end only after those that had one. Records
    // left untouched are written back with the bytes they were read with.
    for (const StoredRecord& record : records) {
        value += record.bytes;
        if (record.terminated)
            value += kRecordEnd;
    }
    return value;
}

std::vector<SavedReading> ParseAnswers(std::string_view value)
{
    std::vector<SavedReading> readings;
    for (StoredRecord& record : SplitAnswers(value)) {
        // Unreadable and unterminated records are left out of the list the rest of the program
        // sees.
        if (record.reading)
            readings.push_back(std::move(*record.reading));
    }
    return readings;
}

std::vector<SavedReading> ReadAnswers(SettingsStore& store) { return ParseAnswers(CurrentValue(store)); }

std::string FormatSavedDate(std::chrono::system_clock::time_point when)
{
    // Local time as "YYYY/MM/DD HH:MM:SS", the form MonthOfDate reads back; the 32-byte buffer
    // holds its 19 characters.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> buffer{};
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), "%Y/%m/%d %H:%M:%S", &local);
    return std::string(buffer.data(), length);
}

std::string StorableText(std::string_view text)
{
    // Validating first means the output is well-formed UTF-8 and every byte compared below belongs
    // to a well-formed sequence.
    const std::string valid = ValidUtf8(text);
    const std::string_view input(valid);
    std::string storable;
    storable.reserve(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        // Both separators lie below U+0100, so only their own encodings need
        // looking at; every other byte is copied as it is.
        const bool fieldSeparator = input.substr(i, kFieldSeparator.size()) == kFieldSeparator;
        if (!fieldSeparator && input[i] != '\0') {
            storable += input[i];
            continue;
        }
        const std::u32string_view standIn = *StandInFor(fieldSeparator ? kFieldSeparatorChar : kRecordEndChar);
        for (const char32_t c : standIn)
            AppendUtf8(storable, c);
        if (fieldSeparator)
            i += kFieldSeparator.size() - 1;
    }
    return storable;
}

bool AppendReading(SettingsStore& store, std::int32_t first, std::int32_t final, std::string_view question,
                   std::string_view comment, std::chrono::system_clock::time_point when)
{
    if (!IsHexagramNumber(first) || !IsHexagramNumber(final))
        return false;
    // Only the comment is trimmed of surrounding spaces; the question is kept as typed, made
    // storable.
    const SavedReading reading{FormatSavedDate(when), first, final, StorableText(question),
                               std::string(Trim(StorableText(comment), kSpaces))};
    return store.Update(keys::kApp, keys::kSectionApp, keys::kAnswers, [&](const std::optional<std::string>& current) {
        std::string value = current.value_or(std::string());
        // A last record without its end would swallow the new one.
        if (!value.empty() && value.back() != kRecordEnd.front())
            value += kRecordEnd;
        // Written with plain numbers, while FormatAnswers pads them to two digits; ReadRecord
        // reads both.
        AppendRecord(value, reading, false);
        return value;
    });
}

std::string FormatAnswers(const std::vector<SavedReading>& readings)
{
    std::string value;
    for (const auto& reading : readings) {
        // Question and comment are made storable again, so readings built elsewhere cannot bring
        // separators into the value. The date is copied as given.
        AppendRecord(
            value,
            {reading.date, reading.first, reading.final, StorableText(reading.question), StorableText(reading.comment)},
            true);
    }
    return value;
}

bool SaveAnswers(SettingsStore& store, const std::vector<SavedReading>& readings)
{
    return store.Save(keys::kApp, keys::kSectionApp, keys::kAnswers, FormatAnswers(readings));
}

namespace {

// Runs `edit` on the stored records inside one read-modify-write. `edit` returns
// false when a record it looks for is gone; then nothing is written.
RewriteResult RewriteRecords(SettingsStore& store, const std::function<bool(std::vector<StoredRecord>&)>& edit)
{
    bool missing = false;
    const bool written = store.Update(keys::kApp, keys::kSectionApp, keys::kAnswers,
                                      [&](const std::optional<std::string>& current) -> std::optional<std::string> {
                                          std::vector<StoredRecord> records = SplitAnswers(
                                              current.value_or(std::string()));
                                          missing = !edit(records);
                                          if (missing)
                                              return std::nullopt;
                                          return JoinAnswers(records);
                                      });
    // The failed write is checked first, so it is reported as such even when the edit also missed
    // a record.
    if (!written)
        return RewriteResult::WriteFailed;
    return missing ? RewriteResult::Missing : RewriteResult::Done;
}

std::vector<StoredRecord>::iterator FindRecord(std::vector<StoredRecord>& records, const SavedReading& reading)
{
    // Only terminated records can match, and an unreadable one holds no reading to equal. The
    // first equal record is taken, so of two identical records only one is touched.
    return std::find_if(records.begin(), records.end(),
                        [&](const StoredRecord& record) { return record.terminated && record.reading == reading; });
}

} // namespace

RewriteResult DeleteReadings(SettingsStore& store, const std::vector<SavedReading>& chosen)
{
    // All or nothing: the erasures happen on the copy inside the update. When any chosen reading
    // is not found, the callback returns false and none of the earlier erasures is written.
    // Choosing the same reading twice needs two identical records.
    return RewriteRecords(store, [&](std::vector<StoredRecord>& records) {
        for (const SavedReading& reading : chosen) {
            const auto found = FindRecord(records, reading);
            if (found == records.end())
                return false;
            records.erase(found);
        }
        return true;
    });
}

RewriteResult ChangeComment(SettingsStore& store, const SavedReading& reading, std::string_view comment)
{
    return RewriteRecords(store, [&](std::vector<StoredRecord>& records) {
        const auto found = FindRecord(records, reading);
        if (found == records.end())
            return false;
        // Date, numbers and question keep their stored values. The record is rebuilt with
        // two-digit numbers, and its parsed reading is replaced along with its bytes.
        SavedReading changed = reading;
        changed.question = StorableText(changed.question);
        changed.comment = StorableText(comment);
        *found = {FormatRecord(changed, true), true, changed};
        return true;
    });
}

} // namespace quenlark

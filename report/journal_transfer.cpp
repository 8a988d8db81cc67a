/*
 * Moves saved readings between the settings store and journal files in CSV or JSON. ExportJournal
 * writes readings in the chosen format. ParseJournal picks a reader from the first significant
 * byte and yields readings together with skipped records and their reasons. ImportJournal adds, in
 * one store update, only the readings not yet stored, and ImportSummary turns the outcome into a
 * message. Text fields pass through StorableText both in and out, and a reading is taken only when
 * its date has the stored form and both numbers lie in 1..64.
 */
#include "report/journal_transfer.h"

#include "core/hexagram_tables.h"
#include "core/settings_keys.h"
#include "report/csv_table.h"
#include "report/json_value.h"
#include "store/saved_readings_list.h"

#include <cmath>
#include <unordered_set>

namespace quenlark {

namespace {

constexpr std::string_view kFormatName = "quenlark-journal";
constexpr int kVersion = 1;
constexpr std::string_view kCsvHeader = "date,first,final,question,comment";
constexpr std::string_view kDateReason = "the date is not in the form YYYY/MM/DD hh:mm:ss";

// Reads `count` digits from `from` as one number and checks its range; any non-digit fails.
// IsStoredDate checks the length first, so every index read here lies inside the text.
bool Digits(std::string_view text, std::size_t from, std::size_t count, int low, int high)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return value >= low && value <= high;
}

// "YYYY/MM/DD hh:nn:ss", as the journal writes a date.
bool IsStoredDate(std::string_view date)
{
    // Only the shape and each part's range are checked, not the calendar, so day 31 passes in any
    // month.
    return date.size() == 19 && date[4] == '/' && date[7] == '/' && date[10] == ' ' && date[13] == ':'
        && date[16] == ':' && Digits(date, 0, 4, 0, 9999) && Digits(date, 5, 2, 1, 12) && Digits(date, 8, 2, 1, 31)
        && Digits(date, 11, 2, 0, 23) && Digits(date, 14, 2, 0, 59) && Digits(date, 17, 2, 0, 59);
}

// Text fields as the store keeps them; the date must already be a stored date.
SavedReading Cleaned(std::string date, int first, int final, std::string_view question, std::string_view comment)
{
    return {std::move(date), first, final, StorableText(question), StorableText(comment)};
}

std::optional<int> CsvNumber(std::string_view text)
{
    // Digits only, and at most two of them, so "7" and "07" both read as 7, while "+7", " 7" and
    // "100" fail. stoi therefore always gets a valid number here.
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    const int value = std::stoi(std::string(text));
    return IsHexagramNumber(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> JsonNumber(const JsonValue* value)
{
    const double* number = value ? value->AsNumber() : nullptr;
    // The range first: a huge number does not fit the integer it would be cast to.
    if (!number || !(*number >= 1 && *number <= kHexagramCount) || *number != std::floor(*number))
        return std::nullopt;
    // Reached only for whole numbers from 1 to kHexagramCount. NaN never gets here, since every
    // comparison with it is false.
    return static_cast<int>(*number);
}

ParsedJournal ParseCsvJournal(std::string_view bytes)
{
    ParsedJournal journal;
    const CsvTable table = ParseCsv(bytes);
    std::string header;
    if (!table.records.empty())
        for (const std::string& field : table.records.front().fields)
            header += (header.empty() ? "" : ",") + field;
    if (table.records.empty() || header != kCsvHeader || table.records.front().line != 1) {
        journal.error = "The file is neither a journal in JSON nor a CSV file that begins with the line \""
            + std::string(kCsvHeader) + "\".";
        return journal;
    }
    // Each record after the header is checked on its own. A failure is recorded with the record's
    // starting line, and reading goes on.
    for (std::size_t i = 1; i < table.records.size(); ++i) {
        const CsvRecord& record = table.records[i];
        const std::string where = "line " + std::to_string(record.line);
        if (record.fields.size() != 5) {
            journal.skipped.push_back(
                {where, "it holds " + std::to_string(record.fields.size()) + " fields instead of 5"});
            continue;
        }
        const auto first = CsvNumber(record.fields[1]);
        const auto final = CsvNumber(record.fields[2]);
        // Only the first failing check is reported, in the order date, then numbers.
        if (!IsStoredDate(record.fields[0]))
            journal.skipped.push_back({where, std::string(kDateReason)});
        else if (!first || !final)
            journal.skipped.push_back({where, "a hexagram number is not a whole number from 1 to 64"});
        else
            journal.readings.push_back(Cleaned(record.fields[0], *first, *final, record.fields[3], record.fields[4]));
    }
    // The unclosed quote is listed last, after every record read before it, because ParseCsv stops
    // there.
    if (table.unclosedQuoteLine != 0)
        journal.skipped.push_back({"line " + std::to_string(table.unclosedQuoteLine),
                                   "a quoted field is never closed, so the rest of the file was not read"});
    return journal;
}

void ReadJsonReading(const JsonValue& item, std::size_t index, ParsedJournal& journal)
{
    const std::string where = "reading " + std::to_string(index + 1);
    if (!item.AsObject()) {
        journal.skipped.push_back({where, "it is not an object"});
        return;
    }
    const std::string* date = item.Member("date") ? item.Member("date")->AsString() : nullptr;
    // A missing question or comment counts as empty text, but a member that is present and not a
    // string skips the whole reading.
    const auto text = [&](std::string_view name) -> std::optional<std::string_view> {
        const JsonValue* member = item.Member(name);
        if (!member)
            return std::string_view();
        const std::string* value = member->AsString();
        return value ? std::optional<std::string_view>(*value) : std::nullopt;
    };
    const auto first = JsonNumber(item.Member("first"));
    const auto final = JsonNumber(item.Member("final"));
    const auto question = text("question");
    const auto comment = text("comment");
    // The checks run in the CSV order, date then numbers, followed by the types of the texts.
    if (!date || !IsStoredDate(*date))
        journal.skipped.push_back({where, std::string(kDateReason)});
    else if (!first || !final)
        journal.skipped.push_back({where, "a hexagram number is not a whole number from 1 to 64"});
    else if (!question || !comment)
        journal.skipped.push_back({where, "the question or the comment is not a text"});
    else
        journal.readings.push_back(Cleaned(*date, *first, *final, *question, *comment));
}

ParsedJournal ParseJsonJournal(std::string_view bytes)
{
    ParsedJournal journal;
    const auto parsed = ParseJson(bytes);
    if (const auto* error = std::get_if<JsonError>(&parsed)) {
        journal.error = "The file is not readable JSON: " + error->reason + " (line " + std::to_string(error->line)
            + ").";
        return journal;
    }
    const JsonValue& document = std::get<JsonValue>(parsed);
    const JsonValue* format = document.Member("format");
    // The format member must be exactly this string; any other value or type makes the file
    // foreign JSON.
    if (!format || !format->AsString() || *format->AsString() != kFormatName) {
        journal.error = "The file is JSON but not a Quenlark journal.";
        return journal;
    }
    const double* version = document.Member("version") ? document.Member("version")->AsNumber() : nullptr;
    // The version is compared as a number: 1 and 1.0 match, while 2 or the string "1" do not.
    if (!version || *version != kVersion) {
        journal.error = "The journal was written in a form this version of Quenlark does not know.";
        return journal;
    }
    const JsonValue* readings = document.Member("readings");
    if (!readings || !readings->AsArray()) {
        journal.error = "The journal holds no list of readings.";
        return journal;
    }
    const JsonValue::Array& items = *readings->AsArray();
    journal.readings.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        ReadJsonReading(items[i], i, journal);
    return journal;
}

// What makes two readings the same one; numbers go in one form, so 2 and 02 match.
std::string ReadingKey(const SavedReading& reading)
{
    // NUL bytes separate the texts, so question "ab" with comment "c" gives a different key from
    // "a" with "bc".
    std::string key = reading.date;
    key += '\0';
    key += SavedReadingsList::NumberCell(reading.first) + SavedReadingsList::NumberCell(reading.final);
    key += reading.question;
    key += '\0';
    key += reading.comment;
    return key;
}

std::string Plural(std::size_t count, std::string_view one, std::string_view many)
{
    // Picks the wording by count: 1 gives "1 reading was added", 3 gives "3 readings were added".
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

} // namespace

std::string ExportJournal(const std::vector<SavedReading>& readings, JournalFormat format)
{
    std::string out;
    // About 96 bytes per reading is only an estimate; the string still grows past it when needed.
    out.reserve(readings.size() * 96 + 64);
    if (format == JournalFormat::Csv) {
        // The header is the exact text ParseCsvJournal requires, so an exported CSV imports again.
        out += kCsvHeader;
        out += "\r\n";
        for (const SavedReading& reading : readings) {
            // Numbers are written bare; text fields are quoted only when CsvField finds it needed.
            out += CsvField(StorableText(reading.date));
            out += ',';
            out += std::to_string(reading.first);
            out += ',';
            out += std::to_string(reading.final);
            out += ',';
            out += CsvField(StorableText(reading.question));
            out += ',';
            out += CsvField(StorableText(reading.comment));
            out += "\r\n";
        }
        return out;
    }
    out += "{\n  \"format\": \"" + std::string(kFormatName) + "\",\n  \"version\": " + std::to_string(kVersion)
        + ",\n  \"readings\": [";
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const SavedReading& reading = readings[i];
        // A separator goes before every item after the first, so no trailing comma is written.
        out += i == 0 ? "\n" : ",\n";
        out += "    {\"date\": ";
        out += JsonQuoted(StorableText(reading.date));
        out += ", \"first\": ";
        out += std::to_string(reading.first);
        out += ", \"final\": ";
        out += std::to_string(reading.final);
        out += ", \"question\": ";
        out += JsonQuoted(StorableText(reading.question));
        out += ", \"comment\": ";
        out += JsonQuoted(StorableText(reading.comment));
        out += '}';
    }
    // An empty list closes on the same line, giving "readings": [].
    out += readings.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

ParsedJournal ParseJournal(std::string_view bytes)
{
    // The byte-order mark and leading whitespace are skipped only to choose a reader. Each reader
    // still gets all the bytes, and ParseCsv skips the mark itself.
    std::size_t start = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (start < bytes.size()
           && (bytes[start] == ' ' || bytes[start] == '\t' || bytes[start] == '\r' || bytes[start] == '\n'))
        ++start;
    // Anything not starting with '{' goes to the CSV reader, including empty input, which then
    // fails on the header.
    return start < bytes.size() && bytes[start] == '{' ? ParseJsonJournal(bytes) : ParseCsvJournal(bytes);
}

JournalImport ImportJournal(SettingsStore& store, std::string_view bytes)
{
    JournalImport result;
    ParsedJournal journal = ParseJournal(bytes);
    result.skipped = std::move(journal.skipped);
    if (!journal.error.empty()) {
        result.status = JournalImport::Status::NotAJournal;
        result.error = std::move(journal.error);
        return result;
    }
    // The lambda builds the new value from the stored answers the store passes in, so duplicates
    // are judged against that value rather than an earlier read.
    const bool written = store.Update(keys::kApp, keys::kSectionApp, keys::kAnswers,
                                      [&](const std::optional<std::string>& current) -> std::optional<std::string> {
                                          // The change may run again if the store retries; start from nothing each
                                          // time.
                                          result.added = 0;
                                          result.alreadyThere = 0;
                                          std::string value = current.value_or(std::string());
                                          std::unordered_set<std::string> stored;
                                          for (const SavedReading& reading : ParseAnswers(value))
                                              stored.insert(ReadingKey(reading));
                                          std::vector<SavedReading> fresh;
                                          // Keys are looked up among the stored readings only, so
                                          // two equal readings in the same file are both added.
                                          for (const SavedReading& reading : journal.readings) {
                                              if (stored.contains(ReadingKey(reading)))
                                                  ++result.alreadyThere;
                                              else
                                                  fresh.push_back(reading);
                                          }
                                          // With nothing new, nullopt is returned instead of the
                                          // unchanged value.
                                          if (fresh.empty())
                                              return std::nullopt;
                                          // A last record without its end would swallow the first new one.
                                          if (!value.empty() && value.back() != kRecordEnd.front())
                                              value += kRecordEnd;
                                          value += FormatAnswers(fresh);
                                          result.added = fresh.size();
                                          return value;
                                      });
    if (!written) {
        result.status = JournalImport::Status::WriteFailed;
        // The store did not take the value, so no reading counts as added.
        result.added = 0;
    }
    return result;
}

std::string ImportSummary(const JournalImport& result, std::size_t listed)
{
    // A file that is not a journal shows only the reader's error, without the skipped list.
    if (result.status == JournalImport::Status::NotAJournal)
        return result.error;
    if (result.status == JournalImport::Status::WriteFailed)
        return "The journal could not be written, so no reading was added.";
    std::string text = Plural(result.added, "reading was added", "readings were added") + " to the journal.";
    if (result.alreadyThere > 0)
        text += " " + Plural(result.alreadyThere, "reading was", "readings were") + " already in it.";
    if (!result.skipped.empty()) {
        text += "\n\n" + Plural(result.skipped.size(), "record was", "records were") + " skipped:";
        // At most `listed` reasons are shown: 12 skipped records with listed at 10 show ten lines
        // and then "... and 2 more".
        for (std::size_t i = 0; i < result.skipped.size() && i < listed; ++i)
            text += "\n" + result.skipped[i].where + ": " + result.skipped[i].reason;
        if (result.skipped.size() > listed)
            text += "\n... and " + std::to_string(result.skipped.size() - listed) + " more";
    }
    return text;
}

} // namespace quenlark

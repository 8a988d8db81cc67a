#include "store/saved_readings.h"

#include "core/hexagram_tables.h"
#include "core/settings_keys.h"
#include "store/separator_stand_in.h"

#include <array>
#include <charconv>
#include <ctime>

namespace quenlark {

namespace {

// A hexagram number as stored: digits only, "2" and "02" alike.
std::optional<std::int32_t> ParseNumber(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < 1 || value > 64)
        return std::nullopt;
    return value;
}

std::string TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string TwoDigits(std::int32_t number)
{
    std::string text = std::to_string(number);
    return text.size() < 2 ? "0" + text : text;
}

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

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string CurrentValue(SettingsStore& store)
{
    return store.Get(keys::kApp, keys::kSectionApp, keys::kAnswers, "");
}

} // namespace

std::vector<SavedReading> ParseAnswers(std::string_view value)
{
    std::vector<SavedReading> readings;
    std::size_t start = 0;
    // Text after the last record end is no record.
    for (std::size_t end = value.find(kRecordEnd); end != std::string_view::npos;
         start = end + 1, end = value.find(kRecordEnd, start)) {
        const std::string_view piece = value.substr(start, end - start);
        std::array<std::string_view, 5> fields;
        std::size_t count = 0;
        std::size_t from = 0;
        while (count < fields.size()) {
            const std::size_t at = piece.find(kFieldSeparator, from);
            fields[count++] = piece.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
            if (at == std::string_view::npos)
                break;
            from = at + kFieldSeparator.size();
        }
        if (count < fields.size())
            continue;
        const auto first = ParseNumber(fields[1]);
        const auto final = ParseNumber(fields[2]);
        if (!first || !final)
            continue;
        // Fields after the fifth are dropped: the comment ends at its separator.
        readings.push_back(
            {std::string(fields[0]), *first, *final, std::string(fields[3]), std::string(fields[4])});
    }
    return readings;
}

std::vector<SavedReading> ReadAnswers(SettingsStore& store) { return ParseAnswers(CurrentValue(store)); }

std::string FormatSavedDate(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> buffer{};
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), "%Y/%m/%d %H:%M:%S", &local);
    return std::string(buffer.data(), length);
}

std::string StorableText(std::string_view text)
{
    std::string storable;
    storable.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both separators lie below U+0100, so only their own encodings need
        // looking at; every other byte is copied as it is.
        const bool fieldSeparator = text.substr(i, kFieldSeparator.size()) == kFieldSeparator;
        if (!fieldSeparator && text[i] != '\0') {
            storable += text[i];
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
    const SavedReading reading{FormatSavedDate(when), first, final, StorableText(question),
                               TrimBlanks(StorableText(comment))};
    return store.Update(keys::kApp, keys::kSectionApp, keys::kAnswers, [&](const std::optional<std::string>& current) {
        std::string value = current.value_or(std::string());
        AppendRecord(value, reading, false);
        return value;
    });
}

std::string FormatAnswers(const std::vector<SavedReading>& readings)
{
    std::string value;
    for (const auto& reading : readings) {
        AppendRecord(value, {reading.date, reading.first, reading.final, StorableText(reading.question),
                             StorableText(reading.comment)},
                     true);
    }
    return value;
}

bool SaveAnswers(SettingsStore& store, const std::vector<SavedReading>& readings)
{
    return store.Save(keys::kApp, keys::kSectionApp, keys::kAnswers, FormatAnswers(readings));
}

} // namespace quenlark

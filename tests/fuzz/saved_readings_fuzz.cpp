// Any bytes as the stored journal: the reader must not fail, must agree with a
// second reader written the plainest way, and what a rewrite writes must read
// back as the same readings.
#include "store/saved_readings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quenlark::SavedReading;

std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

bool PlainNumber(const std::string& text, int* number)
{
    // Leading zeros add nothing; what is left must fit the reader's int.
    const std::size_t first = text.find_first_not_of('0');
    const std::string digits = first == std::string::npos ? std::string(text.empty() ? "" : "0") : text.substr(first);
    if (digits.empty() || digits.size() > 9)
        return false;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    *number = value;
    return value >= 1 && value <= 64;
}

// The format read the slow, obvious way.
std::vector<SavedReading> PlainRead(const std::string& value)
{
    std::vector<SavedReading> readings;
    std::vector<std::string> records = Split(value, std::string(1, '\0'));
    records.pop_back(); // what follows the last record end
    for (const std::string& record : records) {
        const std::vector<std::string> fields = Split(record, "\xC3\xBF");
        SavedReading reading;
        if (fields.size() < 5 || !PlainNumber(fields[1], &reading.first) || !PlainNumber(fields[2], &reading.final))
            continue;
        reading.date = fields[0];
        reading.question = fields[3];
        reading.comment = fields[4];
        readings.push_back(reading);
    }
    return readings;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string value(reinterpret_cast<const char*>(data), size);
    const std::vector<SavedReading> readings = quenlark::ParseAnswers(value);
    Require(readings == PlainRead(value));

    // Carried through a rewrite byte for byte.
    Require(quenlark::JoinAnswers(quenlark::SplitAnswers(value)) == value);

    // Written as a rewrite writes, read back as the same readings once their
    // texts are cleaned as every write cleans them.
    std::vector<SavedReading> cleaned = readings;
    for (SavedReading& reading : cleaned) {
        reading.date = quenlark::StorableText(reading.date);
        reading.question = quenlark::StorableText(reading.question);
        reading.comment = quenlark::StorableText(reading.comment);
    }
    std::vector<SavedReading> forWriting = readings;
    for (SavedReading& reading : forWriting)
        reading.date = quenlark::StorableText(reading.date);
    Require(quenlark::ParseAnswers(quenlark::FormatAnswers(forWriting)) == cleaned);

    // Cleaning leaves no separator behind, and cleaning twice changes nothing.
    const std::string clean = quenlark::StorableText(value);
    Require(clean.find('\0') == std::string::npos && clean.find("\xC3\xBF") == std::string::npos);
    Require(quenlark::StorableText(clean) == clean);
    return 0;
}

/*
 * Writes and reads button property values as text. Integers, bools and fonts each have a writer
 * and a parser. The parsers trim spaces and return nullopt for any text they cannot consume in
 * full, so a caller can keep its default. Fonts are split on semicolons into a name, a size and
 * lowered attribute words, with weight applied last.
 */
#include "ui/button/property_text.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace quenlark::ui::button {

namespace {

std::string_view Trimmed(std::string_view text)
{
    // Only spaces are trimmed; a tab stays in place and makes the number parsers fail.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string Lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::vector<std::string_view> Fields(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // When no separator is left, end is npos and substr takes the rest. So "a;;b" gives three
        // fields with an empty middle one, and an empty text gives one empty field.
        fields.push_back(Trimmed(text.substr(start, end - start)));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

std::optional<double> ParseNumber(std::string_view text)
{
    text = Trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string IntegerText(std::int64_t value) { return std::to_string(value); }

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    text = Trimmed(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no leading plus sign and the end check refuses trailing text, so "+5" and
    // "12px" both fail; values beyond int64 fail with an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = Lowered(Trimmed(text));
    // Lowering first lets "TRUE" and " False " match, and "-1" counts as true alongside "1".
    if (word == "true" || word == "-1" || word == "1")
        return true;
    if (word == "false" || word == "0")
        return false;
    return std::nullopt;
}

std::string FontText(const ButtonFont& font)
{
    char size[32];
    // The size is written to four decimals, then trailing zeros and a bare point are dropped: 8.25
    // becomes "8.2500" and then "8.25", and 9 becomes "9".
    std::snprintf(size, sizeof size, "%.4f", font.size);
    std::string sizeText = size;
    while (sizeText.back() == '0')
        sizeText.pop_back();
    if (sizeText.back() == '.')
        sizeText.pop_back();

    std::string text = font.name + ";" + sizeText;
    if (font.bold)
        text += ";bold";
    if (font.italic)
        text += ";italic";
    if (font.underline)
        text += ";underline";
    if (font.strikethrough)
        text += ";strikeout";
    // Weight is written only when it differs from what the bold flag implies, for example 600
    // without bold, so plain bold stays just ";bold".
    if (font.weight != (font.bold ? 700 : 400))
        text += ";weight=" + std::to_string(font.weight);
    if (font.charset != 0)
        text += ";charset=" + std::to_string(font.charset);
    return text;
}

std::optional<ButtonFont> ParseFont(std::string_view text)
{
    const std::vector<std::string_view> fields = Fields(text, ';');
    if (fields.size() < 2 || fields[0].empty())
        return std::nullopt;
    ButtonFont font;
    font.name = std::string(fields[0]);
    const std::optional<double> size = ParseNumber(fields[1]);
    if (!size || *size <= 0)
        return std::nullopt;
    font.SetSize(*size);
    std::optional<std::int64_t> weight;
    for (std::size_t i = 2; i < fields.size(); ++i) {
        // Attribute words are lowered, so "Bold" or "Weight=600" work, while the font name keeps
        // its case; an unknown word rejects the whole text.
        const std::string word = Lowered(fields[i]);
        if (word == "bold") {
            font.SetBold(true);
        } else if (word == "italic") {
            font.italic = true;
        } else if (word == "underline") {
            font.underline = true;
        } else if (word == "strikeout") {
            font.strikethrough = true;
        } else if (word.rfind("weight=", 0) == 0) {
            weight = ParseInteger(std::string_view(word).substr(7));
            if (!weight)
                return std::nullopt;
        } else if (word.rfind("charset=", 0) == 0) {
            const auto charset = ParseInteger(std::string_view(word).substr(8));
            if (!charset)
                return std::nullopt;
            font.charset = static_cast<std::int32_t>(*charset);
        } else {
            return std::nullopt;
        }
    }
    // Weight is applied after the loop, so it decides bold wherever it appears:
    // "Tahoma;9;bold;weight=400" ends up not bold.
    if (weight) {
        font.weight = static_cast<std::int32_t>(*weight);
        font.bold = font.weight >= 600;
    }
    return font;
}

} // namespace quenlark::ui::button

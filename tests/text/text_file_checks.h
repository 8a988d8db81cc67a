#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Checks shared by the tests of the text files the program ships.
namespace quenlark::testing_support {

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Collects faults as "file:line: what".
class Faults {
public:
    Faults(std::string file, const std::string& bytes) : file_(std::move(file)), bytes_(bytes) {}

    void Add(std::size_t offset, const std::string& what)
    {
        const auto line = 1 + std::count(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
        out_ << file_ << ":" << line << ": " << what << "\n";
    }
    std::string str() const { return out_.str(); }

private:
    std::string file_;
    const std::string& bytes_;
    std::ostringstream out_;
};

enum class FinalLineEnd { Required, Forbidden };

// The bytes: Windows-1252 with only the degree sign and e-circumflex above
// 0x7F, CR LF line ends, no NUL, no tab, and a final CR LF unless forbidden.
inline void CheckBytes(const std::string& bytes, Faults& faults, FinalLineEnd finalLineEnd = FinalLineEnd::Required)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            faults.Add(i, "LF without CR");
        else if (byte == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            faults.Add(i, "CR without LF");
        else if (byte == 0 || byte == '\t' || (byte < 0x20 && byte != '\r' && byte != '\n'))
            faults.Add(i, "control byte " + std::to_string(byte));
        else if (byte > 0x7F && byte != 0xB0 && byte != 0xEA)
            faults.Add(i, "byte " + std::to_string(byte) + " is neither the degree sign nor e-circumflex");
    }
    const bool endsWithLineEnd = bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0;
    if (finalLineEnd == FinalLineEnd::Required && !endsWithLineEnd)
        faults.Add(bytes.size(), "the text does not end with CR LF");
    if (finalLineEnd == FinalLineEnd::Forbidden && endsWithLineEnd)
        faults.Add(bytes.size(), "the text must not end with CR LF");
}

struct Rewording {
    std::string_view retired;
    std::string_view ours;
};

// The old renderings the glossary replaces. Each is matched as whole words, in
// any case, also where a line break falls inside it.
inline constexpr std::array<Rewording, 13> kRetiredPhrases = {{
    {"superior man", "the noble person"},
    {"inferior people", "petty people"},
    {"sublime success", "great success"},
    {"supreme success", "great success"},
    {"perseverance furthers", "steadfastness brings benefit"},
    {"perseverance brings good fortune", "steadfast, good fortune"},
    {"it furthers one", "it is good to ..."},
    {"great water", "the great river"},
    {"great man", "the great person"},
    {"no blame", "no fault"},
    {"remorse disappears", "regret fades"},
    {"humiliation", "cause for shame"},
    {"truthfulness", "trust, good faith"},
}};

// UK spellings, matched at the start of a word in any case, so that "centred"
// and "neighbourhood" count too. "grey" is allowed.
inline constexpr std::array<Rewording, 10> kUkSpellings = {{
    {"centre", "center"},
    {"honour", "honor"},
    {"colour", "color"},
    {"favour", "favor"},
    {"recognise", "recognize"},
    {"realise", "realize"},
    {"organise", "organize"},
    {"behaviour", "behavior"},
    {"labour", "labor"},
    {"neighbour", "neighbor"},
}};

// The text folded for matching: lower case, every run of blanks and line ends
// one blank, with the offset in the original bytes of each folded character.
struct FoldedText {
    std::string text;
    std::vector<std::size_t> origin;
};

inline FoldedText Fold(std::string_view bytes)
{
    FoldedText folded;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool blank = c == ' ' || c == '\r' || c == '\n';
        if (blank && !folded.text.empty() && folded.text.back() == ' ')
            continue;
        folded.text += blank ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        folded.origin.push_back(i);
    }
    return folded;
}

// Letters and the bytes above 0x7F (the e-circumflex) belong to words; digits
// do not, so that "$1" ends before the first word of a text.
inline bool IsWordByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return std::isalpha(byte) != 0 || byte > 0x7F;
}

// Reports every retired phrase and UK spelling at the line where it begins.
inline void CheckWording(std::string_view bytes, Faults& faults)
{
    const FoldedText folded = Fold(bytes);
    const std::string& text = folded.text;
    const auto report = [&](const Rewording& rewording, bool wholeWord) {
        for (std::size_t at = text.find(rewording.retired); at != std::string::npos;
             at = text.find(rewording.retired, at + 1)) {
            const std::size_t end = at + rewording.retired.size();
            if (at > 0 && IsWordByte(text[at - 1]))
                continue;
            if (wholeWord && end < text.size() && IsWordByte(text[end]))
                continue;
            std::string asWritten;
            for (std::size_t k = at; k < end; ++k) {
                const char c = bytes[folded.origin[k]];
                asWritten += c == '\r' || c == '\n' ? ' ' : c;
            }
            faults.Add(folded.origin[at], "\"" + asWritten + "\": write \"" + std::string(rewording.ours) + "\"");
        }
    };
    for (const Rewording& phrase : kRetiredPhrases)
        report(phrase, true);
    for (const Rewording& spelling : kUkSpellings)
        report(spelling, false);
}

} // namespace quenlark::testing_support

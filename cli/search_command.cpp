/*
 * Runs the search subcommand. Run checks the single TEXT argument and builds a SearchRequest from
 * --in and --case. FindAll then calls FindText repeatedly, each time handing back the spot of the
 * previous match, until it returns nothing. Describe turns each match into a FoundText: its
 * printed position and the line it stands in. The output is either one JSON object listing every
 * match, or one line per match, cut by Excerpt to the terminal's width when there is one.
 */
#include "cli/search_command.h"

#include "cli/json_output.h"
#include "cli/section_names.h"
#include "cli/text_wrap.h"
#include "text/text_search.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <vector>

namespace quenlark::cli {

namespace {

// Option names used both when declaring and when looking options up.
const QString kCase = QStringLiteral("case");
const QString kIn = QStringLiteral("in");
const QString kJson = QStringLiteral("json");

void Declare(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("What to find; quote a phrase."));
    parser.addOption({kCase, QStringLiteral("Letter case must match.")});
    parser.addOption({kIn,
                      QStringLiteral("Search only these kinds of section, separated by commas: hexagram "
                                     "(the commentary), judgment, image, lines. All of them unless given."),
                      QStringLiteral("KINDS")});
    parser.addOption({kJson, QStringLiteral("Print one JSON object.")});
}

// Without --in the default SectionKinds{} is used. With it, all kinds start off and each named
// word turns one on. --in may repeat and its values split at commas, so "--in judgment,image --in
// lines" turns on three. A trailing comma, as in "image,", leaves an empty word that matches
// nothing and throws.
SectionKinds KindsAsked(const QCommandLineParser& parser)
{
    if (!parser.isSet(kIn))
        return SectionKinds{};
    SectionKinds kinds{false, false, false, false};
    for (const QString& value : parser.values(kIn)) {
        for (const QString& kind : value.split(QLatin1Char(','))) {
            const QString word = kind.trimmed();
            if (word == QStringLiteral("hexagram"))
                kinds.hexagram = true;
            else if (word == QStringLiteral("judgment"))
                kinds.judgment = true;
            else if (word == QStringLiteral("image"))
                kinds.image = true;
            else if (word == QStringLiteral("lines"))
                kinds.lines = true;
            else
                throw UsageProblem{"--in knows hexagram, judgment, image and lines, not '" + word.toStdString() + "'"};
        }
    }
    return kinds;
}

// A match as printed: where it is in the section as show prints it (CR LF
// counted as one line feed), and the line of the section it stands in.
struct FoundText {
    // The match as FindText returned it, with its section index and raw 1-based position.
    TextMatch match;
    int position = 0; // 1-based
    std::string line;
    // Counted in UTF-16 units of the raw section, from the last line feed before the match.
    int column = 0; // 0-based, in the line's characters
};

// The line runs from just after the last LF at or before the match to the next CR at or after it,
// or to the section's end. Example: in "ab\r\ncd", a match at position 5 (index 4) gives lineStart
// 4, lineEnd 6, line "cd" and column 0.
FoundText Describe(const HexText& text, const TextMatch& match)
{
    const std::u16string& section = text.section(match.section);
    const BoxSelection selection = SelectionInBox(section, match);
    const std::size_t at = static_cast<std::size_t>(match.position - 1);
    const std::size_t lineStart = section.rfind(u'\n', at) == std::u16string::npos ? 0 : section.rfind(u'\n', at) + 1;
    const std::size_t lineEnd = std::min(section.find(u'\r', at), section.size());
    // A match that runs over a line end shows the line it starts in, up to its end.
    const std::u16string_view line = std::u16string_view(section).substr(lineStart, std::max(lineEnd, at) - lineStart);
    return FoundText{match, selection.start + 1, PrintableSection(line), static_cast<int>(at - lineStart)};
}

std::vector<FoundText> FindAll(const SearchRequest& request, const TextResourceLoader& texts)
{
    // One HexText is reused. The load callback loads the asked hexagram into it and returns that
    // same object, so after each FindText call it holds the match's hexagram.
    HexText text(texts);
    const HexTextLoad load = [&text](int number) -> const HexText& {
        text.LoadHexText(number);
        return text;
    };
    std::vector<FoundText> found;
    SearchSpot spot;
    // The first call passes false with a default SearchSpot; each later call passes true with the
    // previous match's spot. No match leaves found empty.
    bool continuing = false;
    while (const auto match = FindText(load, request, spot, continuing)) {
        // FindText leaves the sections of the match's hexagram loaded.
        found.push_back(Describe(text, *match));
        spot = SearchSpot{match->hexagram, match->section, match->position};
        continuing = true;
    }
    return found;
}

// A long line on a terminal is cut to the room around the match.
std::string Excerpt(const FoundText& found, int matchLength, int room)
{
    // Converted to UTF-16 so that length, column and matchLength are all in the same units.
    const std::u16string line = QString::fromStdString(found.line).toStdU16String();
    const int length = static_cast<int>(line.size());
    // A room of 0 means output is not a terminal, so the whole line is kept.
    if (room <= 0 || length <= room)
        return found.line;
    // Room for the marks that show where the line was cut.
    const int content = std::max(1, room - 2);
    const int before = std::max(0, (content - matchLength) / 3);
    const int start = std::clamp(found.column - before, 0, std::max(0, length - content));
    const int end = std::min(length, start + content);
    std::string excerpt = start > 0 ? "\xE2\x80\xA6" : "";
    excerpt += QString::fromStdU16String(
                   line.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)))
                   .toStdString();
    if (end < length)
        excerpt += "\xE2\x80\xA6";
    return excerpt;
}

// An empty argument ("") is rejected along with a missing one.
int Run(const QCommandLineParser& parser, CliContext& context)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty() || positional.first().isEmpty())
        throw UsageProblem{"the text to search for is missing"};
    if (positional.size() > 1)
        throw UsageProblem{"search takes one text; put a phrase in quotes"};
    const std::u16string what = positional.first().toStdU16String();
    const SearchRequest request{what, KindsAsked(parser), parser.isSet(kCase) ? LetterCase::Match : LetterCase::Ignore};
    const std::vector<FoundText> found = FindAll(request, context.texts);

    // The JSON context is the whole line, never the excerpt, and position is the printed position.
    if (parser.isSet(kJson)) {
        QJsonArray matches;
        for (const FoundText& each : found)
            matches.append(QJsonObject{
                {QStringLiteral("hexagram"), each.match.hexagram},
                {QStringLiteral("section"), JsonString(kSectionNames[static_cast<std::size_t>(each.match.section)])},
                {QStringLiteral("position"), each.position},
                {QStringLiteral("context"), JsonString(each.line)}});
        context.out += JsonText(
            QJsonObject{{QStringLiteral("text"), positional.first()}, {QStringLiteral("matches"), matches}});
        return kExitOk;
    }
    for (const FoundText& each : found) {
        // For example "24 judgment 17: ". Section names are ASCII, so place.size() in bytes equals
        // its columns.
        const std::string place = std::to_string(each.match.hexagram) + " "
            + std::string(kSectionNames[static_cast<std::size_t>(each.match.section)]) + " "
            + std::to_string(each.position) + ": ";
        // At least a few words of the line, however narrow the terminal.
        const int room = context.terminalWidth > 0
            ? std::max(context.terminalWidth - static_cast<int>(place.size()), 20)
            : 0;
        // what.size() counts UTF-16 units, the same units Excerpt uses for the line.
        context.out += place + Excerpt(each, static_cast<int>(what.size()), room) + "\n";
    }
    return kExitOk;
}

} // namespace

// Registers search with the dispatcher.
const Subcommand kSearchCommand{"search", "search TEXT [--case] [--in KINDS] [--json]",
                                "Find a text in all 64 hexagrams, in the order the search window finds it.", Declare,
                                Run};

} // namespace quenlark::cli

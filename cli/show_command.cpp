/*
 * Runs the show subcommand. Run takes the hexagram number from the single positional argument and
 * the section list from --section, or every section the hexagram has. It validates both, throwing
 * UsageProblem, before loading the text once. Output is one of three forms: a JSON object of the
 * number, names and a sections object keyed by section name; a lone section's wrapped text; or a
 * title with each section under its heading, wrapped to the terminal width.
 */
#include "cli/show_command.h"

#include "cli/json_output.h"
#include "cli/section_names.h"
#include "cli/text_wrap.h"
#include "core/hexagram_tables.h"

#include <QCommandLineParser>
#include <QJsonObject>

#include <vector>

namespace quenlark::cli {

namespace {

const QString kSection = QStringLiteral("section");
const QString kJson = QStringLiteral("json");

void Declare(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("N"), QStringLiteral("The number of the hexagram, 1 to 64."));
    parser.addOption({kSection,
                      QStringLiteral("Only this section: commentary, judgment, image, line1 to line6, or "
                                     "all-lines (hexagrams 1 and 2 only)."),
                      QStringLiteral("SECTION")});
    parser.addOption({kJson, QStringLiteral("Print one JSON object.")});
}

// A non-number such as "abc" or "3.5" fails toInt; a number must then pass IsHexagramNumber.
int HexagramNumber(const QStringList& positional)
{
    if (positional.isEmpty())
        throw UsageProblem{"the hexagram number is missing"};
    if (positional.size() > 1)
        throw UsageProblem{"show takes one hexagram number"};
    bool ok = false;
    const int number = positional.first().toInt(&ok);
    if (!ok || !IsHexagramNumber(number))
        throw UsageProblem{"there is no hexagram '" + positional.first().toStdString() + "': numbers run from 1 to 64"};
    return number;
}

std::vector<int> SectionsAsked(const QCommandLineParser& parser, int number)
{
    // Counts up from 1 while HasSection holds. Hexagrams 1 and 2 get sections 1 to 10; any other
    // stops after 9.
    if (!parser.isSet(kSection)) {
        std::vector<int> all;
        for (int section = 1; HasSection(number, section); ++section)
            all.push_back(section);
        return all;
    }
    const std::string name = parser.value(kSection).toStdString();
    const auto section = SectionByName(name);
    if (!section)
        throw UsageProblem{"there is no section '" + name + "'"};
    // The only known section a hexagram can lack is 10, hence this message.
    if (!HasSection(number, *section))
        throw UsageProblem{"only hexagrams 1 and 2 have a text for all six lines"};
    return {*section};
}

int Run(const QCommandLineParser& parser, CliContext& context)
{
    const int number = HexagramNumber(parser.positionalArguments());
    const std::vector<int> sections = SectionsAsked(parser, number);
    HexText text(context.texts);
    text.LoadHexText(number);

    if (parser.isSet(kJson)) {
        // JSON section texts are not wrapped, whatever the terminal width.
        QJsonObject texts;
        for (const int section : sections)
            texts.insert(JsonString(kSectionNames[static_cast<std::size_t>(section)]),
                         JsonString(PrintableSection(text.section(section))));
        QJsonObject object = HexagramJson(number);
        object.insert(QStringLiteral("sections"), texts);
        context.out += JsonText(object);
        return kExitOk;
    }
    // One section alone is just its text, ready for a script to take.
    if (sections.size() == 1) {
        context.out += WrapText(PrintableSection(text.section(sections.front())), context.terminalWidth);
        return kExitOk;
    }
    // Title, then for each section a blank line, its heading and its text. The whole block is
    // wrapped in one pass.
    std::string out = HexagramTitle(number) + "\n";
    for (const int section : sections) {
        out += "\n";
        out += kSectionHeadings[static_cast<std::size_t>(section)];
        out += "\n";
        out += PrintableSection(text.section(section));
    }
    context.out += WrapText(out, context.terminalWidth);
    return kExitOk;
}

} // namespace

std::string HexagramTitle(int number)
{
    // The heading is the number with both names from HexByNumber.
    const HexRecord& hexagram = HexByNumber(number);
    return "Hexagram " + std::to_string(number) + ": " + std::string(hexagram.romanName) + ", "
        + std::string(hexagram.englishName);
}

const Subcommand kShowCommand{"show", "show N [--section SECTION] [--json]", "Print the text of hexagram N.", Declare,
                              Run};

} // namespace quenlark::cli

/*
 * Implements the cast subcommand. It declares its options on a Qt parser, turns the parsed options
 * into a request, casts six lines from the context's counter, and builds the same reading report
 * the windows use. The report is printed as wrapped plain text or as one JSON object. When a save
 * is asked for, or no method was given, the settings store is opened before anything is cast, and
 * a save appends the reading after it has been printed. Usage mistakes are thrown as UsageProblem
 * for the caller to report, while store and counter failures go to the error text with the failure
 * status.
 */
#include "cli/cast_command.h"

#include "app/settings/app_options.h"
#include "cli/json_output.h"
#include "cli/section_names.h"
#include "cli/text_wrap.h"
#include "core/cast_odds.h"
#include "core/hexagram_tables.h"
#include "core/reading.h"
#include "report/reading_report.h"
#include "report/report_plain_text.h"
#include "store/saved_readings.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>

namespace quenlark::cli {

namespace {

// Option names used both to declare each option and to read it back in RequestOf.
const QString kMethod = QStringLiteral("method");
const QString kQuestion = QStringLiteral("question");
const QString kSave = QStringLiteral("save");
const QString kComment = QStringLiteral("comment");
const QString kJson = QStringLiteral("json");

void Declare(QCommandLineParser& parser)
{
    parser.addOption({kMethod,
                      QStringLiteral("yarrow (the odds of the yarrow stalks) or coins (the odds of three coins). "
                                     "Without it the method chosen in the options; manual entry casts by yarrow."),
                      QStringLiteral("METHOD")});
    parser.addOption({kQuestion, QStringLiteral("The question, kept with a saved reading."), QStringLiteral("TEXT")});
    // --save and --json take no value; they are only set or not.
    parser.addOption({kSave, QStringLiteral("Save the reading with the others, as the Save button does.")});
    parser.addOption(
        {kComment, QStringLiteral("The comment of the saved reading (with --save)."), QStringLiteral("TEXT")});
    parser.addOption({kJson, QStringLiteral("Print one JSON object.")});
}

// Every method other than Coins prints as yarrow.
std::string_view MethodWord(LineMethod method) { return method == LineMethod::Coins ? "coins" : "yarrow"; }

struct CastRequest {
    std::optional<LineMethod> method; // nothing: the stored option
    std::string question;
    bool save = false;
    std::string comment;
    bool json = false;
};

// Throws UsageProblem at the first option that does not fit: any positional argument, a method
// word other than exactly yarrow or coins (case included), or --comment without --save. A missing
// --question or --comment leaves an empty string.
CastRequest RequestOf(const QCommandLineParser& parser)
{
    if (!parser.positionalArguments().isEmpty())
        throw UsageProblem{"cast takes no arguments; give the question with --question"};
    CastRequest request;
    if (parser.isSet(kMethod)) {
        const QString method = parser.value(kMethod);
        if (method == QStringLiteral("yarrow"))
            request.method = LineMethod::Yarrow;
        else if (method == QStringLiteral("coins"))
            request.method = LineMethod::Coins;
        else
            throw UsageProblem{"--method is yarrow or coins, not '" + method.toStdString() + "'"};
    }
    request.question = parser.value(kQuestion).toStdString();
    request.save = parser.isSet(kSave);
    if (parser.isSet(kComment) && !request.save)
        throw UsageProblem{"--comment goes with --save"};
    request.comment = parser.value(kComment).toStdString();
    request.json = parser.isSet(kJson);
    return request;
}

// Six lines from the counter, from the bottom up, started and ended around them.
Reading CastReading(LineCounter& counter, LineMethod method)
{
    Reading reading;
    // Each position takes one counter read, turned into a line value by the method's odds;
    // position 1 is the bottom line.
    counter.Start();
    for (int position = 1; position <= kLineCount; ++position)
        reading.StoreLine(position, CastValue(method, counter.Read()));
    counter.End();
    reading.CompleteReading();
    return reading;
}

// The fields, from the same report the windows export and print. A
// reading without moving lines has its first hexagram as its final one, as
// the journal keeps it.
QJsonObject ReadingJson(const ReadingReport& report, LineMethod method)
{
    QJsonArray lines;
    for (const LineValue value : report.lines)
        lines.append(static_cast<int>(value));
    QJsonArray moving;
    for (const int position : report.movingLines)
        moving.append(position);
    QJsonArray texts;
    for (const ReportText& text : report.texts) {
        // Only texts marked kFinal take the final hexagram's number, and report.final is
        // dereferenced for them. Every other text takes the first hexagram's number.
        const ReportHexagram& hexagram = text.which == Reading::kFinal ? *report.final : report.first;
        texts.append(
            QJsonObject{{QStringLiteral("hexagram"), hexagram.number},
                        {QStringLiteral("section"), JsonString(kSectionNames[static_cast<std::size_t>(text.section)])},
                        {QStringLiteral("text"), JsonString(text.body)}});
    }
    return QJsonObject{
        {QStringLiteral("question"), JsonString(report.question)},
        {QStringLiteral("date"), JsonString(report.date)},
        {QStringLiteral("method"), JsonString(MethodWord(method))},
        {QStringLiteral("lines"), lines},
        {QStringLiteral("moving"), moving},
        {QStringLiteral("first"), HexagramJson(report.first.number)},
        {QStringLiteral("final"), HexagramJson(report.final ? report.final->number : report.first.number)},
        {QStringLiteral("guidance"), JsonString(report.guidance.paragraph)},
        {QStringLiteral("texts"), texts}};
}

int Run(const QCommandLineParser& parser, CliContext& context)
{
    const CastRequest request = RequestOf(parser);
    // The store is opened before anything is cast: a reading that cannot be
    // kept is better not cast at all.
    StoreAccess access;
    // The store is needed only to save or to read the stored method. With --method and no --save
    // it is never opened, and it is created only for a save.
    if (request.save || !request.method) {
        access = context.openStore(request.save);
        if (!access.failure.empty()) {
            context.err += "quenlark: " + access.failure + "\n";
            return kExitFailure;
        }
    }
    // With no --method and no store yet (no store and no failure), the cast falls back to yarrow.
    LineMethod method = request.method.value_or(LineMethod::Yarrow);
    if (!request.method && access.store)
        method = MethodFromInt(ReadAppOptions(*access.store, false).Method);
    // A stored Manual option casts by yarrow, as the --method help says.
    if (method == LineMethod::Manual)
        method = LineMethod::Yarrow;

    const Reading reading = CastReading(*context.counter, method);
    // One time serves both as the report's date and as the time of the saved reading.
    const auto now = context.now();
    const auto report = BuildReadingReport(
        ReadingFacts{CastLines(reading), request.question, FormatSavedDate(now), method}, context.texts);
    // When no report can be built, nothing goes to the output and the status is a failure.
    if (!report) {
        context.err += "quenlark: the counter gave no reading\n";
        return kExitFailure;
    }
    if (request.json)
        context.out += JsonText(ReadingJson(*report, method));
    else
        context.out += WrapText(ReportAsPlainText(*report), context.terminalWidth);

    // The reading is printed even when it cannot be kept, so it is not lost.
    const int final = report->final ? report->final->number : report->first.number;
    // A false return from AppendReading gives the failure status, after the reading has already
    // gone to the output.
    if (request.save
        && !AppendReading(*access.store, report->first.number, final, request.question, request.comment, now)) {
        context.err += "quenlark: the reading could not be saved: the settings file cannot be written just now\n";
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace

// The command table entry: name, synopsis, one-line summary, and the functions that declare the
// options and run the command.
const Subcommand kCastCommand{"cast",
                              "cast [--method yarrow|coins] [--question TEXT] [--save [--comment TEXT]] [--json]",
                              "Cast six lines and print the reading.", Declare, Run};

} // namespace quenlark::cli

#include "cli/cast_command.h"

#include "app/settings/app_options.h"
#include "cli/json_output.h"
#include "core/cast_odds.h"
#include "core/hexagram_tables.h"
#include "core/reading.h"
#include "store/saved_readings.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>

namespace quenlark::cli {

namespace {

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
    parser.addOption({kSave, QStringLiteral("Save the reading with the others, as the Save button does.")});
    parser.addOption({kComment, QStringLiteral("The comment of the saved reading (with --save)."),
                      QStringLiteral("TEXT")});
    parser.addOption({kJson, QStringLiteral("Print one JSON object.")});
}

std::string_view MethodName(LineMethod method) { return method == LineMethod::Coins ? "coins" : "yarrow"; }

struct CastRequest {
    std::optional<LineMethod> method; // nothing: the stored option
    std::string question;
    bool save = false;
    std::string comment;
    bool json = false;
};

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
    counter.Start();
    for (int position = 1; position <= kLineCount; ++position)
        reading.StoreLine(position, CastValue(method, counter.Read()));
    counter.End();
    reading.CompleteReading();
    return reading;
}

int NumberOf(const Reading& reading, int which) { return HexByRow(reading.hexRow(which)).number; }

QJsonObject ReadingJson(const Reading& reading, const CastRequest& request, LineMethod method)
{
    QJsonArray lines;
    QJsonArray moving;
    for (int position = 1; position <= kLineCount; ++position) {
        lines.append(static_cast<int>(reading.line(Reading::kFirst, position)));
        if (reading.IsMoving(position))
            moving.append(position);
    }
    return QJsonObject{{QStringLiteral("question"), JsonString(request.question)},
                       {QStringLiteral("method"), JsonString(MethodName(method))},
                       {QStringLiteral("lines"), lines},
                       {QStringLiteral("moving"), moving},
                       {QStringLiteral("first"), HexagramJson(NumberOf(reading, Reading::kFirst))},
                       {QStringLiteral("final"), HexagramJson(NumberOf(reading, Reading::kFinal))}};
}

int Run(const QCommandLineParser& parser, CliContext& context)
{
    const CastRequest request = RequestOf(parser);
    // The store is opened before anything is cast: a reading that cannot be
    // kept is better not cast at all.
    StoreAccess access;
    if (request.save || !request.method) {
        access = context.openStore(request.save);
        if (!access.failure.empty()) {
            context.err += "quenlark: " + access.failure + "\n";
            return kExitFailure;
        }
    }
    LineMethod method = request.method.value_or(LineMethod::Yarrow);
    if (!request.method && access.store)
        method = MethodFromInt(ReadAppOptions(*access.store, false).Method);
    if (method == LineMethod::Manual)
        method = LineMethod::Yarrow;

    const Reading reading = CastReading(*context.counter, method);
    const int first = NumberOf(reading, Reading::kFirst);
    const int final = NumberOf(reading, Reading::kFinal);
    if (request.json)
        context.out += JsonText(ReadingJson(reading, request, method));
    else
        context.out += "first " + std::to_string(first) + " final " + std::to_string(final) + "\n";

    if (request.save
        && !AppendReading(*access.store, first, final, request.question, request.comment, context.now())) {
        context.err += "quenlark: the reading could not be saved: the settings file cannot be written just now\n";
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace

const Subcommand kCastCommand{"cast", "cast [--method yarrow|coins] [--question TEXT] [--save [--comment TEXT]] [--json]",
                              "Cast six lines and print the reading.", Declare, Run};

} // namespace quenlark::cli

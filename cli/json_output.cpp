/*
 * Helpers for the commands' JSON: serialize an object as indented text, turn UTF-8 views into
 * QString, and build a hexagram's number-and-names object.
 */
#include "cli/json_output.h"

#include "core/hexagram_tables.h"

#include <QJsonDocument>

namespace quenlark::cli {

std::string JsonText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

QString JsonString(std::string_view utf8)
{
    // The length is passed explicitly, so the view need not end in a null byte.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QJsonObject HexagramJson(int number)
{
    const HexRecord& hexagram = HexByNumber(number);
    return QJsonObject{{QStringLiteral("number"), hexagram.number},
                       {QStringLiteral("romanized"), JsonString(hexagram.romanName)},
                       {QStringLiteral("english"), JsonString(hexagram.englishName)}};
}

} // namespace quenlark::cli

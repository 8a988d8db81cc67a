#pragma once

#include <QJsonObject>

#include <string>
#include <string_view>

namespace quenlark::cli {

// One JSON object as a command prints it: UTF-8, indented, ending with a line feed.
std::string JsonText(const QJsonObject& object);

QString JsonString(std::string_view utf8);

// The number and both names of a hexagram, as every command's JSON gives them.
QJsonObject HexagramJson(int number);

} // namespace quenlark::cli

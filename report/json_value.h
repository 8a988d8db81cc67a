#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quenlark {

// A parsed JSON value: just enough of the format to read a journal file back.
struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::map<std::string, JsonValue, std::less<>>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

    const Object* AsObject() const { return std::get_if<Object>(&value); }
    const Array* AsArray() const { return std::get_if<Array>(&value); }
    const std::string* AsString() const { return std::get_if<std::string>(&value); }
    const double* AsNumber() const { return std::get_if<double>(&value); }

    // The member `name` of an object; nullptr when this is no object or has no such member.
    const JsonValue* Member(std::string_view name) const;
};

struct JsonError {
    std::size_t line = 1; // where the text stopped making sense
    std::string reason;
};

// Parses one JSON document (RFC 8259), a UTF-8 byte-order mark allowed in
// front. Nesting deeper than 64 levels is refused rather than followed.
std::variant<JsonValue, JsonError> ParseJson(std::string_view text);

// `text` as a JSON string literal, quotes included; UTF-8 passes through.
std::string JsonQuoted(std::string_view text);

} // namespace quenlark

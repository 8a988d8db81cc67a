/*
 * A recursive-descent parser that turns one JSON text into a JsonValue tree, plus the matching
 * writer for string literals. Parser keeps the text, a cursor `at_` and the first error. Document
 * skips an optional byte-order mark and reads one value through Value, which looks at the first
 * character and hands off to ObjectValue, ArrayValue, String, the three literal words or Number.
 * It then requires that only blanks remain. Every helper returns false on failure so the error
 * unwinds unchanged to Document. JsonQuoted writes the escapes that String reads back.
 */
#include "report/json_value.h"

#include "report/utf8_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quenlark {

namespace {

// Value refuses any value deeper than this. The top value has depth 0 and each container passes
// depth + 1 to its members, so recursion on hostile input stays bounded.
constexpr int kMaxDepth = 64;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::variant<JsonValue, JsonError> Document()
    {
        // The byte-order mark is skipped only at the very start, by placing the cursor past its
        // three bytes.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            at_ = 3;
        JsonValue value;
        // Value has already filled `error_` through Fail, so it is returned as it stands.
        if (!Value(value, 0))
            return error_;
        SkipBlanks();
        // Blanks after the value are allowed, but anything else is refused. For example "1 2"
        // stops here once the 1 has been read.
        if (at_ != text_.size())
            return Fail("there is more after the end of the document");
        return value;
    }

private:
    JsonError Fail(std::string reason)
    {
        if (error_.reason.empty()) {
            error_.reason = std::move(reason);
            error_.line = 1;
            for (std::size_t i = 0; i < at_ && i < text_.size(); ++i)
                error_.line += text_[i] == '\n' ? 1 : 0;
        }
        return error_;
    }

    void SkipBlanks()
    {
        // These are exactly the four whitespace characters JSON allows between tokens.
        while (at_ < text_.size()
               && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    // Leading blanks are skipped even when the character does not match. A mismatch leaves the
    // cursor just past them.
    bool Take(char c)
    {
        SkipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool Word(std::string_view word)
    {
        // Compares the bytes at the cursor exactly, with no blank skipping, and advances only on a
        // match.
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    bool Value(JsonValue& out, int depth)
    {
        if (depth > kMaxDepth)
            return Fail("the values are nested too deeply"), false;
        SkipBlanks();
        if (at_ >= text_.size())
            return Fail("the text ends where a value was expected"), false;
        const char c = text_[at_];
        if (c == '{')
            return ObjectValue(out, depth);
        if (c == '[')
            return ArrayValue(out, depth);
        if (c == '"') {
            std::string text;
            if (!String(text))
                return false;
            out.value = std::move(text);
            return true;
        }
        // The comma operator stores the value and then yields true as the result.
        if (Word("true"))
            return out.value = true, true;
        if (Word("false"))
            return out.value = false, true;
        if (Word("null"))
            return out.value = nullptr, true;
        // Any other first character is tried as a number. A non-number such as '+' or ']' fails
        // there with "a value was expected".
        return Number(out);
    }

    bool ObjectValue(JsonValue& out, int depth)
    {
        // Skips the '{' that Value has already seen.
        ++at_;
        JsonValue::Object object;
        // An empty object closes at once. After a trailing comma, as in {"a":1,}, the loop demands
        // another name and fails.
        if (!Take('}')) {
            do {
                SkipBlanks();
                std::string name;
                if (at_ >= text_.size() || text_[at_] != '"')
                    return Fail("a member name was expected"), false;
                if (!String(name))
                    return false;
                if (!Take(':'))
                    return Fail("a colon was expected after a member name"), false;
                JsonValue member;
                if (!Value(member, depth + 1))
                    return false;
                // With a repeated name the last value wins: {"a":1,"a":2} keeps a = 2.
                object.insert_or_assign(std::move(name), std::move(member));
            } while (Take(','));
            if (!Take('}'))
                return Fail("a comma or a closing brace was expected"), false;
        }
        out.value = std::move(object);
        return true;
    }

    bool ArrayValue(JsonValue& out, int depth)
    {
        // Skips the '['. A trailing comma, as in [1,], sends ']' to Value, which fails as "a value
        // was expected".
        ++at_;
        JsonValue::Array array;
        if (!Take(']')) {
            do {
                JsonValue item;
                if (!Value(item, depth + 1))
                    return false;
                array.push_back(std::move(item));
            } while (Take(','));
            if (!Take(']'))
                return Fail("a comma or a closing bracket was expected"), false;
        }
        out.value = std::move(array);
        return true;
    }

    bool Hex4(char32_t& out)
    {
        if (at_ + 4 > text_.size())
            return false;
        unsigned value = 0;
        // Exactly four hexadecimal digits of either case are needed. Checking the end pointer
        // refuses input such as "12g4", where from_chars stops early.
        const auto [end, ec] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
        if (ec != std::errc() || end != text_.data() + at_ + 4)
            return false;
        at_ += 4;
        out = value;
        return true;
    }

    bool String(std::string& out)
    {
        // Skips the opening quote. Bytes from 0x20 up are copied as they are, so UTF-8 passes
        // through unchecked.
        ++at_;
        while (true) {
            if (at_ >= text_.size())
                return Fail("a text is not closed"), false;
            const char c = text_[at_++];
            if (c == '"')
                return true;
            // JSON requires control characters inside strings to be escaped, so a raw one is an
            // error.
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail("a text holds a control character"), false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size())
                return Fail("a text is not closed"), false;
            switch (text_[at_++]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                char32_t c32 = 0;
                if (!Hex4(c32))
                    return Fail("a \\u escape needs four hexadecimal digits"), false;
                if (c32 >= 0xD800 && c32 <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
                    const std::size_t back = at_;
                    at_ += 2;
                    char32_t low = 0;
                    if (Hex4(low) && low >= 0xDC00 && low <= 0xDFFF)
                        c32 = 0x10000 + ((c32 - 0xD800) << 10) + (low - 0xDC00);
                    else
                        at_ = back;
                }
                // An unpaired surrogate cannot be encoded as UTF-8, so it becomes U+FFFD instead.
                AppendUtf8(out, c32 >= 0xD800 && c32 <= 0xDFFF ? 0xFFFD : c32);
                break;
            }
            default: return Fail("a text holds an unknown escape"), false;
            }
        }
    }

    bool Number(JsonValue& out)
    {
        // The grammar is an optional minus, then digits, an optional fraction and an optional
        // exponent. The span is checked first, so strtod only ever sees text already accepted.
        const std::size_t start = at_;
        const auto digits = [&] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
                ++at_;
            return at_ > from;
        };
        if (at_ < text_.size() && text_[at_] == '-')
            ++at_;
        if (!digits())
            return Fail("a value was expected"), false;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!digits())
                return Fail("a number has no digits after its point"), false;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            if (!digits())
                return Fail("a number has no digits in its exponent"), false;
        }
        // strtod needs an ended string; numbers are short.
        const std::string number(text_.substr(start, at_ - start));
        out.value = std::strtod(number.c_str(), nullptr);
        return true;
    }

    // A view that is not owned: the parsed text must outlive the Parser.
    std::string_view text_;
    std::size_t at_ = 0;
    JsonError error_;
};

} // namespace

// The object's comparator std::less<> lets find take the string_view directly, with no temporary
// string.
const JsonValue* JsonValue::Member(std::string_view name) const
{
    const Object* object = AsObject();
    if (!object)
        return nullptr;
    const auto found = object->find(name);
    return found == object->end() ? nullptr : &found->second;
}

// A fresh Parser is used for each call, so no cursor or error carries over between documents.
std::variant<JsonValue, JsonError> ParseJson(std::string_view text) { return Parser(text).Document(); }

std::string JsonQuoted(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // Two extra bytes are reserved for the quotes. Escapes can still grow the string beyond this.
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace quenlark
